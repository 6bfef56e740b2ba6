#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/Monster1.h"

// A Monster1 that drops from above under a parachute, jumps off it near the ground and only then fights.
class Monster1_jiangluosan : public Monster1 {
public:
    eng::Ref<eng::Transform> jiangluosan;
    float movedownSpeed = 3.f;
    float speed = 0.f;
    float m_curheigh = 0.f;
    bool isonland = false;
    bool isentershow1over = false;
    bool isjumpinskyover = false;
    // Height above the ground at which the descent stops and the jump-off starts.
    float jumpheigh = 1.f;

    void stopcurAni() override;
    void entershowupdate() override;
    void ToDoEnterShow() override;

    void onland();
};
