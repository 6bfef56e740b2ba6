#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

// The ICP filing number on the front screen; hidden while the number is empty, and a touch opens the national
// filing site.
class ICP_Component : public eng::Behaviour {
public:
    eng::Ref<eng::Text> icpLabel;

    void Start() override;
    // The touch handler.
    void OnClickICP();

    static void Register(eng::TypeBuilder<ICP_Component>& t);
};
