/*
 * Draws the rewards of a treasure hunt, grants them and plays their reveal. OpenPanel stores the
 * kind and its price and locks the buttons; getTreasureReward then picks a reward for each slot,
 * credits it through FillSlot and starts one Reveal routine per slot. The last Reveal sets
 * canClick and brings the buttons back. A repeat draw goes from BtnAgain to StartLucky, which uses
 * PanelLucky's counters and payment and runs getTreasureReward again in the open panel.
 */
#include "game/shop/PanelLuckyGet.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PlaneBtnContrl.h"
#include "game/garage/TanksBtnCntrl.h"
#include "game/shop/LuckyData.h"
#include "game/shop/PanelLotteryModule.h"
#include "game/shop/PanelLucky.h"
#include "game/shop/PanelTicketTips.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/ShowCostBtn.h"
#include "game/ui/UiMgr.h"

#include <algorithm>

using namespace eng;
using Kind = Constant::T_IitemType;

PanelLuckyGet* PanelLuckyGet::self = nullptr;

namespace {

// Holds "1" once the player has had the first single draw; a missing entry reads as "0".
constexpr const char* kFirstNomalKey = "beGetNomalRewardData";

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

void Toast(const std::string& word) {
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips(word);
}

} // namespace

void PanelLuckyGet::Register(TypeBuilder<PanelLuckyGet>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelLuckyGet::btnBack)
        .field("btnFindAgain", &PanelLuckyGet::btnFindAgain)
        .field("btnAgain", &PanelLuckyGet::btnAgain)
        .field("btnBackTF", &PanelLuckyGet::btnBackTF)
        .field("btnAgainTF", &PanelLuckyGet::btnAgainTF)
        .field("againCostWord", &PanelLuckyGet::againCostWord)
        .field("particle_reward", &PanelLuckyGet::particle_reward)
        .field("limitNum", &PanelLuckyGet::limitNum)
        .field("rewardItems", &PanelLuckyGet::rewardItems)
        .field("rewardItemImg", &PanelLuckyGet::rewardItemImg)
        .field("rewardItemNum", &PanelLuckyGet::rewardItemNum);
}

void PanelLuckyGet::Awake() {
    self = this;
    AddEventListener({btnBack, btnFindAgain});
    SetControlPhoneBack();
}

void PanelLuckyGet::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelLuckyGet::OpenPanel(int kind) {
    PanelLuckyGet* panel = FindPanel(self, panelName);
    if (!panel) {
        Log::Error("PanelLuckyGet: no panel \"", panelName, "\" under the UI canvas; the draw is not shown");
        return;
    }
    panel->openPanel(kind);
}

bool PanelLuckyGet::bePanelActive() {
    return IsShown(self);
}

// Prepares the panel but draws nothing. Both buttons stay hidden and clicks are ignored until
// getTreasureReward or the last Reveal releases them.
void PanelLuckyGet::openPanel(int kind) {
    luckGetIndex = kind;
    canClick = false;
    gameObject().SetActive(true);
    Show(btnBackTF, false);
    Show(btnAgainTF, false);
    Show(particle_reward, false);
    // Without tables the price fields keep their earlier values, and the labels below show those.
    if (const LuckyData* tables = LuckyData::self) {
        costtype = tables->Cost(kind).costType;
        costNum = tables->Cost(kind).costNums;
    }
    if (ShowCostBtn* label = btnAgain.get()) label->setShowBtn(costtype, costNum);
    if (Text* t = againCostWord.get()) t->text = std::to_string(costNum) + Constant::getObjStr(costtype);
    updateLimitNum();
}

void PanelLuckyGet::updateLimitNum() {
    Text* t = limitNum.get();
    if (!t) return;
    // LimitText is called for a positive cap only, since its count of draws left is taken from
    // that cap.
    const bool capped = InitSet::self && InitSet::self->LimitLuckNum > 0;
    t->gameObject().SetActive(capped);
    if (capped) t->text = PanelLucky::LimitText(luckGetIndex);
}

// Credits the reward immediately instead of at the end of the animation, so Reveal is display only
// and cutting it short loses nothing. The size checks allow for fewer icons or number texts than
// slots; the reward is granted even if neither can be shown.
void PanelLuckyGet::FillSlot(int slot, Kind kind, int count) {
    if (slot < static_cast<int>(rewardItemImg.size()))
        if (Image* im = rewardItemImg[slot].get())
            if (Constant::self) UiMgr::SetSpriteCustom(im, AssetRef<Sprite>(Constant::self->GetItemIcon(kind)));
    if (slot < static_cast<int>(rewardItemNum.size()))
        if (Text* t = rewardItemNum[slot].get()) t->text = "X" + std::to_string(count);
    lastRewards.push_back({kind, count});
    PanelLotteryModule::GrantReward(kind, count);
}

void PanelLuckyGet::getTreasureReward(int count) {
    const LuckyData* tables = LuckyData::self;
    Show(particle_reward, true);
    canClick = false;
    const int slots = static_cast<int>(rewardItems.size());
    // With 10 wanted and 6 slots, 6 are drawn. The reduced number is kept in luckGetNums, so a
    // repeat draw uses it as well.
    if (count > slots) {
        Log::Error("PanelLuckyGet: ", count, " rewards for ", slots, " slots; only ", slots, " are drawn");
        count = slots;
    }
    luckGetNums = count;
    lastRewards.clear();
    lastFixedSlot = -1;
    // All slots are hidden first; Reveal switches on those in use, so leftovers from a longer draw
    // do not stay visible.
    for (const Ref<GameObject>& slot : rewardItems)
        Show(slot, false);
    // No Reveal will run on this path, so the lock has to be released here or the player could not
    // leave the panel.
    if (!tables || count <= 0) {
        canClick = true;
        Show(btnBackTF, true);
        return;
    }

    if (count == 1) {
        const std::vector<LuckyData::RewardDatas>& list = tables->nomalRewardDatas;
        const LuckyData::RewardDatas* pick = nullptr;
        // Read from the saved value at each single draw, so the first-draw reward is paid once per
        // save and not once per panel.
        beGetNomalRewardData = PlayerPrefs::GetString(kFirstNomalKey, "0") == "1";
        if (!beGetNomalRewardData) {
            // The very first single draw pays the list's first entry.
            pick = list.empty() ? nullptr : &list.front();
            beGetNomalRewardData = true;
            PlayerPrefs::SetString(kFirstNomalKey, "1");
        } else {
            const int sum = LuckyData::WeightSum(list);
            // The roll is made only when the sum is above 1, because otherwise the lower bound of
            // 1 would not lie below the upper bound. Pick gets 0 in that case.
            pick = LuckyData::Pick(list, sum > 1 ? Random::Range(1, sum) : 0);
        }
        if (pick) FillSlot(0, pick->rewardType, pick->rewardNums);
        StartRoutine(Reveal(0, 0.f, true));
    } else {
        const int fixedSlot = slots > 1 ? Random::Range(0, slots - 1) : 0;
        const int sum = LuckyData::WeightSum(tables->specialRewardDatas);
        for (int i = 0; i < count; ++i) {
            const LuckyData::RewardDatas* pick = nullptr;
            // The chosen slot takes one of the first two fixed rewards, entry 1 for a roll up to
            // 50 and entry 0 above it. With fewer than two entries it draws from the special list
            // like the others, and lastFixedSlot stays -1.
            if (i == fixedSlot && tables->fixRewardDatas.size() >= 2) {
                pick = &tables->fixRewardDatas[Random::Range(1, 100) <= 50 ? 1 : 0];
                lastFixedSlot = i;
            } else {
                pick = LuckyData::Pick(tables->specialRewardDatas, sum > 0 ? Random::Range(0, sum) : 0);
            }
            if (pick)
                FillSlot(i, pick->rewardType, pick->rewardNums);
            else
                lastRewards.push_back({});
            // Slots open one after another: slot 0 at once, slot 3 after three times kRevealStep.
            // Just the final slot is marked last, so the buttons return once.
            StartRoutine(Reveal(i, kRevealStep * static_cast<float>(i), i == count - 1));
        }
    }
    // Fragments may have changed: the garage strips that are shown are redrawn.
    if (PanelSelectPlane::bePanelActive())
        if (PlaneBtnContrl* bar = PanelSelectPlane::self->planeBtnContrl.get()) bar->showBtn(false);
    if (PanelSelectTank::bePanelActive())
        if (TanksBtnCntrl* bar = PanelSelectTank::self->tanksBtnContrl.get()) bar->showBtn(false);
}

// Scales evenly from the current x scale to the target. From 0.01 to 1.2 in 0.2 seconds, the scale
// after 0.1 seconds is 0.605. A duration of 0 skips the loop and so the division.
Routine PanelLuckyGet::ScaleTo(Transform* t, float to, float seconds) {
    const Ref<Transform> target(t);
    const float from = t->localScale().x;
    float elapsed = 0.f;
    while (elapsed < seconds) {
        co_await NextFrame{};
        // The object may be destroyed while the routine waits, so it is looked up again after each
        // frame.
        Transform* tt = target.get();
        if (!tt) co_return;
        elapsed += Time::deltaTime();
        // Capping the fraction at 1 makes the last step land exactly on the target even after a
        // long frame.
        const float k = std::min(1.f, elapsed / seconds);
        const float s = from + (to - from) * k;
        tt->SetLocalScale(Vector3(s, s, s));
    }
}

Routine PanelLuckyGet::Reveal(int slot, float delay, bool last) {
    const Ref<GameObject> item = slot < static_cast<int>(rewardItems.size()) ? rewardItems[slot] : Ref<GameObject>();
    // Finds the child mark anew at each use, because the slot can vanish during a wait.
    auto got = [&item]() -> GameObject* {
        GameObject* g = item.get();
        Transform* mark = g ? g->transform().Find("huode") : nullptr;
        return mark ? &mark->gameObject() : nullptr;
    };
    if (GameObject* g = item.get()) {
        g->SetActive(true);
        // The slot starts almost invisibly small, so it can be active during its delay without
        // being noticed.
        g->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        if (GameObject* mark = got()) mark->SetActive(false);
    }
    if (delay > 0.f) co_await WaitSeconds{delay};
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Luckey_Get);
    if (GameObject* mark = got()) mark->SetActive(true);
    // The slot overshoots to 1.2, dips to 0.9, rises to 1.05 and settles at 1, taking about 0.4
    // seconds in all.
    for (const auto& [scale, seconds] : {std::pair{1.2f, 0.2f}, {0.9f, 0.1f}, {1.05f, 0.05f}, {1.f, 0.05f}}) {
        GameObject* g = item.get();
        // Leaves the loop and not the routine, so the last slot still unlocks the panel when its
        // object is gone.
        if (!g) break;
        co_await ScaleTo(&g->transform(), scale, seconds);
    }
    if (!last) co_return;
    canClick = true;
    Show(btnBackTF, true);
    // Leaving is possible straight away; the button for another draw follows after kAgainDelay.
    co_await WaitSeconds{kAgainDelay};
    Show(btnAgainTF, true);
}

void PanelLuckyGet::OnButtonClick(GameObject* go) {
    if (!go || !canClick) return;
    PlayBtnBackSound();
    if (go == btnFindAgain.get())
        BtnAgain();
    else if (go == btnBack.get())
        BtnBack();
}

void PanelLuckyGet::BtnBack() {
    // Tested here too, for calls that do not come through OnButtonClick.
    if (!canClick) return;
    gameObject().SetActive(false);
}

// Follows the order of PanelLucky::BtnFind, cap before currency, but offers neither a video nor a
// free draw.
void PanelLuckyGet::BtnAgain() {
    if (PanelLucky::CheckLimit(luckGetIndex)) {
        Toast(PanelLucky::CapTip(luckGetIndex));
        return;
    }
    if (Data::self && Data::self->costMenoyEnough(costtype, costNum)) {
        StartLucky();
        return;
    }
    PanelTicketTips::AskForCost(costtype, costNum, [] {
        if (self) self->StartLucky();
    });
}

void PanelLuckyGet::StartLucky() {
    // The balance is tested before the counter rises, as the currency dialog may have closed
    // without enough being gained.
    if (!Data::self || !Data::self->costMenoyEnough(costtype, costNum)) return;
    PanelLucky::AddLuckLimitNum(luckGetIndex);
    updateLimitNum();
    // The entry panel may still be open behind this one, and its limit line shows the same
    // counter.
    if (PanelLucky::bePanelActive()) PanelLucky::self->updateLimitNum();
    if (!PanelLucky::PayCost(luckGetIndex)) return;
    Show(btnBackTF, false);
    Show(btnAgainTF, false);
    // Draws again in the open panel; the call locks the clicks until its last slot is revealed.
    getTreasureReward(luckGetNums);
}
