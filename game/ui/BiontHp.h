#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/Biont.h"

#include <vector>

// The floating HP bar of an actor: stands over the actor's screen point in the UI, with a trailing fill that
// catches up slowly and a blinking fill once the ratio falls to the warning level. The warning is left only by
// binding the bar again.
class BiontHp : public eng::Behaviour {
public:
    // What the bar shows; hidden while the panel manager hides every bar.
    eng::Ref<eng::Transform> HpShowTF;
    eng::Ref<eng::Transform> Hp;
    // 0: the normal fill, 1: the warning fill.
    std::vector<eng::AssetRef<eng::Sprite>> HpSprite;
    eng::Ref<eng::Image> HpIma;
    eng::Ref<eng::Image> HpMutipleIma;
    eng::Ref<eng::Image> FlashIma;
    eng::Ref<eng::Transform> WorldBiontTF;
    eng::Ref<Biont> WorldBiont;
    float Heigh = 0.f;
    int MaxHp = 0;
    float tempFillAmount = 1.f;
    float HpMutipleFillAmount = 1.f;
    float tempMutipleIntervalTm = 0.f;
    float MutipleIntervalTm = 0.05f;
    float warningNum = 0.f;
    bool isWarning = false;
    bool isStarted = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void setFatherTF(Biont* biont, float heigh, int maxHp, float warning);

    static void Register(eng::TypeBuilder<BiontHp>& t);

private:
    void FollowSelfWhenUnbound();
    void Place();
};
