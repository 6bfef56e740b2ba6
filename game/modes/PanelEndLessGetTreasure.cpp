/*
 * Runs the treasure chest of endless mode from its appearance to the payout. OnEnable resets
 * everything and takes control from the player, then Update moves openTreasureIndex onward: 0
 * while the closed chest is shown, 1 while it opens, then 4 for a role or 3 for items. A role
 * waits for its button, whereas items are paid at once and the panel closes on a timer. Both ways
 * end in ExitPanel, which undoes the locks set by OnEnable.
 */
#include "game/modes/PanelEndLessGetTreasure.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/level/ChapterMgr.h"
#include "game/level/TaskShow.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/Player.h"
#include "game/shop/PanelFlowerExchange.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <string>

using namespace eng;

PanelEndLessGetTreasure* PanelEndLessGetTreasure::self = nullptr;
int PanelEndLessGetTreasure::openCalls = 0;

namespace {

// Without a manager the wave is 0, which matches no role reward.
int Wave() {
    const EndLessModeMgr* m = EndLessModeMgr::Instance();
    return m ? m->waveNum : 0;
}

// A record alone is not enough: level 0 means the role exists in the save but is not yet owned.
bool Owned(RoleType type, int i) {
    const Data::SavePlayer* rec = Data::self ? Data::self->GetSavePlayer(type, i) : nullptr;
    return rec && rec->level > 0;
}

void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

// The slot is shrunk first and switched on only after the delay, then set to full size. The
// reference is looked up again because the slot may be gone by then.
Routine ShowSlotAfter(Ref<GameObject> slot, float delay) {
    if (GameObject* g = slot.get()) g->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    co_await WaitRealSeconds{delay};
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_LotteryGet);
    if (GameObject* g = slot.get()) {
        g->SetActive(true);
        g->transform().SetLocalScale(Vector3(1.f, 1.f, 1.f));
    }
}

Routine ExitAfter(Ref<PanelEndLessGetTreasure> p, float delay) {
    co_await WaitRealSeconds{delay};
    if (PanelEndLessGetTreasure* panel = p.get()) panel->ExitPanel();
}

} // namespace

void PanelEndLessGetTreasure::OpenPanel() {
    ++openCalls;
    // The set-up hangs on activation: OnEnable resets the chest and starts the sequence.
    if (PanelEndLessGetTreasure* p = FindPanel(self, panelName)) p->gameObject().SetActive(true);
}

// A row pays on every fourth wave counted from its base, and its level rises by one each time up
// to MaxLV. With base 3, GetSuiPianBase 5 and MaxLV 10, wave 11 gives a difference of 8, level 3
// and amount 3 + 5 - 1 = 7. If several rows match, the last one decides.
GameItemData PanelEndLessGetTreasure::SuiPianReward(const std::vector<EndLessRewardSuiPian>& rows, int waveNum) {
    GameItemData result;
    for (const EndLessRewardSuiPian& row : rows) {
        const long long diff = static_cast<long long>(waveNum) - row.endLessWaveBase;
        if (diff % 4 != 0) continue;
        const long long lv = diff / 4 < row.MaxLV ? diff / 4 + 1 : row.MaxLV;
        const long long amount = lv + row.GetSuiPianBase - 1;
        // Before a row's base wave the formula goes below 1: such a row pays nothing rather than taking away.
        result.itemEnum = amount >= 1 ? row.rewardSuiPianId : LogmentItemEnum::Item_None;
        result.itemNum = amount >= 1 ? static_cast<int>(std::min<long long>(amount, INT32_MAX)) : 0;
    }
    return result;
}

// The percentages are added together, not applied in turn: vip1 and vip3 make 20%, so 250 becomes
// 300. The division drops fractions, so 19 coins with 5% stay 19. The sum is clamped to the int
// range.
int PanelEndLessGetTreasure::CoinsWithVip(int n, bool vip1, bool vip2, bool vip3) {
    const int b = (vip1 ? 5 : 0) + (vip2 ? 10 : 0) + (vip3 ? 15 : 0);
    if (b == 0) return n;
    const long long v = static_cast<long long>(n) + static_cast<long long>(n) * b / 100;
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

void PanelEndLessGetTreasure::Awake() {
    self = this;
    AddEventListener(std::vector<Ref<GameObject>>{btnGetRole});
}

void PanelEndLessGetTreasure::OnButtonClick(GameObject* go) {
    // The button counts only in the role state, so a stray click can't close the chest early or
    // skip the items.
    if (go && go == btnGetRole.get() && openTreasureIndex == 4) {
        PlayBtnBackSound();
        GetRewardRole();
    }
}

void PanelEndLessGetTreasure::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelEndLessGetTreasure::OnEnable() {
    // Buttons and tank control stay locked until ExitPanel, so each way out of the panel has to
    // pass through it.
    if (Data::self) Data::self->beBtnDisable = true;
    openTreasureIndex = 0;
    showTM = 0.f;
    // A roleI of -1 stands for no role, which OpenRewardRole and GetRewardRole both test for.
    mRole = Role{RoleType::T_Tank, -1};
    if (Animator* a = showTreasureAni.get()) a->Play("ShowBox", 0, 0.f);
    Show(GetTreasureTF, true);
    Show(GetRewardTF, false);
    Show(GetRoleTF, false);
    Show(treasureOpen, false);
    if (Player* tank = Player::self) {
        tank->IsDisControl = true;
        tank->SetState(Player::StateEnum::Move);
        tank->SetControlMove(false, false);
    }
    // After a boss wave the level's own music comes back.
    if (Data::self && Data::self->beEndLessBoss && UiMgr::self && SoundEffectMgr::self)
        SoundEffectMgr::self->SetPlayBgAC(UiMgr::self->gameBgAudio);
}

namespace {

// Takes a pointer to the member instead of the clip, so callers can name a sound even when
// SoundEffectMgr does not exist.
void PlaySound(eng::AssetRef<eng::AudioClip> SoundEffectMgr::*clip) {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->*clip);
}

} // namespace

void PanelEndLessGetTreasure::Update() {
    if (openTreasureIndex == 0) {
        // showTM has two meanings. In state 0 it is the time elapsed so far; from the opening on
        // it is the moment in Tool::time at which treasureOpen may appear.
        showTM += Tool::deltaTime;
        if (showTM >= showTreasureTM) {
            showTM = Tool::time + delayTreasureOpen;
            BtnOpenTreasure();
        }
        return;
    }
    if (openTreasureIndex != 1) return;
    Animator* a = showTreasureAni.get();
    // Without a chest animator the chest counts as opened at once.
    const AnimatorStateInfo info = a ? a->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    // After Play the animator can still report ShowBox for a moment, and its progress must not be
    // taken for that of the opening.
    if (a && !info.IsName("OpenBox")) return;
    if (Tool::time > showTM) Show(treasureOpen, true);
    if (a && info.normalizedTime < 1.f) return;
    // A role replaces the items: when one is shown, OpenGetReward does not run for this chest.
    if (!OpenRewardRole()) OpenGetReward();
}

void PanelEndLessGetTreasure::BtnOpenTreasure() {
    // Leaving state 0 here makes a second call harmless, so the animation and the sound start once
    // per chest.
    if (openTreasureIndex != 0) return;
    openTreasureIndex = 1;
    if (Animator* a = showTreasureAni.get()) a->Play("OpenBox", 0, 0.f);
    PlaySound(&SoundEffectMgr::E_TreasureOpen);
}

// Wave 10 gives plane 1 and wave 20 gives tank 4, provided the role is not owned yet. Returning
// false leaves the state at 1 and tells Update to pay items, as happens at wave 10 for an owner of
// plane 1.
bool PanelEndLessGetTreasure::OpenRewardRole() {
    const int wave = Wave();
    mRole = Role{RoleType::T_Tank, -1};
    if (wave == 10 && !Owned(RoleType::T_Plane, 1))
        mRole = Role{RoleType::T_Plane, 1};
    else if (wave == 20 && !Owned(RoleType::T_Tank, 4))
        mRole = Role{RoleType::T_Tank, 4};
    if (mRole.roleI < 0) return false;
    openTreasureIndex = 4;
    Show(GetTreasureTF, false);
    Show(GetRoleTF, true);
    const bool plane = mRole.roleType == RoleType::T_Plane;
    ShowTanks* tanks = showTanks.get();
    ShowPlanes* planes = showPlane.get();
    // Both displays are switched off first, so a model left from an earlier chest can't stand
    // beside the new one.
    if (tanks) tanks->gameObject().SetActive(false);
    if (planes) planes->gameObject().SetActive(false);
    if (plane && planes) {
        planes->gameObject().SetActive(true);
        planes->showPlanes(mRole.roleI);
    } else if (!plane && tanks) {
        tanks->gameObject().SetActive(true);
        tanks->showTanks(mRole.roleI);
    }
    const size_t caption = plane ? 1 : 0;
    if (Image* img = RewardRoleIMG.get(); img && caption < RewardRoleSPRs.size()) img->sprite = RewardRoleSPRs[caption];
    PlaySound(&SoundEffectMgr::E_LotteryGet);
    return true;
}

void PanelEndLessGetTreasure::GetRewardRole() {
    // Ownership is tested again at the click, so a role gained since the panel opened is not
    // raised a further level. The panel closes in either case.
    if (mRole.roleI >= 0 && !Owned(mRole.roleType, mRole.roleI) && Data::self)
        Data::self->UpRoleLv(mRole.roleType, mRole.roleI, 1);
    ExitPanel();
}

int PanelEndLessGetTreasure::getRewardDiamond() {
    Data* d = Data::self;
    if (!d || !d->beEndLessBoss) return 0;
    // The call itself advances the boss count, even if no row pays, so it must run just once per
    // boss chest.
    const int k = ++d->EndLessBossWave;
    for (const EndLessRewardDiamond& row : rewardDiamonds) {
        // A row applies to its own boss count or, with -1, to any count.
        if (row.waveTime != k && row.waveTime != -1) continue;
        const std::string key = "EndLessRewardDiamond" + std::to_string(k);
        // The first time a count is reached, the matching row pays for certain and a stored key
        // remembers it across sessions. Later runs roll against percent, and a failed roll moves
        // on to the next matching row.
        if (!PlayerPrefs::HasKey(key)) {
            PlayerPrefs::SetString(key, "1");
            return row.rewardNum;
        }
        if (Random::Range(1, 100) < row.percent) return row.rewardNum;
    }
    return 0;
}

void PanelEndLessGetTreasure::OpenGetReward() {
    openTreasureIndex = 3;
    Show(GetTreasureTF, false);
    Show(GetRewardTF, true);
    Data* d = Data::self;
    const int wave = Wave();
    float delay = 0.f;
    std::fill(paid.begin(), paid.end(), GameItemData{});
    // The slot index fixes the kind of reward: 0 coins, 1 the item from rewardSuiPians, 2
    // diamonds, 3 flowers, the last on waves without a boss.
    for (size_t i = 0; i < getRewardAni.size(); ++i) {
        Show(getRewardAni[i], false);
        GameItemData item;
        if (i == 0 && d) {
            const int n = ChapterMgr::self ? ChapterMgr::self->getChapterRewardCoins(wave) : 0;
            item = {LogmentItemEnum::Item_Coins, CoinsWithVip(n, d->saveVip1, d->saveVip2, d->saveVip3)};
        } else if (i == 1) {
            item = SuiPianReward(rewardSuiPians, wave);
        } else if (i == 2) {
            item = {LogmentItemEnum::Item_Diamond, getRewardDiamond()};
        } else if (i == 3 && d && !d->beEndLessBoss) {
            item = {LogmentItemEnum::Item_Prop_Flower, PanelFlowerExchange::GetFlowerForEndLevel(wave - 1, true)};
        }
        // An empty reward leaves its slot hidden and adds no delay, so the rest follow without a
        // gap. With getRewardDelay at 0.3 and only slots 0 and 2 paying, they appear at 0.3 and
        // 0.6 seconds.
        if (item.itemNum <= 0 || item.itemEnum == LogmentItemEnum::Item_None) continue;
        if (i < paid.size()) paid[i] = item;
        if (i < rewardNumTX.size())
            if (Text* t = rewardNumTX[i].get()) t->text = "X" + std::to_string(item.itemNum);
        if (i < rewardIMG.size() && item.itemEnum != LogmentItemEnum::Item_Prop_Flower && Constant::self)
            if (Image* img = rewardIMG[i].get())
                if (const std::string icon = Constant::self->GetItemIcon(item.itemEnum); !icon.empty())
                    img->sprite = AssetRef<Sprite>(icon);
        if (d) {
            // Credited now, ahead of the slot's appearance, so closing the panel early costs the
            // player nothing. endLessRewardItemData keeps a running total by slot.
            d->upateGameSaveData(item.itemEnum, item.itemNum);
            if (i < d->endLessRewardItemData.size()) d->endLessRewardItemData[i] += item.itemNum;
        }
        delay += getRewardDelay;
        StartRoutine(ShowSlotAfter(getRewardAni[i], delay));
    }
    // The timer runs from here, not from the last slot, so showRewardTM has to cover all the slot
    // delays. It also closes a chest that paid nothing.
    StartRoutine(ExitAfter(Ref<PanelEndLessGetTreasure>(this), showRewardTM));
}

// Gives back the buttons and the tank control taken in OnEnable, then clears beGameWinAni on the
// HUD.
void PanelEndLessGetTreasure::ExitPanel() {
    gameObject().SetActive(false);
    if (Data::self) Data::self->beBtnDisable = false;
    if (Player::self) Player::self->IsDisControl = false;
    if (GamePanel* hud = GamePanel::self) {
        if (hud->taskShow) hud->taskShow->ShowTipRewardRole();
        hud->beGameWinAni = false;
    }
}
