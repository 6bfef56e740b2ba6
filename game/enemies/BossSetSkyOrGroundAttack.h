#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// Picks one of two attack objects when shown: the first (at the sky) while the companion plane lives, the
// second (at the ground) once it is missing or dead. Hidden, it hides both.
class BossSetSkyOrGroundAttack : public eng::Behaviour {
public:
    // [0] the sky attack, [1] the ground attack.
    std::vector<eng::Ref<eng::Transform>> SkyOrGroundAttack;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(eng::TypeBuilder<BossSetSkyOrGroundAttack>& t);
};
