/*
 * Chooses between a role purchase and a repair, shows the matching part of the panel and carries
 * out what the player picks. openPanel settles the flags before the object is activated; OnEnable
 * then pauses the game and starts AllowClicks, which reveals the buttons after a delay. A repair
 * runs through DoRepair, an animation watched by Update, and FinishRepair. A purchase runs through
 * BtnBuy and may swap the vehicle in play. Both end in BtnBack, and OnDisable resumes the game and
 * drops the flags of that opening.
 */
#include "game/modes/PanelSupply.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CommonObj.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/GamePlayers.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/garage/RoleCostData.h"
#include "game/level/CameraMgr.h"
#include "game/level/PanelTeach.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/services/ADControl.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/TarvicManager.h"
#include "game/services/WatchVideoSite.h"
#include "game/services/WatchVideoType.h"
#include "game/shop/CostDatas.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/ShowCostBtn.h"
#include "game/ui/UiMgr.h"

#include <cmath>

using namespace eng;

PanelSupply* PanelSupply::self = nullptr;
bool PanelSupply::BeHasRepairFree = false;

namespace {

// Names the saved flag that marks the free repair as used up. Under another name the old value
// would no longer be found, and players could get the free repair again.
constexpr const char* kFreeKey = "BeHasRepairFree";
// The supply repair's item id in purchase and consumption records.
constexpr LogmentItemEnum kSupplyRepairItem = static_cast<LogmentItemEnum>(110);

// Null when Data does not exist yet, so callers test the record before reading it.
const Data::SavePlayer* Saved(RoleType type, int i) {
    return Data::self ? Data::self->GetSavePlayer(type, i) : nullptr;
}

// A missing vehicle or record counts as undamaged, which keeps it from raising the repair price.
// The MaxHp test also prevents a division by zero.
float Ratio(const Biont* b, const Data::SavePlayer* rec) {
    if (!b || !rec || rec->MaxHp <= 0) return 1.f;
    return static_cast<float>(b->curHp) / static_cast<float>(rec->MaxHp);
}

// Without an endless mode manager the wave is 0, which fails the wave 1 test for the free repair.
int Wave() {
    const EndLessModeMgr* m = EndLessModeMgr::Instance();
    return m ? m->waveNum : 0;
}

void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

bool Owned(RoleType type, int i) {
    const Data::SavePlayer* rec = Saved(type, i);
    return rec && rec->level > 0;
}

// An index past the end of the list or an empty entry is skipped, so a panel with fewer text lines
// still works.
void SetText(const std::vector<Ref<Text>>& list, size_t i, const std::string& text) {
    if (i < list.size())
        if (Text* t = list[i].get()) t->text = text;
}

void ShowText(const std::vector<Ref<Text>>& list, size_t i, bool on) {
    if (i < list.size())
        if (Text* t = list[i].get()) t->gameObject().SetActive(on);
}

// Takes a pointer to the clip member rather than the clip, so callers need no check of their own
// that the sound manager exists.
void PlaySound(AssetRef<AudioClip> SoundEffectMgr::*clip) {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->*clip);
}

// The role's purchase cost: a real-money role's price is the whole-yuan price of its pay point in the catalogue.
CostDatas RoleCostOf(RoleType type, int i) {
    CostDatas cost;
    cost.costType = Constant::T_IitemType::RMB;
    const RoleCostData* costs = RoleCostData::self;
    if (!costs || i < 0) return cost;
    const std::vector<RoleCost>& list = type == RoleType::T_Tank ? costs->buyTankCost : costs->buyPlaneCost;
    if (i >= static_cast<int>(list.size())) return cost;
    cost = list[static_cast<size_t>(i)].buyRoleCost;
    if (cost.costType == Constant::T_IitemType::RMB) {
        const float price = PaymentData::GetPrice(cost.SdkId);
        // The range test comes first because casting a float that is not finite or does not fit an
        // int is undefined. A price of 6.5 becomes 6, and an unusable one becomes 0.
        cost.costNum = std::isfinite(price) && price > 0.f && price < 1e9f ? static_cast<int>(price) : 0;
    }
    return cost;
}

const char* CostUnit(Constant::T_IitemType type) {
    switch (type) {
    case Constant::T_IitemType::Coins:
        return "金币";
    case Constant::T_IitemType::Diamonds:
        return "钻石";
    default:
        return "元";
    }
}

} // namespace

void PanelSupply::OpenPanel() {
    if (PanelSupply* p = FindPanel(self, panelName))
        p->openPanel();
    else
        Log::Error("PanelSupply: no panel \"", panelName, "\"");
}

// Counts waves from the base and accepts multiples of 4, but a distance divisible by waveFlag is
// first divided by it. With base 3 and flag 5, wave 7 gives 4 and is offered, wave 8 gives 5,
// reduced to 1, and is not, and wave 23 gives 20, reduced to 4, and is. A flag of 0 skips the
// division.
bool PanelSupply::OfferedAtWave(int waveNum, int waveBaseNum, int waveFlag) {
    if (waveNum < waveBaseNum) return false;
    long long n = static_cast<long long>(waveNum) - waveBaseNum;
    if (waveFlag != 0 && n % waveFlag == 0) n /= waveFlag;
    return n % 4 == 0;
}

int PanelSupply::RepairCost(float t, float p) {
    return (t + p) * 0.5f < 0.5f ? 5000 : 3000;
}

// Results stay within 0 to 3, which is why ShowDetials asks for four light entries before it uses
// one as an index.
int PanelSupply::LightFor(int pictureIndex) {
    switch (pictureIndex) {
    case 0:
    case 3:
    case 6:
    case 8:
    case 11:
        return 3;
    case 1:
        return 2;
    case 7:
        return 1;
    default:
        return 0;
    }
}

int PanelSupply::TipFor(int waveNum, bool plane1Owned, bool tank4Owned) {
    if (waveNum <= 10 && !plane1Owned) return 1;
    if (waveNum >= 11 && waveNum <= 20 && !tank4Owned) return 2;
    return 0;
}

// Asked to show the finger while btnRepair is missing, it leaves the teaching finger as it was;
// hiding needs no button.
void PanelSupply::PointFinger(bool show) {
    PanelTeach* teach = PanelTeach::self;
    if (!teach) return;
    GameObject* b = btnRepair.get();
    if (show && b)
        teach->SetFreeTeach(&b->transform(), Vector3(0.f, 0.f, 0.f), true, TeachFingerDic::F_RightDown);
    else if (!show)
        teach->SetFreeTeach(nullptr, Vector3(0.f, 0.f, 0.f), false, TeachFingerDic::F_RightUp);
}

void PanelSupply::Awake() {
    AddEventListener(std::vector<Ref<GameObject>>{btnRepair, btnBuy, btnGet, btnBack, btnFreeVideo});
    SetControlPhoneBack();
}

// The pointer is cleared only if it names this panel, so destroying a second instance does not
// lose the current one.
void PanelSupply::OnDestroy() {
    if (self == this) self = nullptr;
}

// One damaged vehicle is enough. A vehicle that is not in play, or has no record, does not count
// as damaged.
bool PanelSupply::CheckRepairRole() const {
    const Data* d = Data::self;
    if (!d) return false;
    const Data::SavePlayer* tank = Saved(RoleType::T_Tank, d->curPlayerI);
    const Data::SavePlayer* plane = Saved(RoleType::T_Plane, d->curFollowCI);
    return (Player::self && tank && Player::self->curHp < tank->MaxHp) ||
           (FollowC::self && plane && FollowC::self->curHp < plane->MaxHp);
}

// Takes the first row in list order whose role is not owned and whose wave is due, so the order of
// supplyRoleList is its priority. On success it also writes buyRoleType and buyRoleI, which the
// display, the purchase and the vehicle swap read later; on failure they keep their earlier
// values.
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
    // A due offer wins over a repair: with a damaged tank and an offer on the same wave, this
    // opening shows only the purchase.
    if (offer) beSupplyRepair = false;
    BeHasRepairFree = PlayerPrefs::GetInt(kFreeKey, 0) == 1;
    // The first opening to get this far uses up the flag at whatever wave it happens, but only
    // wave 1 grants the free repair. A first opening at wave 3 therefore ends the chance for good.
    if (!BeHasRepairFree) {
        BeHasRepairFree = true;
        if (Wave() == 1) beRepairFree = true;
        PlayerPrefs::SetInt(kFreeKey, 1);
    }
    if (beRepairFree) PointFinger(true);
    // The flags are settled before this point because the routine started by OnEnable reads them
    // after its delay to pick the buttons.
    gameObject().SetActive(true);
    ShowDetials();
    PlaySound(&SoundEffectMgr::E_UpLV_Down);
}

// Resets what an earlier opening may have left behind: clicks are blocked, the repair animation is
// hidden, and the back button stays away until AllowClicks has waited.
void PanelSupply::OnEnable() {
    canClick = false;
    TimeScale::SetPause(true);
    beRepairRoleAni = false;
    if (Animator* a = repairRoleAni.get()) a->gameObject().SetActive(false);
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
        // The video button replaces the paid one instead of joining it. It needs a repair that is
        // not free, an ad ready for this site and a watch limit not yet reached.
        const ADControl* ad = ADControl::instance;
        const bool video = !beRepairFree && ad && ad->HasAd(WatchVideoSite::无尽模式修复) &&
                           !ad->CheckWatchVideoShowTimeOver(WatchVideoType::无尽模式修复);
        Show(btnFreeVideo, video);
        Show(btnRepair, !video);
        // Sets the finger a second time, now that btnRepair has been switched on.
        if (beRepairFree) PointFinger(true);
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
    // The callback holds a Ref instead of a plain pointer because the answer can come after the
    // panel is gone; then it neither shows the tip nor repairs.
    Ref<PanelSupply> me(this);
    ad->SetControlWatchVideo(
        WatchVideoType::无尽模式修复, WatchVideoSite::无尽模式修复, false,
        [me] {
            PanelSupply* p = me.get();
            if (!p) return;
            if (UiMgr::self && UiMgr::self->panelShowTips)
                UiMgr::self->panelShowTips->ShowWordTips("您观看了视频，装备修复至满耐久");
            p->DoRepair();
        },
        false);
}

// openPanel only ever raises beRepairFree, so without this reset every later repair in the session
// would be free too.
void PanelSupply::OnDisable() {
    TimeScale::SetPause(false);
    beSupplyRepair = beRepairFree = false;
}

// Hides both variants first, then shows the parts of the current one. The button groups stay
// hidden here, since AllowClicks reveals them after the delay.
void PanelSupply::ShowDetials() {
    for (const Ref<GameObject>& g : RewardTipWords)
        Show(g, false);
    for (const Ref<GameObject>& g : roleLightAni)
        Show(g, false);
    for (size_t i = 0; i < RepairTX.size(); ++i)
        ShowText(RepairTX, i, false);
    for (const Ref<GameObject>* g : {&BtnRepairTF, &BtnBuyTF, &ShowBuyWord, &ShowRepairWord, &btnFreeVideo})
        Show(*g, false);
    shownLight = shownTip = -1;
    const Data* d = Data::self;
    if (!d) return;
    if (beSupplyRepair) {
        const float t = Ratio(Player::self, Saved(RoleType::T_Tank, d->curPlayerI));
        const float p = Ratio(FollowC::self, Saved(RoleType::T_Plane, d->curFollowCI));
        // Shows the vehicle in the worse state, the plane on a tie. With the tank at 0.4 and the
        // plane at 0.9 the tank is pictured, and their mean of 0.65 sets the price at 3000.
        supplyItemIndex = t < p ? d->curPlayerI : Data::MaxPlayer + d->curFollowCI;
        // Kept in a member so that BtnRepair charges the same sum the player was shown.
        repairCostNum = RepairCost(t, p);
    } else {
        supplyItemIndex = buyRoleType == RoleType::T_Tank ? buyRoleI : Data::MaxPlayer + buyRoleI;
    }
    if (Image* img = ShowSupplyItem.get();
        img && supplyItemIndex >= 0 && supplyItemIndex < static_cast<int>(SupplyItemIMGs.size()))
        img->sprite = SupplyItemIMGs[static_cast<size_t>(supplyItemIndex)];
    if (roleLightAni.size() >= 4) {
        shownLight = LightFor(supplyItemIndex);
        Show(roleLightAni[static_cast<size_t>(shownLight)], true);
    }
    const int tip = TipFor(Wave(), Owned(RoleType::T_Plane, 1), Owned(RoleType::T_Tank, 4));
    // TipFor returns 0 to 2, so only the upper bound needs a test; with a shorter list shownTip
    // stays at -1.
    if (tip < static_cast<int>(RewardTipWords.size())) {
        shownTip = tip;
        Show(RewardTipWords[static_cast<size_t>(tip)], true);
    }
    if (beSupplyRepair) {
        Show(ShowRepairWord, true);
        // The free question uses text entries 0 and 1, the paid one entry 2 with the price put
        // into the sentence.
        if (beRepairFree) {
            SetText(RepairTX, 0, "装备破损，全部修复至满耐久？");
            ShowText(RepairTX, 0, true);
            ShowText(RepairTX, 1, true);
        } else {
            SetText(RepairTX, 2, "装备破损，是否花费" + std::to_string(repairCostNum) + "金币，全部修复至满耐久？");
            ShowText(RepairTX, 2, true);
        }
        return;
    }
    Show(ShowBuyWord, true);
    const Constant* c = Constant::self;
    const std::string name =
        c ? (buyRoleType == RoleType::T_Tank ? c->TankName(buyRoleI) : c->PlaneName(buyRoleI)) : std::string();
    // A role sold for coins or diamonds shows that price rather than a yuan price of nothing.
    const CostDatas cost = RoleCostOf(buyRoleType, buyRoleI);
    SetText(BuyTX, 0, name + "，仅需" + std::to_string(cost.costNum) + CostUnit(cost.costType) + "哦！");
    SetText(BuyTX, 1, name + "，超强助战！");
    if (ShowCostBtn* btn = btnBuyCost.get()) btn->setShowBtn(cost.costType, cost.costNum);
}

// Presses are dropped during the opening delay and while the repair animation plays, so one repair
// cannot be started or paid for twice. btnBuy and btnGet lead to the same purchase.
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
    // A free repair skips the balance check, the payment and the consumption record alike. A paid
    // one takes the coins before DoRepair restores anything.
    if (!beRepairFree) {
        if (!d->costMenoyEnough(Constant::T_IitemType::Coins, repairCostNum)) {
            // Not enough coins: the top-up prompt, and the repair needs another press.
            const int payPoint = TarvicManager::self && TarvicManager::self->ShowBigGold ? 18 : 11;
            PanelRMBTips::OpenPanel(
                payPoint, kSupplyRepairItem, [payPoint] { PaymentData::BuyPaymentItem(payPoint, 1); }, nullptr);
            return;
        }
        d->upateGameSaveData(Constant::T_IitemType::Coins, -repairCostNum);
        if (Logment::self)
            Logment::self->setConsumeLog(ConsumeLog(static_cast<int>(kSupplyRepairItem), CostTypeEnum::Cost_Coins,
                                                    repairCostNum, ItemTypeEnum::Item_Buy));
    }
    DoRepair();
}

// The live HP is raised before the data update and the save, so both run with full values in
// place. The bars come last, and a vehicle that is not in play is skipped.
void PanelSupply::RepairRoles() {
    Data* d = Data::self;
    if (!d) return;
    if (const Data::SavePlayer* rec = Saved(RoleType::T_Tank, d->curPlayerI); rec && Player::self)
        Player::self->curHp = rec->MaxHp;
    if (const Data::SavePlayer* rec = Saved(RoleType::T_Plane, d->curFollowCI); rec && FollowC::self)
        FollowC::self->curHp = rec->MaxHp;
    d->UpdateGamePlayRoleHp();
    d->SetSaveData();
    if (Player::self) Player::self->SetHpInit();
    if (FollowC::self) FollowC::self->SetHpInit();
}

void PanelSupply::DoRepair() {
    PointFinger(false);
    RepairRoles();
    PlaySound(&SoundEffectMgr::E_UpLV_Ani);
    if (const CommonObj* common = CommonObj::self; common && common->RepairAni && Data::self) {
        if (Pool* pool = Data::self->objectPool.get()) {
            if (Player* tank = Player::self)
                pool->SetSpawn(common->RepairAni, tank->transform().position(), Quaternion::identity(),
                               &tank->transform());
            if (FollowC* plane = FollowC::self)
                pool->SetSpawn(common->RepairAni, plane->transform().position(), Quaternion::identity(),
                               &plane->transform());
        }
    }
    Animator* ani = repairRoleAni.get();
    if (!ani) {
        // Nothing to watch: the repair ends at once.
        FinishRepair();
        return;
    }
    // Blocks buttons and BtnBack until Update sees the animation finish.
    beRepairRoleAni = true;
    // Shown again, the animator starts over from its entry state.
    ani->gameObject().SetActive(true);
}

// The flag has to fall before BtnBack is called, because BtnBack refuses to close while it is set.
void PanelSupply::FinishRepair() {
    if (Animator* a = repairRoleAni.get()) a->gameObject().SetActive(false);
    beRepairRoleAni = false;
    PlaySound(&SoundEffectMgr::E_Repair);
    BtnBack();
}

void PanelSupply::Update() {
    if (!beRepairRoleAni) return;
    Animator* a = repairRoleAni.get();
    // An animation taken away midway must not hold the panel open for good.
    if (!a || !a->gameObject().activeInHierarchy()) {
        FinishRepair();
        return;
    }
    // A normalized time of 1 means the state has played through once.
    if (a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f) FinishRepair();
}

void PanelSupply::BtnBuy() {
    Data* d = Data::self;
    if (!d) return;
    Ref<PanelSupply> me(this);
    // The swap and the closing wait in the callback, so the panel stays open until the purchase
    // answers. The swap runs only with BeChangeBuyRole set.
    d->unLockGameRoleBuy(
        buyRoleType, buyRoleI,
        [me] {
            PanelSupply* p = me.get();
            if (!p) return;
            if (p->BeChangeBuyRole) p->ChangeToBoughtRole();
            p->BtnBack();
        },
        nullptr);
}

void PanelSupply::ChangeToBoughtRole() {
    Data* d = Data::self;
    GamePlayers* roles = GamePlayers::self;
    if (!d || !roles) return;
    const bool plane = buyRoleType == RoleType::T_Plane;
    const std::vector<PrefabRef>& list = plane ? roles->followCs : roles->players;
    // Checked before anything is destroyed; a missing template would otherwise cost the player the
    // vehicle in play.
    if (buyRoleI < 0 || buyRoleI >= static_cast<int>(list.size()) || !list[static_cast<size_t>(buyRoleI)]) {
        Log::Error("PanelSupply: no ", plane ? "plane" : "tank", " template ", buyRoleI, " in GamePlayers; the ",
                   plane ? "plane" : "tank", " stays");
        return;
    }
    PlaySound(&SoundEffectMgr::E_BuyChange);
    d->UpdateGamePlayRoleHp();
    GameObject* made = nullptr;
    if (plane) {
        FollowC* old = FollowC::self;
        // The position is read before the old plane is destroyed. A first plane has no
        // predecessor, so it starts at the tank, or at the origin if there is no tank either.
        const Vector3 pos = old            ? old->transform().position()
                            : Player::self ? Player::self->transform().position()
                                           : Vector3::zero();
        if (old) Object::Destroy(&old->gameObject());
        made = GameObject::Instantiate(*list[static_cast<size_t>(buyRoleI)].get(), pos, Quaternion::identity());
        if (FollowC* c = made ? made->GetComponent<FollowC>() : nullptr) {
            c->SetChangeRoleInGameRun();
            if (Transform* body = c->jishenTF.get()) {
                Vector3 local = body->localPosition();
                local.z = 0.f;
                body->SetLocalPosition(local);
            }
            // Placed once more after the setup calls, so the new plane ends up exactly where the
            // old one was.
            c->transform().SetPosition(pos);
        }
        // From here on the damage check, the price and the repair look up the new plane's record.
        d->curFollowCI = buyRoleI;
    } else {
        Player* old = Player::self;
        const Vector3 pos = old ? old->transform().position() : Vector3::zero();
        if (old) Object::Destroy(&old->gameObject());
        made = GameObject::Instantiate(*list[static_cast<size_t>(buyRoleI)].get(), pos, Quaternion::identity());
        Player* tank = made ? made->GetComponent<Player>() : nullptr;
        d->curPlayerI = buyRoleI;
        if (tank) {
            tank->SetChangeRoleInGameRun();
            // Camera and plane would otherwise keep following the tank that was just destroyed.
            if (CameraMgr* cam = CameraMgr::self) cam->SetFollowTarget(&tank->transform());
            if (FollowC* c = FollowC::self) c->setPlayerself(tank);
        }
    }
    if (GamePanel* hud = GamePanel::self) hud->GetSkillCD();
    if (const CommonObj* common = CommonObj::self; made && common && common->ChangeRoleAni)
        if (Pool* pool = d->objectPool.get())
            pool->SetSpawn(common->ChangeRoleAni, made->transform().position(), Quaternion::identity(),
                           &made->transform());
}

// Deactivating the panel leads to OnDisable, which lifts the pause. During the opening delay or
// the repair animation the call does nothing.
void PanelSupply::BtnBack() {
    if (!canClick || beRepairRoleAni) return;
    gameObject().SetActive(false);
    PointFinger(false);
}
