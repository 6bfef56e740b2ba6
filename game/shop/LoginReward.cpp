/*
 * Draws the day tiles from the static login cycle in PanelSevenLogin and plays the claim
 * animation. Enabling the object fills in the reward texts and today's look; showLogin then sets
 * check marks, shadows and the frames around today's tile. ShowGetReward moves a second pair of
 * markers onto the claimed tile and keeps the caller's action until the animation time has passed.
 * Day numbers in the cycle start at 1, while tile indices start at 0.
 */
#include "game/shop/LoginReward.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Constant.h"
#include "game/core/SoundEffectMgr.h"
#include "game/shop/PanelSevenLogin.h"
#include "game/ui/UiMgr.h"

using namespace eng;
using Kind = Constant::T_IitemType;

namespace {

void Show(Transform* t, bool show) {
    if (t) t->gameObject().SetActive(show);
}

// Moves a frame onto a tile in x and y; its own depth stays.
void MoveOnto(Transform* frame, const Transform* tile) {
    // Without a target tile the frame keeps its previous position.
    if (!frame || !tile) return;
    Vector3 p = tile->position();
    p.z = frame->position().z;
    frame->SetPosition(p);
}

} // namespace

void LoginReward::Register(TypeBuilder<LoginReward>& t) {
    t.field("loginsTF", &LoginReward::loginsTF)
        .field("daysTF", &LoginReward::daysTF)
        .field("gousTF", &LoginReward::gousTF)
        .field("rewardNumsTX", &LoginReward::rewardNumsTX)
        .field("selectDayTF", &LoginReward::selectDayTF)
        .field("selectDayTF1", &LoginReward::selectDayTF1)
        .field("selectGetTF", &LoginReward::selectGetTF)
        .field("getGouTF", &LoginReward::getGouTF)
        .field("sevenDayLogin", &LoginReward::sevenDayLogin)
        .field("sevenDayLogin_first", &LoginReward::sevenDayLogin_first);
}

void LoginReward::OnEnable() {
    showRewardDatas();
}

void LoginReward::showRewardDatas() {
    // The claim markers may still be visible from an earlier claim, so they are cleared on each
    // refresh.
    Show(selectGetTF.get(), false);
    Show(getGouTF.get(), false);
    const PanelSevenLogin* panel = PanelSevenLogin::self;
    // With no panel there are no entries, so the texts stay unchanged while the tiles below are
    // still updated.
    const int entries = panel ? static_cast<int>(panel->rewardDatas.size()) : 0;
    const int texts = static_cast<int>(rewardNumsTX.size());
    for (int i = 0; i < texts && i < entries; ++i) {
        Text* text = rewardNumsTX[i].get();
        if (!text) continue;
        const PanelSevenLogin::RewardDatas& entry = panel->rewardDatas[i];
        if (entry.rewardType == Kind::Diamonds)
            text->text = std::to_string(entry.rewardNums) + "钻石";
        else if (entry.rewardType == Kind::Coins)
            text->text = std::to_string(entry.rewardNums) + "金币";
        // During the first cycle the last tile names a tank instead of the coin amount just
        // written. This needs a coin entry there and a live Constant; otherwise the amount
        // remains.
        if (i == texts - 1 && !PanelSevenLogin::beGetFirstSevenDay && entry.rewardType == Kind::Coins && Constant::self)
            text->text = Constant::self->TankName(PanelSevenLogin::kFirstCycleTank);
    }
    const int today = PanelSevenLogin::curRewardDayNum;
    for (int i = 0; i < static_cast<int>(daysTF.size()); ++i) {
        Transform* tile = daysTF[i].get();
        if (!tile) continue;
        // Day 0 is treated like day 1, so the first tile gets today's look in both cases.
        const bool isToday = i + 1 == today || (i == 0 && today == 0);
        if (tile->childCount() > 0) Show(tile->GetChild(0), !isToday);
        if (tile->childCount() > 1) Show(tile->GetChild(1), isToday);
    }
    if (GameObject* later = sevenDayLogin.get()) later->SetActive(PanelSevenLogin::beGetFirstSevenDay);
    if (GameObject* first = sevenDayLogin_first.get()) first->SetActive(!PanelSevenLogin::beGetFirstSevenDay);
}

// `index` counts the check marks, while the shadows and frames follow curRewardDayNum. With
// curRewardDayNum 4, tiles 0 to 2 are shadowed and the frames belong on tile 3.
void LoginReward::showLogin(int index) {
    for (int i = 0; i < static_cast<int>(gousTF.size()); ++i)
        if (GameObject* mark = gousTF[i].get()) mark->SetActive(i < index);
    Show(selectDayTF.get(), false);
    Show(selectDayTF1.get(), false);
    const int today = PanelSevenLogin::curRewardDayNum - 1;
    for (int i = 0; i < today && i < static_cast<int>(loginsTF.size()); ++i)
        if (UiMgr::self) UiMgr::self->setShadowColor(loginsTF[i].get(), true);
    // Day 0 gives -1 here, and a day beyond the last tile has no place either; in both cases the
    // frames stay hidden.
    if (today < 0 || today >= static_cast<int>(loginsTF.size())) return;
    Transform* tile = loginsTF[today].get();
    // Once today's reward is claimed, its tile is shadowed like the past ones and gets no frame.
    if (PanelSevenLogin::saveGetLoginRewardDay == PanelSevenLogin::Today()) {
        if (UiMgr::self) UiMgr::self->setShadowColor(tile, true);
        return;
    }
    MoveOnto(selectDayTF.get(), tile);
    MoveOnto(selectDayTF1.get(), tile);
    Show(selectDayTF.get(), true);
    Show(selectDayTF1.get(), true);
}

void LoginReward::ShowGetReward(std::function<void()> action, int index) {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Login_Get);
    // The tile's own check mark is hidden because getGouTF takes its place during the animation.
    if (index >= 0 && index < static_cast<int>(gousTF.size()))
        if (GameObject* mark = gousTF[index].get()) mark->SetActive(false);
    // An index out of range leaves the markers where they were, but the action still runs after
    // the wait.
    const Transform* tile = index >= 0 && index < static_cast<int>(loginsTF.size()) ? loginsTF[index].get() : nullptr;
    MoveOnto(selectGetTF.get(), tile);
    MoveOnto(getGouTF.get(), tile);
    Show(selectGetTF.get(), true);
    Show(getGouTF.get(), true);
    rewardaction = std::move(action);
    StartRoutine(RunRewardAction());
}

Routine LoginReward::RunRewardAction() {
    co_await WaitSeconds{kClaimAnimationSeconds};
    // The action is moved into a local before the call, so it can set rewardaction again without
    // replacing the function that is running.
    if (auto action = std::move(rewardaction)) action();
}
