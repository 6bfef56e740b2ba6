#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace eng {
class Collider;
}

// A crate dropped from the sky in some chapters: when it lands on the scenery it replaces the tank, on the spot,
// by the trial tank lent in the chapter. The tank the player chose is remembered so the level's end restores it.
class CreatNewPlayer : public eng::Behaviour {
public:
    // Which tank a chapter lends.
    struct ChapterNewPlayer {
        int chapterI = 0;
        int playerI = 0;
    };

    float MoveSpeed = 6.f;
    eng::Ref<eng::Transform> MyTF;
    eng::PrefabRef DeadEffect;
    std::vector<ChapterNewPlayer> chapterNewPlayer;
    // The tank the accepted trial offer named, set by whoever drops the crate; -1 lends the chapter's.
    int lendPlayerI = -1;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // The tank lent: the offered one, else the selected chapter's row; 0 when the table has no row for it.
    int getPlayerId() const;

private:
    void SwapTank();
    bool landed_ = false;
};
