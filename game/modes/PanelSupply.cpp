#include "game/modes/PanelSupply.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/services/ADControl.h"
#include "game/services/LogmentMgr.h"
#include "game/services/TarvicManager.h"
#include "game/services/WatchVideoSite.h"
#include "game/services/WatchVideoType.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/GamePanel.h"

using namespace eng;

PanelSupply* PanelSupply::self = nullptr;
bool PanelSupply::BeHasRepairFree = false;

namespace {

constexpr const char* kFreeKey = "BeHasRepairFree";
// The supply repair's item id in purchase and consumption records.
constexpr LogmentItemEnum kSupplyRepairItem = static_cast<LogmentItemEnum>(110);

const Data::SavePlayer* Saved(RoleType type, int i) {
    return Data::self ? Data::self->GetSavePlayer(type, i) : nullptr;
}

float Ratio(const Biont* b, const Data::SavePlayer* rec) {
    if (!b || !rec || rec->MaxHp <= 0) return 1.f;
    return static_cast<float>(b->curHp) / static_cast<float>(rec->MaxHp);
}

int Wave() {
    const EndLessModeMgr* m = EndLessModeMgr::Instance();
    return m ? m->waveNum : 0;
}

void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

} // namespace

void PanelSupply::OpenPanel() {
    if (PanelSupply* p = FindPanel(self, panelName))
        p->openPanel();
    else
        Log::Error("PanelSupply: no panel \"", panelName, "\"");
}

bool PanelSupply::OfferedAtWave(int waveNum, int waveBaseNum, int waveFlag) {
    if (waveNum < waveBaseNum) return false;
    long long n = static_cast<long long>(waveNum) - waveBaseNum;
    if (waveFlag != 0 && n % waveFlag == 0) n /= waveFlag;
    return n % 4 == 0;
}

int PanelSupply::RepairCost(float t, float p) {
    return (t + p) * 0.5f < 0.5f ? 5000 : 3000;
}

void PanelSupply::Awake() {
    AddEventListener(std::vector<Ref<GameObject>>{btnRepair, btnBuy, btnGet, btnBack, btnFreeVideo});
    SetControlPhoneBack();
}

void PanelSupply::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelSupply::CheckRepairRole() const {
    const Data* d = Data::self;
    if (!d) return false;
    const Data::SavePlayer* tank = Saved(RoleType::T_Tank, d->curPlayerI);
    const Data::SavePlayer* plane = Saved(RoleType::T_Plane, d->curFollowCI);
    return (Player::self && tank && Player::self->curHp < tank->MaxHp) ||
           (FollowC::self && plane && FollowC::self->curHp < plane->MaxHp);
}

bool PanelSupply::CheckBuyRole() {
    if (!TarvicManager::self || !TarvicManager::self->beStationBuy) return false;
    const int wave = Wave();
    for (const SupplyRole& row : supplyRoleList) {
        const std::optional<Role> role = LogmentMgr::GetLogmentItemRole(row.itemEnum);
        if (!role) continue;
        const Data::SavePlayer* rec = Saved(role->roleType, role->roleI);
        if (rec && rec->level > 0) continue;
        if (!OfferedAtWave(wave, row.waveBaseNum, row.waveFlag)) continue;
        buyRoleType = role->roleType;
        buyRoleI = role->roleI;
        return true;
    }
    return false;
}

void PanelSupply::openPanel() {
    beSupplyRepair = CheckRepairRole();
    const bool offer = CheckBuyRole();
    if (!beSupplyRepair && !offer) return;
    if (offer) beSupplyRepair = false;
    BeHasRepairFree = PlayerPrefs::GetInt(kFreeKey, 0) == 1;
    if (!BeHasRepairFree) {
        BeHasRepairFree = true;
        if (Wave() == 1) beRepairFree = true;
        PlayerPrefs::SetInt(kFreeKey, 1);
    }
    gameObject().SetActive(true);
    ShowDetials();
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_UpLV_Down);
}

void PanelSupply::OnEnable() {
    canClick = false;
    TimeScale::SetPause(true);
    beRepairRoleAni = false;
    if (GamePanel::self) GamePanel::self->SetJoySticMove();
    Show(btnBack, false);
    StartRoutine(AllowClicks());
}

Routine PanelSupply::AllowClicks() {
    // The game is paused behind the panel, so the wait runs on real time.
    co_await WaitRealSeconds{kOpenDelay};
    canClick = true;
    Show(btnBack, true);
    if (beSupplyRepair) {
        Show(BtnRepairTF, true);
        const ADControl* ad = ADControl::instance;
        const bool video = !beRepairFree && ad && ad->HasAd(WatchVideoSite::无尽模式修复) &&
                           !ad->CheckWatchVideoShowTimeOver(WatchVideoType::无尽模式修复);
        Show(btnFreeVideo, video);
        Show(btnRepair, !video);
    } else {
        Show(BtnBuyTF, true);
    }
}

void PanelSupply::OnClickToFreeVideoToRepair() {
    if (!canClick || beRepairRoleAni) return;
    PlayBtnBackSound();
    VideoRepair();
}

void PanelSupply::VideoRepair() {
    ADControl* ad = ADControl::instance;
    if (!ad) return;
    Ref<PanelSupply> me(this);
    ad->SetControlWatchVideo(
        WatchVideoType::无尽模式修复, WatchVideoSite::无尽模式修复, false,
        [me] {
            PanelSupply* p = me.get();
            if (!p) return;
            p->RepairRoles();
            p->BtnBack();
        },
        false);
}

void PanelSupply::OnDisable() {
    TimeScale::SetPause(false);
    beSupplyRepair = beRepairFree = false;
}

void PanelSupply::ShowDetials() {
    Show(ShowRepairWord, beSupplyRepair);
    Show(ShowBuyWord, !beSupplyRepair);
    Show(btnFreeVideo, false);
    const Data* d = Data::self;
    if (!d) return;
    if (beSupplyRepair) {
        const float t = Ratio(Player::self, Saved(RoleType::T_Tank, d->curPlayerI));
        const float p = Ratio(FollowC::self, Saved(RoleType::T_Plane, d->curFollowCI));
        supplyItemIndex = t < p ? d->curPlayerI : Data::MaxPlayer + d->curFollowCI;
        repairCostNum = RepairCost(t, p);
    } else {
        supplyItemIndex = buyRoleType == RoleType::T_Tank ? buyRoleI : Data::MaxPlayer + buyRoleI;
    }
}

void PanelSupply::OnButtonClick(GameObject* go) {
    if (!canClick || beRepairRoleAni || !go) return;
    PlayBtnBackSound();
    if (go == btnRepair.get())
        BtnRepair();
    else if (go == btnBuy.get() || go == btnGet.get())
        BtnBuy();
    else if (go == btnBack.get())
        BtnBack();
}

void PanelSupply::BtnRepair() {
    Data* d = Data::self;
    if (!d) return;
    if (!beRepairFree) {
        if (!d->costMenoyEnough(Constant::T_IitemType::Coins, repairCostNum)) {
            // Not enough coins: the top-up prompt, and the repair needs another press.
            const int payPoint = TarvicManager::self && TarvicManager::self->ShowBigGold ? 18 : 11;
            PanelRMBTips::OpenPanel(
                payPoint, kSupplyRepairItem, [payPoint] { PaymentData::BuyPaymentItem(payPoint, 1); }, nullptr);
            return;
        }
        d->upateGameSaveData(Constant::T_IitemType::Coins, -repairCostNum);
    }
    RepairRoles();
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Repair);
    BtnBack();
}

void PanelSupply::RepairRoles() {
    Data* d = Data::self;
    if (!d) return;
    if (const Data::SavePlayer* rec = Saved(RoleType::T_Tank, d->curPlayerI); rec && Player::self) {
        Player::self->curHp = rec->MaxHp;
        Player::self->SetHpInit();
    }
    if (const Data::SavePlayer* rec = Saved(RoleType::T_Plane, d->curFollowCI); rec && FollowC::self)
        FollowC::self->curHp = rec->MaxHp;
    d->UpdateGamePlayRoleHp();
    d->SetSaveData();
}

void PanelSupply::BtnBuy() {
    Data* d = Data::self;
    if (!d) return;
    Ref<PanelSupply> me(this);
    d->unLockGameRoleBuy(
        buyRoleType, buyRoleI,
        [me] {
            if (PanelSupply* p = me.get()) p->BtnBack();
        },
        nullptr);
}

void PanelSupply::BtnBack() {
    if (!canClick || beRepairRoleAni) return;
    gameObject().SetActive(false);
}
