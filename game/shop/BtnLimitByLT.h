#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// Shows one of two object lists by carrier: the China Unicom list there, the normal list elsewhere.
class BtnLimitByLT : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> nomalShowList;
    std::vector<eng::Ref<eng::GameObject>> showLimitLTList;

    void OnEnable() override;

    static void Register(eng::TypeBuilder<BtnLimitByLT>& t);
};
