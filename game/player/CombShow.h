#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// Four anchors of a combined form's show; no behaviour of its own.
class CombShow : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> comb0;
    eng::Ref<eng::Transform> comb1;
    eng::Ref<eng::Transform> comb2;
    eng::Ref<eng::Transform> comb3;

    static void Register(eng::TypeBuilder<CombShow>& t) {
        t.field("comb0", &CombShow::comb0)
            .field("comb1", &CombShow::comb1)
            .field("comb2", &CombShow::comb2)
            .field("comb3", &CombShow::comb3);
    }
};
