#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

// An emote bubble over a fighter: one of four kinds (start, attack, hurt, revive), a random animation of that kind,
// kept over the fighter's anchor on the screen.
class FaceAni : public eng::Behaviour {
public:
    std::vector<std::string> aniNames1{"pk_bq_ks", "pk_bq_ks1"};
    std::vector<std::string> aniNames2{"pk_bq_gj", "pk_bq_gj1", "pk_bq_gj2", "pk_bq_gj3"};
    std::vector<std::string> aniNames3{"pk_bq_hurt", "pk_bq_hurt1"};
    std::vector<std::string> aniNames4{"pk_bq_fh"};
    std::vector<eng::Ref<eng::Animator>> faceAnis;
    eng::Ref<eng::Transform> worldBiontTF;
    eng::Ref<eng::Transform> myTF;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void SetShow(eng::Transform* parentTF, int index, bool beRight);
    // The name played for a kind; empty for an index outside 0..3.
    std::string PickName(int index) const;
    static void Register(eng::TypeBuilder<FaceAni>& t);
};
