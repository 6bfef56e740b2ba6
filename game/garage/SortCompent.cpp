/*
 * Shows a role's name, star grade, level and combat power, and animates the power from the number
 * on screen to the new one. showSort sets the pictures and texts at once but only stores a target
 * and a step for the power; Update then moves the number each frame until it reaches the target. A
 * rise ends in a short pulse.
 */
#include "game/garage/SortCompent.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/garage/RoleCostData.h"
#include "game/ui/SpriteNumber.h"

#include <cstdlib>

using namespace eng;

std::string SortCompent::LevelLine(int level, int maxLevel) {
    return "等级 " + std::to_string(level > 0 ? level : 1) + "/" + std::to_string(maxLevel);
}

void SortCompent::Start() {
    if (Transform* up = fightUpAni.get()) up->gameObject().SetActive(false);
}

void SortCompent::hideTransform() {
    for (const auto& t : roleLvTX)
        if (Text* tx = t.get()) tx->gameObject().SetActive(false);
}

// hideTransform comes first because each star grade has its own level text, and the one of the
// previous role would otherwise stay visible. A role without a save record has level 0 here.
void SortCompent::showSort(RoleType roleType, int roleI) {
    hideTransform();
    Data* d = Data::self;
    const RoleCostData* table = RoleCostData::self;
    const int maxLevel = table ? table->MaxLevel : 10;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(roleType, roleI) : nullptr;
    const int level = rec ? rec->level : 0;
    const bool plane = roleType == RoleType::T_Plane;

    if (const Constant* c = Constant::self) {
        const std::vector<std::string>& names = plane ? c->planeNamesImg : c->tankNamesImg;
        if (Image* img = sortNameImg.get(); img && roleI >= 0 && roleI < static_cast<int>(names.size()))
            img->sprite = AssetRef<Sprite>(names[roleI]);
    }
    const RoleProperty* prop = table ? table->GetRoleProperty(roleType, roleI) : nullptr;
    const int starLv = prop ? prop->starLv : 0;
    if (Image* img = starLvImg.get();
        img && Constant::self && starLv >= 0 && starLv < static_cast<int>(Constant::self->starLvImg.size()))
        img->sprite = AssetRef<Sprite>(Constant::self->starLvImg[starLv]);
    // A star grade without a text of its own falls back to the first text.
    const int slot = starLv >= 0 && starLv < static_cast<int>(roleLvTX.size()) ? starLv : 0;
    if (slot < static_cast<int>(roleLvTX.size()))
        if (Text* tx = roleLvTX[slot].get()) {
            tx->gameObject().SetActive(true);
            tx->text = LevelLine(level, maxLevel);
        }

    // A role not owned is shown at its full strength.
    const int target = table ? table->getRoleFight(roleType, roleI, level > 0 ? level : maxLevel) : 0;
    nextfightnum = target;
    // The comparison is with the number now on screen, which may still be on its way to an earlier
    // target.
    showfightani = target > lastfightnum;
    if (Transform* up = fightUpAni.get()) up->gameObject().SetActive(showfightani);
    // The step keeps its sign, so the number can also count down. From 1000 to 2030 it is 1030 /
    // 50 = 20; from 1000 to 1030 it is 0, which makes Update jump straight to the target.
    disfightnum = static_cast<int>((static_cast<long long>(target) - lastfightnum) / 50);
    // A pulse cut off halfway would leave the number enlarged, so its scale goes back to 1.
    tweenfightani.Kill();
    if (SpriteNumber* n = fightNum.get()) n->transform().SetLocalScale(Vector3(1.f, 1.f, 1.f));
    if (Transform* line = fightLineAni.get()) {
        line->gameObject().SetActive(true);
        // The timer of an earlier call would hide the line too soon, so it is stopped before a new
        // one starts.
        StopRoutine(lineRoutine_);
        lineRoutine_ = StartRoutine(HideLineLater());
    }
}

Routine SortCompent::HideLineLater() {
    if (Data::self)
        co_await Data::self->GameDelayTime(0.5f);
    else
        co_await WaitSeconds{0.5f};
    if (Transform* line = fightLineAni.get()) line->gameObject().SetActive(false);
}

void SortCompent::Update() {
    if (lastfightnum == nextfightnum) return;
    const long long next = static_cast<long long>(lastfightnum) + disfightnum;
    lastfightnum = static_cast<int>(next);
    // Less than one step left means the target is taken directly, so the count cannot overshoot.
    // From 1000 to 2030, frame 51 reaches 2020; the 10 left are below 20, and it ends on 2030.
    if (std::llabs(static_cast<long long>(nextfightnum) - lastfightnum) <
            std::llabs(static_cast<long long>(disfightnum)) ||
        disfightnum == 0) {
        lastfightnum = nextfightnum;
        if (showfightani && fightNum) Pulse(0);
    }
    if (SpriteNumber* n = fightNum.get()) n->setNumber(lastfightnum);
}

void SortCompent::Pulse(int step) {
    static constexpr float kScales[4] = {1.2f, 1.f, 1.1f, 1.f};
    SpriteNumber* n = fightNum.get();
    if (!n || step >= 4) return;
    tweenfightani =
        Tweens::Scale(n->transform(), kScales[step], 0.2f).OnComplete(BindLive(this, &SortCompent::Pulse, step + 1));
}

void SortCompent::Register(TypeBuilder<SortCompent>& t) {
    t.field("starLvImg", &SortCompent::starLvImg)
        .field("sortNameImg", &SortCompent::sortNameImg)
        .field("roleLvTX", &SortCompent::roleLvTX)
        .field("fightNum", &SortCompent::fightNum)
        .field("fightUpAni", &SortCompent::fightUpAni)
        .field("fightLineAni", &SortCompent::fightLineAni);
}
