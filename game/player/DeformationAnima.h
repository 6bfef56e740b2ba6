#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// Shows one of several form animations.
class DeformationAnima : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> formAniObjs;

    // An index outside the list changes nothing.
    void SetDeformationAnima(int index);
    static void Register(eng::TypeBuilder<DeformationAnima>& t);
};
