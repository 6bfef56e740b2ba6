#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "game/ui/UiMgr.h"

#include <vector>

// The damage figure that rises from a hit actor: a pooled UI object that stands over a world point, drifts
// sideways and up once and goes back to the pool after a fixed time.
class UINumber : public eng::Behaviour {
public:
    eng::Vector3 TFWorldPosition;
    std::vector<eng::Ref<eng::Image>> NumImage;
    UiMgr::NumSpriteEnum color = UiMgr::NumSpriteEnum::HurtNum;
    eng::Ref<eng::Transform> hurtNum;
    eng::Vector3 inithurtNumLocalV3;
    float showTime = 0.5f;
    float deadTime = 0.3f;
    float Xmove = 30.f;
    float Ymove = 60.f;
    float distanceX = 0.f;
    bool isStarted = false;
    // The number drawn last.
    int shownNum = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void SetImaNum(int num);
    // Spawns the normal or critical figure from the UI pool at a world point and draws the damage into it.
    static UINumber* ShowDamage(bool critical, eng::Vector3 worldPos, int num);

private:
    void SetInit();
};
