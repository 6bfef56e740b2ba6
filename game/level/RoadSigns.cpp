/*
 * Runs a pooled distance sign through one use: enabling clears it, SetData fills it, and Update
 * hands it back once the tank has left it behind. SetData has to follow enabling, which switches
 * every icon off.
 */
#include "game/level/RoadSigns.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/Player.h"

#include <cmath>
#include <string>

using namespace eng;

void RoadSigns::Register(TypeBuilder<RoadSigns>& t) {
    t.field("icon", &RoadSigns::icon).field("num", &RoadSigns::num);
}

void RoadSigns::OnEnable() {
    // A reused sign may still show its last icon, and SetData only switches one on.
    for (const Ref<GameObject>& i : icon)
        if (GameObject* g = i.get()) g->SetActive(false);
    isHide = false;
}

void RoadSigns::SetData(int dis) {
    if (Text* t = num.get()) t->text = std::to_string(dis) + "M";
    if (icon.empty()) return;
    if (GameObject* g = icon[static_cast<size_t>(Random::Range(0, static_cast<int>(icon.size())))].get())
        g->SetActive(true);
}

void RoadSigns::Update() {
    const Player* tank = Player::self;
    const Data* d = Data::self;
    Camera* cam = Camera::main();
    if (!tank || !d || isHide || !d->isAttackMode) return;
    const float depth = cam ? std::abs(transform().position().x - cam->transform().position().x) : 0.f;
    if (Tool::CheckInCamera(&transform(), depth)) return;
    // With the tank at z 100, a sign at 120 is still ahead and stays, while one at 80 goes on to
    // be returned.
    if (transform().position().z >= tank->transform().position().z) return;
    EndLessModeMgr* endless = EndLessModeMgr::Instance();
    if (!endless) return;
    endless->HidePoolItem(&gameObject(), kHideDelay);
    // Keeps later frames from asking again while the delay runs.
    isHide = true;
}
