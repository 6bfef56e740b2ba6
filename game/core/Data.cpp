/*
 * Keeps the player's lasting progress and the shared state of a run: balances, role records,
 * chapter stars and purchase flags. Awake makes blank records, Start loads the saved values over
 * them, and later changes are written back through SetSaveData. A role purchase looks up its cost,
 * pays from a balance or through Payment, and raises the level with UpRoleLv, which also redraws
 * the open panels. Server rewards arrive as text in ShowKeyAchieve and end in the same balances
 * and records. Callbacks that may run later read Data::self again, since the object can be gone by
 * then.
 */
#include "game/core/Data.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Biont.h"
#include "game/core/GamePlayers.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/core/ItemManager.h"
#include "game/enemies/Enemy.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelPlaneUpdate.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTankUpdate.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/garage/PanelUpdate.h"
#include "game/garage/RoleCostData.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelGameFail.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TeachMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/services/ChargeLog.h"
#include "game/services/ConsumeLog.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftRole2ZY_001.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelGiftYSQ.h"
#include "game/shop/PanelOnlineReward.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PanelSevenLogin.h"
#include "game/shop/PanelVip.h"
#include "game/shop/PaymentData.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>

using namespace eng;

Data* Data::self = nullptr;

namespace {

using Kind = Constant::T_IitemType;

// Seconds of real time during which beCanClick refuses further clicks after it has accepted one.
constexpr float kClickDebounce = 0.5f;
// The largest int, handed to each enemy as damage by setAllEnemyDead.
constexpr int kKillAll = 2147483647;

// Adds without wrapping: the sum is held to the range of an int.
int SafeAdd(int a, int b) {
    // The sum is formed in a wider type, because int overflow is undefined: INT_MAX plus 1 comes
    // out as INT_MAX, and INT_MIN minus 1 as INT_MIN.
    const long long s = static_cast<long long>(a) + b;
    return s > INT_MAX ? INT_MAX : (s < INT_MIN ? INT_MIN : static_cast<int>(s));
}

// value + add, held at 0 or more; a take beyond what is held is logged.
int AddFloored(int value, int add, const char* what) {
    const int s = SafeAdd(value, add);
    if (s >= 0) return s;
    // Widened before the sign is turned, since the negative of INT_MIN does not fit in an int.
    Log::Warning("Data: ", what, " ", value, " cannot give ", -static_cast<long long>(add), "; held at 0");
    return 0;
}

// A whole number, allowing surrounding blanks; nothing else.
bool ParseWhole(const std::string& text, int& out) {
    size_t b = 0, e = text.size();
    // The cast is needed because isspace is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    // Empty or all-blank text is refused here, before any number is parsed.
    if (b == e) return false;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // Both tests are needed: the first refuses text without digits and values too large for an
    // int, the second refuses leftovers. So " 12 " gives 12, while "12a", "1 2" and "+5" fail, as
    // from_chars takes a minus sign but no plus.
    return ec == std::errc() && ptr == last;
}

// The prompt kind (a pay point) offered when a cost of this kind cannot be paid.
int PromptKind(Kind kind) {
    return PanelRMBTips::GetSdkIdByShortage(kind);
}

// The consume log knows two currencies here, so anything that is not coins is reported as
// diamonds.
CostTypeEnum Currency(Kind kind) {
    return kind == Kind::Coins ? CostTypeEnum::Cost_Coins : CostTypeEnum::Cost_Diamond;
}

void SendConsume(LogmentItemEnum item, Kind kind, int amount, ItemTypeEnum type, int level) {
    if (Logment::self) Logment::self->setConsumeLog(ConsumeLog(item, Currency(kind), amount, type, level));
}

void SendCharge(const ChargeLog& log) {
    if (Logment::self) Logment::self->setCharge(log);
}

// Builds indexed save keys: prefix Player, index 2 and suffix Hp give Player2Hp. LoadRole joins
// the same parts by itself, so a change of pattern must be made in both places or saved roles are
// no longer found.
std::string Key(const char* prefix, int index, const char* suffix = "") {
    std::string k(prefix);
    k += std::to_string(index);
    k += suffix;
    return k;
}

// Both halves matter: the panel has to be showing, and self has to be set because callers
// dereference it straight away.
template <class Panel> bool Shown() {
    return Panel::bePanelActive() && Panel::self;
}

} // namespace

void Data::Awake() {
    self = this;
    chapterStars.assign(ChapterMaxNum > 0 ? ChapterMaxNum : 0, 0);
    Object::DontDestroyOnLoad(&gameObject());
    // Blank records, so that lookups have something to point at before Start has loaded the save.
    // A SetSaveData in between would write these blanks over the stored roles.
    _savePlayers.assign(MaxPlayer, SavePlayer{});
    _saveFollowC.assign(MaxFollowC, SavePlayer{});
    playerLayer = LayerMask::NameToLayer("Player");
    enemyLayer = LayerMask::NameToLayer("Enemy");
    sceneLayer = LayerMask::NameToLayer("Scene");
    // A layer that does not exist gives a mask of 0, which matches nothing; shifting by a negative
    // number would be undefined. Layer 8 gives 256.
    playerLayerMask = playerLayer >= 0 ? 1 << playerLayer : 0;
    enemyLayerMask = enemyLayer >= 0 ? 1 << enemyLayer : 0;
    sceneLayerMask = sceneLayer >= 0 ? 1 << sceneLayer : 0;
    // The player's side shares one layer, its shots included: they pass through one another and no handler
    // there reacts to its own side, so such pairs are never formed. The default layer keeps meeting itself, as
    // the enemies' straight shot stops on a player's shell there.
    if (playerLayer >= 0) Physics::IgnoreLayerCollision(playerLayer, playerLayer);
}

void Data::Start() {
    // Short property tables are only reported. GetPlayerProperty returns null past their end, and
    // its users then take 0 for hit points.
    if (static_cast<int>(PlayerPropertys.size()) < MaxPlayer)
        Log::Warning("Data: PlayerPropertys has ", PlayerPropertys.size(), " entries for ", MaxPlayer, " tanks");
    if (static_cast<int>(FollowCPropertys.size()) < MaxFollowC)
        Log::Warning("Data: FollowCPropertys has ", FollowCPropertys.size(), " entries for ", MaxFollowC, " planes");
    // The wipe has to come before the load, so that the defaults are what gets read.
    if (InitSet::self && InitSet::self->beClearAllData) PlayerPrefs::DeleteAll();
    SetLoadData();
}

void Data::OnDestroy() {
    // Awake lets the newest instance take over self, so an older one being destroyed must leave
    // the pointer alone.
    if (self == this) self = nullptr;
}

// ---- queries and run state ----

int Data::GetChapterLv() {
    // Endless mode takes its level from its own manager; the other modes use the selected
    // chapter's entry. Whatever cannot be found counts as level 0.
    if (curGameMode == GameMode::无尽模式) {
        EndLessModeMgr* m = EndLessModeMgr::Instance();
        return m ? m->curEnemyLevel : 0;
    }
    ChapterMgr* c = ChapterMgr::self;
    if (!c || selectChapterI < 0 || selectChapterI >= static_cast<int>(c->chaptersCtrl.size())) {
        Log::Warning("Data: no chapter level for chapter ", selectChapterI);
        return 0;
    }
    return c->chaptersCtrl[selectChapterI].chapterLv;
}

int Data::GetRoleILock(RoleType roleType) const {
    const auto& recs = roleType == RoleType::T_Tank ? _savePlayers : _saveFollowC;
    // Walks upwards, so the lowest owned index is returned; level 0 means not owned. With nothing
    // owned the answer is 0, the same as for owning the first role.
    for (int i = 0; i < static_cast<int>(recs.size()); ++i)
        if (recs[i].level > 0) return i;
    return 0;
}

int Data::GetBestRole(RoleType roleType) const {
    const auto& recs = roleType == RoleType::T_Tank ? _savePlayers : _saveFollowC;
    // Walks downwards, which makes the highest owned index count as the best role; 0 also stands
    // for none.
    for (int i = static_cast<int>(recs.size()) - 1; i >= 0; --i)
        if (recs[i].level > 0) return i;
    return 0;
}

Role Data::getSettlePushRole(int index) const {
    Role role;
    // Every third index offers a plane: 0 and 1 give tanks, 2 a plane, 3 and 4 tanks, 5 a plane.
    const bool plane = (index + 1) % 3 == 0;
    role.roleType = plane ? RoleType::T_Plane : RoleType::T_Tank;
    const auto& recs = plane ? _saveFollowC : _savePlayers;
    role.roleI = plane ? curFollowCI : curPlayerI;
    if (!TarvicManager::self || !TarvicManager::self->bePopRole) return role;
    // Roles not owned come first, from the highest index down. With levels 3, 0, 0, 1 the result
    // is index 2.
    for (int i = static_cast<int>(recs.size()) - 1; i >= 0; --i)
        if (recs[i].level <= 0) {
            role.roleI = i;
            return role;
        }
    if (RoleCostData::self) {
        // Reached only when each role of the type is owned: the highest one still below the
        // maximum level is offered. If all are at the maximum, the role in use stays as the
        // answer.
        for (int i = static_cast<int>(recs.size()) - 1; i >= 0; --i)
            if (recs[i].level < RoleCostData::self->MaxLevel) {
                role.roleI = i;
                return role;
            }
    }
    return role;
}

void Data::setFlagMonster(Enemy* enemy) {
    const int wave = ChapterMgr::self ? ChapterMgr::self->CurResucedEnemyWaveNum : 0;
    auto it = d_FlagMonster.find(wave);
    // The first enemy stored for a wave keeps its place until ClearFlagMonsterDir; later ones are
    // logged and dropped. The stored handle may have died meanwhile, hence the check before its
    // name is read.
    if (it != d_FlagMonster.end()) {
        Enemy* stored = it->second.get();
        Log::Debug("can not store into dic----", stored ? stored->gameObject().name() : std::string("null"));
        return;
    }
    d_FlagMonster.emplace(wave, Ref<Enemy>(enemy));
}

Enemy* Data::getFlagMonster(int wave) const {
    auto it = d_FlagMonster.find(wave);
    return it == d_FlagMonster.end() ? nullptr : it->second.get();
}

void Data::ClearFlagMonsterDir() {
    d_FlagMonster.clear();
}

void Data::setAllEnemyDead() {
    // Over copies: a dying enemy takes itself out of its list.
    for (auto* list : {&curGroundEnemyBionts, &curSkyEnemyBionts}) {
        const std::vector<Ref<Biont>> copy = *list;
        for (const auto& ref : copy) {
            // An entry can go null while the loop runs, because one death may take other actors
            // with it.
            Biont* b = ref.get();
            if (!b) continue;
            if (Enemy* e = b->gameObject().GetComponent<Enemy>()) e->SetReceiveAttack(kKillAll, Vector3::zero());
        }
    }
}

void Data::UpdateGamePlayRoleHp() {
    SavePlayer* tank = GetSavePlayer(RoleType::T_Tank, curPlayerI);
    SavePlayer* plane = GetSavePlayer(RoleType::T_Plane, curFollowCI);
    PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    // In the combined form both live values are copied without further checks. Otherwise a role is
    // copied only if its record is unbroken and owned and the live object has the selected index,
    // so a trial role cannot overwrite the record of another.
    if (comb && comb->BeCombinationIng()) {
        if (tank && Player::self) tank->Hp = Player::self->curHp;
        if (plane && FollowC::self) plane->Hp = FollowC::self->curHp;
    } else {
        // A broken role and a role not owned keep their records.
        if (tank && tank->Hp != 0 && tank->level > 0 && Player::self && Player::self->id == curPlayerI)
            tank->Hp = Player::self->curHp;
        if (plane && plane->Hp != 0 && plane->level > 0 && FollowC::self && FollowC::self->id == curFollowCI)
            plane->Hp = FollowC::self->curHp;
    }
    // Live hit points can end below zero; the record holds 0 for broken, which is also the lowest
    // value LoadRole accepts.
    if (tank && tank->Hp < 0) tank->Hp = 0;
    if (plane && plane->Hp < 0) plane->Hp = 0;
    SetSaveData();
}

void Data::creatnewplane(int id) {
    FollowC* old = FollowC::self;
    if (!old) return;
    GamePlayers* reg = GamePlayers::self;
    // The template is checked before the old plane is destroyed, so a bad id leaves the current
    // plane in play.
    if (!reg || id < 0 || id >= static_cast<int>(reg->followCs.size()) || !reg->followCs[id]) {
        Log::Warning("Data: no plane template ", id, " for the trial plane");
        return;
    }
    const SavePlayer* rec = GetSavePlayer(RoleType::T_Plane, id);
    const PlayerProperty* prop = GetPlayerProperty(RoleType::T_Plane, id);
    // Read while the old plane still exists; the new one is placed at the same spot.
    const Vector3 pos = old->transform().position();
    Object::Destroy(&old->gameObject());
    GameObject* go = GameObject::Instantiate(*reg->followCs[id].get(), pos, Quaternion::identity());
    FollowC* plane = go ? go->GetComponent<FollowC>() : nullptr;
    if (!plane) {
        Log::Warning("Data: plane template ", id, " has no FollowC");
        return;
    }
    FollowC::self = plane;
    if (Transform* body = plane->jishenTF.get()) {
        Vector3 p = body->localPosition();
        p.z = 0.f;
        body->SetLocalPosition(p);
    }
    plane->istryfly = true;
    plane->iswudi = true;
    // Hit points follow the record's level, so a plane not owned flies with BaseHp alone. With
    // BaseHp 100, 20 per level and level 2 this gives 140.
    plane->maxHp = prop ? prop->BaseHp + prop->HpAddWithLevel * (rec ? rec->level : 0) : 0;
    plane->curHp = plane->maxHp;
    // The previous index has to be remembered before curFollowCI is overwritten two lines below,
    // or the plane to return to would be lost.
    tryLastFollowCI = curFollowCI;
    plane->transform().SetPosition(pos);
    curFollowCI = id;
    if (GamePanel::self) GamePanel::self->GetSkillCD();
    if (beFlyModel) plane->SetState(FollowC::StateEnum::FlyShoot_Ready);
}

Routine Data::GameDelayTime(float seconds) {
    // The clock is chosen once, when the routine starts: at time scale 0 it counts real time frame
    // by frame, otherwise it waits with WaitSeconds. A later change of the time scale does not
    // switch branches.
    if (Time::timeScale() != 0.f) {
        co_await WaitSeconds{seconds};
        co_return;
    }
    const float start = Time::realtimeSinceStartup();
    while (Time::realtimeSinceStartup() - start < seconds)
        co_await NextFrame{};
}

// Asking uses up the click: the first call returns true and closes the gate, and further calls
// return false until ReopenClick opens it. Call it once per click and keep the answer.
bool Data::beCanClick() {
    if (!CanClick) return false;
    CanClick = false;
    StartRoutine(ReopenClick(Time::realtimeSinceStartup()));
    return true;
}

Routine Data::ReopenClick(float since) {
    // Polled in real time, so the debounce also runs out while the game is paused.
    while (Time::realtimeSinceStartup() - since < kClickDebounce)
        co_await NextFrame{};
    CanClick = true;
}

// Returns a pointer into the record list, or null for an index outside it. The pointer holds only
// as long as the list is not resized or reassigned, so callbacks look the record up again instead
// of capturing it.
Data::SavePlayer* Data::GetSavePlayer(RoleType roleType, int roleI) {
    auto& recs = roleType == RoleType::T_Tank ? _savePlayers : _saveFollowC;
    return roleI >= 0 && roleI < static_cast<int>(recs.size()) ? &recs[roleI] : nullptr;
}

const Data::PlayerProperty* Data::GetPlayerProperty(RoleType roleType, int roleI) const {
    const auto& props = roleType == RoleType::T_Tank ? PlayerPropertys : FollowCPropertys;
    return roleI >= 0 && roleI < static_cast<int>(props.size()) ? &props[roleI] : nullptr;
}

int Data::MaxRoleLevel() const {
    // Without the cost table there is no ceiling, so a saved level is kept instead of being cut
    // down while the table is absent.
    return RoleCostData::self ? RoleCostData::self->MaxLevel : INT_MAX;
}

// ---- saved state ----

int Data::LoadInt(const std::string& key, int def, int lo, int hi) {
    // A value of the wrong type falls back to the default, while a number outside the range moves
    // to the nearer end: stars saved as 7 with range 0 to 3 load as 3. Neither stops the load.
    GamePrefs::ReadResult how = GamePrefs::ReadResult::Missing;
    const int v = GamePrefs::GetInt(key, def, &how);
    if (how == GamePrefs::ReadResult::WrongType) {
        Log::Warning("Data: saved \"", key, "\" is not a whole number; using ", def);
        return def;
    }
    if (v < lo || v > hi) {
        const int to = v < lo ? lo : hi;
        Log::Warning("Data: saved \"", key, "\" is ", v, ", out of range ", lo, "..", hi, "; using ", to);
        return to;
    }
    return v;
}

bool Data::LoadFlag(const std::string& key, bool exactlyOne) {
    const int v = LoadInt(key, 0, INT_MIN, INT_MAX);
    // The two readings differ for odd values: a stored 2 is true in the loose form and false when
    // exactly 1 is asked for. SetSaveData writes only 0 or 1, so both agree on its output.
    return exactlyOne ? v == 1 : v != 0;
}

void Data::LoadRole(const std::string& prefix, int index, SavePlayer& rec, const PlayerProperty* prop, bool owned,
                    bool trial) {
    const std::string i = std::to_string(index);
    // The level comes first because the default hit points are computed from it: BaseHp 100 with
    // 20 per level gives a new level 1 role 120. Roles not owned default to 0 throughout.
    rec.level = LoadInt(prefix + i + "Level", owned ? 1 : 0, 0, MaxRoleLevel());
    const int hpDef = owned && prop ? prop->BaseHp + prop->HpAddWithLevel * rec.level : 0;
    rec.Hp = LoadInt(prefix + i + "Hp", hpDef, 0, INT_MAX);
    rec.MaxHp = LoadInt(prefix + i + "MaxHp", owned ? rec.Hp : 0, 0, INT_MAX);
    // Only tanks carry trial fields in the save; for planes they are neither read here nor written
    // by SetSaveData.
    if (!trial) return;
    rec.beTry = LoadInt(prefix + i + "beTry", 0, 0, INT_MAX);
    rec.beTryByVideo = LoadFlag(prefix + i + "beTryByVideo", true);
}

void Data::SetLoadData() {
    // A negative count from the editor would turn into a huge size in the resize below.
    if (ChapterMaxNum < 0) ChapterMaxNum = 0;
    _savePlayers.resize(MaxPlayer);
    _saveFollowC.resize(MaxFollowC);
    chapterStars.resize(ChapterMaxNum, 0);
    tankDebris.resize(MaxPlayer, 0);
    planeDebris.resize(MaxFollowC, 0);

    // Only index 0 is owned by default, and the property entry is used only for owned defaults, so
    // passing entry 0 for each index is enough.
    for (int i = 0; i < MaxPlayer; ++i)
        LoadRole("Player", i, _savePlayers[i], GetPlayerProperty(RoleType::T_Tank, 0), i == 0, true);
    for (int j = 0; j < MaxFollowC; ++j) {
        // The plane record is reset first, because LoadRole leaves the trial fields untouched for
        // planes and old values would survive a second load.
        _saveFollowC[j] = SavePlayer{};
        LoadRole("FollowC", j, _saveFollowC[j], GetPlayerProperty(RoleType::T_Plane, 0), j == 0, false);
    }
    for (int k = 0; k < ChapterMaxNum; ++k)
        chapterStars[k] = LoadInt(Key("chapter", k, "Stars"), 0, 0, 3);
    for (int i = 0; i < MaxPlayer; ++i)
        tankDebris[i] = LoadInt(Key("tankDebris", i), 0, 0, INT_MAX);
    for (int j = 0; j < MaxFollowC; ++j)
        planeDebris[j] = LoadInt(Key("planeDebris", j), 0, 0, INT_MAX);

    saveCoin = LoadInt("Coin", 0, 0, INT_MAX);
    saveDiamond = LoadInt("Diamond", 0, 0, INT_MAX);
    // Progress stops one short of the last chapter: the chapter map opens the one after it.
    savePassChapterI = LoadInt("savePassChapterI", -1, -1, std::max(-1, ChapterMaxNum - 2));
    // Applied after the load so that the switch wins over the saved progress: chapter 5 gives 3,
    // the same minus two that ApplyChapterUnlock uses.
    if (InitSet::self && InitSet::self->setChapter) savePassChapterI = InitSet::self->setChapterI - 2;

    // With no chapters the upper bound would be -1, below the lower one; the max keeps the range
    // at 0 to 0.
    selectChapterI = LoadInt("selectChapterI", 0, 0, std::max(0, ChapterMaxNum - 1));
    curPlayerI = LoadInt("curPlayerI", 0, 0, MaxPlayer - 1);
    curFollowCI = LoadInt("curFollowCI", 0, 0, MaxFollowC - 1);

    saveVip1 = LoadFlag("saveVip1", false);
    saveVip2 = LoadFlag("saveVip2", false);
    saveVip3 = LoadFlag("saveVip3", false);
    saveBuyGiftVSTLW = LoadFlag("saveBuyGiftVSTLW", false);
    saveBuyGiftXYW_2 = LoadFlag("saveBuyGiftXYW_2", false);
    saveBuyGiftXZY_12 = LoadFlag("saveBuyGiftXZY_12", false);
    saveBuyGiftXLW_12 = LoadFlag("saveBuyGiftXLW_12", false);
    saveBuyGiftWDX_30 = LoadFlag("saveBuyGiftWDX_30", false);
    saveBuyGiftCJX_30 = LoadFlag("saveBuyGiftCJX_30", false);
    saveBuyGiftYSQ_20 = LoadFlag("saveBuyGiftYSQ_20", false);
    saveBuyGift_001 = LoadFlag("saveBuyGift_001", false);
    PanelGiftSpecialGold::saveGiftSpecialGold = LoadFlag("saveGiftSpecialGold", false);

    PanelSevenLogin::getSevelLoginData();
    PanelOnlineReward::getOnlineRewardData();

    saveDayPayRmbNum = LoadInt("DayPayRmbNum", 0, 0, INT_MAX);
    saveAllPayRmbNum = LoadInt("AllPayRmbNum", 0, 0, INT_MAX);
    saveLastPayDayOfYear = LoadInt("saveLastPayDayOfYear", 0, 0, 366);
    beGiftYSQPayment = LoadFlag("beGiftYSQPayment", true);
    saveGiftYSQPassChapter = LoadInt("saveGiftYSQPassChapter", 0, 0, INT_MAX);
    saveGetGiftYSQFree = LoadInt("saveGetGiftYSQFree", 0, 0, INT_MAX);

    TeachMgr::GetTeachItemTimes();

    beLogin360 = LoadFlag("beLogin360", true);
    beLoginAniZhi = LoadFlag("beLoginAniZhi", true);

    StoryDialogMgr::GetDialogFlag();
    PanelBuyMonth::SetReadData();
}

void Data::SetSaveData() {
    // Writes the whole state each time under the keys that SetLoadData reads; a new saved field
    // needs a line in both. The loops follow the current list sizes, so a list that has not been
    // filled writes nothing.
    for (int i = 0; i < static_cast<int>(_savePlayers.size()); ++i) {
        const SavePlayer& r = _savePlayers[i];
        GamePrefs::SetInt(Key("Player", i, "Level"), r.level);
        GamePrefs::SetInt(Key("Player", i, "Hp"), r.Hp);
        GamePrefs::SetInt(Key("Player", i, "MaxHp"), r.MaxHp);
        GamePrefs::SetInt(Key("Player", i, "beTry"), r.beTry);
        GamePrefs::SetInt(Key("Player", i, "beTryByVideo"), r.beTryByVideo ? 1 : 0);
    }
    for (int j = 0; j < static_cast<int>(_saveFollowC.size()); ++j) {
        const SavePlayer& r = _saveFollowC[j];
        GamePrefs::SetInt(Key("FollowC", j, "Level"), r.level);
        GamePrefs::SetInt(Key("FollowC", j, "Hp"), r.Hp);
        GamePrefs::SetInt(Key("FollowC", j, "MaxHp"), r.MaxHp);
    }
    for (int k = 0; k < static_cast<int>(chapterStars.size()); ++k)
        GamePrefs::SetInt(Key("chapter", k, "Stars"), chapterStars[k]);
    for (int i = 0; i < static_cast<int>(tankDebris.size()); ++i)
        GamePrefs::SetInt(Key("tankDebris", i), tankDebris[i]);
    for (int j = 0; j < static_cast<int>(planeDebris.size()); ++j)
        GamePrefs::SetInt(Key("planeDebris", j), planeDebris[j]);

    GamePrefs::SetInt("Coin", saveCoin);
    GamePrefs::SetInt("Diamond", saveDiamond);
    GamePrefs::SetInt("savePassChapterI", savePassChapterI);
    GamePrefs::SetInt("selectChapterI", selectChapterI);
    GamePrefs::SetInt("curPlayerI", curPlayerI);
    GamePrefs::SetInt("curFollowCI", curFollowCI);

    GamePrefs::SetInt("saveVip1", saveVip1 ? 1 : 0);
    GamePrefs::SetInt("saveVip2", saveVip2 ? 1 : 0);
    GamePrefs::SetInt("saveVip3", saveVip3 ? 1 : 0);
    GamePrefs::SetInt("saveBuyGiftVSTLW", saveBuyGiftVSTLW ? 1 : 0);
    GamePrefs::SetInt("saveBuyGiftXYW_2", saveBuyGiftXYW_2 ? 1 : 0);
    GamePrefs::SetInt("saveBuyGiftXZY_12", saveBuyGiftXZY_12 ? 1 : 0);
    GamePrefs::SetInt("saveBuyGiftXLW_12", saveBuyGiftXLW_12 ? 1 : 0);
    GamePrefs::SetInt("saveBuyGiftWDX_30", saveBuyGiftWDX_30 ? 1 : 0);
    GamePrefs::SetInt("saveBuyGiftCJX_30", saveBuyGiftCJX_30 ? 1 : 0);
    GamePrefs::SetInt("saveBuyGiftYSQ_20", saveBuyGiftYSQ_20 ? 1 : 0);
    GamePrefs::SetInt("saveBuyGift_001", saveBuyGift_001 ? 1 : 0);

    PanelSevenLogin::saveSevenLoginData();

    GamePrefs::SetInt("saveLastPayDayOfYear", saveLastPayDayOfYear);
    GamePrefs::SetInt("DayPayRmbNum", saveDayPayRmbNum);
    GamePrefs::SetInt("AllPayRmbNum", saveAllPayRmbNum);
    GamePrefs::SetInt("beGiftYSQPayment", beGiftYSQPayment ? 1 : 0);
    GamePrefs::SetInt("saveGiftYSQPassChapter", saveGiftYSQPassChapter);
    GamePrefs::SetInt("saveGetGiftYSQFree", saveGetGiftYSQFree);

    TeachMgr::SaveTeachItemTimes();

    GamePrefs::SetInt("beLogin360", beLogin360 ? 1 : 0);
    GamePrefs::SetInt("beLoginAniZhi", beLoginAniZhi ? 1 : 0);

    StoryDialogMgr::SaveDialogFlag();
    PanelBuyMonth::SetSaveData();

    // A failed write is only logged. The callers go on, and the values in memory remain the
    // current ones.
    if (!GamePrefs::Save()) Log::Warning("Data: the game state is not saved yet; it stays pending for the next save");
}

// ---- balances, items and role purchases ----

void Data::upateGameSaveData(LogmentItemEnum id, int num) {
    // A positive num adds and a negative one takes. Balances stop at 0, so whoever spends has to
    // ask costMenoyEnough first, or a short balance is emptied without an error. The fragment
    // lists get their size in SetLoadData, which must have run before.
    switch (id) {
    case LogmentItemEnum::Item_Diamond:
        saveDiamond = std::max(0, SafeAdd(saveDiamond, num));
        break;
    case LogmentItemEnum::Item_Coins:
        saveCoin = std::max(0, SafeAdd(saveCoin, num));
        break;
    case LogmentItemEnum::Item_SP_RoleT_3:
        tankDebris[2] = AddFloored(tankDebris[2], num, "tank fragments");
        break;
    case LogmentItemEnum::Item_SP_RoleT_4:
        tankDebris[3] = AddFloored(tankDebris[3], num, "tank fragments");
        break;
    case LogmentItemEnum::Item_SP_RoleP_3:
        planeDebris[2] = AddFloored(planeDebris[2], num, "plane fragments");
        break;
    case LogmentItemEnum::Item_SP_RoleP_4:
        planeDebris[3] = AddFloored(planeDebris[3], num, "plane fragments");
        break;
    case LogmentItemEnum::Item_Prop_Flower:
    case LogmentItemEnum::Item_Ticket_Normal:
    case LogmentItemEnum::Item_Ticket_Special:
    case LogmentItemEnum::Item_Ticket_Grand: {
        ItemManager* items = ItemManager::GetInstance;
        Item* item = items ? items->GetItem(static_cast<int>(id)) : nullptr;
        if (!item) {
            Log::Warning("Data: item ", static_cast<int>(id), " is not in the catalogue; ", num, " not added");
            break;
        }
        const int held = item->Count;
        // AddItem is given a change, not a total, so the held count is subtracted again: 3 held
        // and -5 asked give a total of 0 and a change of -3.
        items->AddItem(static_cast<int>(id), AddFloored(held, num, "items") - held);
        break;
    }
    // Ids without a case, Item_Heart among them, change no balance, yet the save and the redraw
    // below still run.
    default:
        break;
    }
    SetSaveData();
    if (Shown<PanelSelectPlane>())
        if (PlaneBtnContrl* bar = PanelSelectPlane::self->planeBtnContrl.get()) bar->showBtn(false);
    if (Shown<PanelSelectTank>())
        if (TanksBtnCntrl* bar = PanelSelectTank::self->tanksBtnContrl.get()) bar->showBtn(false);
}

void Data::upateGameSaveData(Kind kind, int num) {
    // Kinds without an id of their own become coins in the mapping. RMB is one of them, which is
    // why the purchase methods branch off for it before they get here.
    upateGameSaveData(Constant::GetItem_ItemEnum(kind), num);
}

// Answers from the balances alone and changes nothing. RMB is never enough, as real money is not
// held here and has to go through Payment; tickets are counted in the catalogue, with a missing
// item as 0; kinds without a case pass.
bool Data::costMenoyEnough(Kind kind, int amount) const {
    switch (kind) {
    case Kind::Coins:
        return saveCoin >= amount;
    case Kind::Diamonds:
        return saveDiamond >= amount;
    case Kind::RMB:
        return false;
    case Kind::抽奖券_普通:
    case Kind::抽奖券_特殊:
    case Kind::抽奖券_大抽奖: {
        ItemManager* items = ItemManager::GetInstance;
        const Item* item = items ? items->GetItem(static_cast<int>(Constant::GetItem_ItemEnum(kind))) : nullptr;
        return (item ? item->Count : 0) >= amount;
    }
    default:
        return true;
    }
}

bool Data::costMenoyEnough(LogmentItemEnum id, int amount) const {
    // Ids that have no kind of their own are compared with the coin balance, since the mapping
    // falls back to Coins.
    return costMenoyEnough(Constant::GetItem_T_ItemType(id), amount);
}

void Data::UpRoleLv(RoleType roleType, int roleI, int lv) {
    SavePlayer* rec = GetSavePlayer(roleType, roleI);
    if (!rec) {
        Log::Warning("Data: no role ", roleI, " of type ", static_cast<int>(roleType), " to level up");
        return;
    }
    const PlayerProperty* prop = GetPlayerProperty(roleType, roleI);
    // lv is a step, not a target, and the result is held between 0 and the maximum. Level 3 plus a
    // step of 10 with a maximum of 10 gives 10, which lets maxLVGameRoleBuy pass the maximum
    // itself.
    rec->level = std::clamp(SafeAdd(rec->level, lv), 0, MaxRoleLevel());
    // Once the role is levelled, its trial by video is over.
    rec->beTryByVideo = false;
    const int oldMaxHp = rec->MaxHp;
    rec->MaxHp = prop ? prop->BaseHp + prop->HpAddWithLevel * rec->level : 0;
    if (rec->level == 1) {
        rec->Hp = rec->MaxHp;
    } else {
        // Damage already taken is kept: with 50 of 140 and a new maximum of 160, the role has 70.
        // Reaching level 1 fills the hit points completely instead, as the role is new.
        rec->Hp = std::max(0, rec->Hp + rec->MaxHp - oldMaxHp);
        if (UiMgr::self)
            if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowRoleUpLvAni();
    }
    RedrawRoleScreens();
    SetSaveData();
}

// Only panels that are open are touched, and each inner control is checked as well. Call it after
// the record has changed, since the controls are refreshed at once.
void Data::RedrawRoleScreens() {
    if (Shown<PanelSelectTank>())
        if (auto* bar = PanelSelectTank::self->tanksBtnContrl.get()) bar->showBtn(false);
    if (Shown<PanelTankUpdate>())
        if (auto* bar = PanelTankUpdate::self->tanksBtnCntrl.get()) bar->showBtn(true);
    if (Shown<PanelSelectPlane>())
        if (auto* bar = PanelSelectPlane::self->planeBtnContrl.get()) bar->showBtn(false);
    if (Shown<PanelPlaneUpdate>())
        if (auto* bar = PanelPlaneUpdate::self->planeBtnContrl.get()) bar->showBtn(true);
    if (Shown<PanelUpdate>()) PanelUpdate::self->showDetials();
    if (Shown<PanelGameSuccess>())
        if (auto* b = PanelGameSuccess::self->settleBtnContrl.get()) b->updateBtn();
    if (Shown<PanelGameFail>())
        if (auto* b = PanelGameFail::self->settleBtnContrl.get()) b->updateBtn();
    if (Shown<PanelBattleSettle>())
        if (auto* b = PanelBattleSettle::self->settleBtnContrl.get()) b->updateBtn();
    if (Shown<PanelGameShop>()) PanelGameShop::self->ShowGiftScrollView();
}

void Data::PayAndUnlock(RoleType roleType, int roleI, Kind costType, int costNum,
                        const std::function<void()>& success) {
    // The price is taken before the role is granted, and each of the two steps saves. The caller
    // must have checked the balance, because the take would otherwise stop at 0 and still unlock
    // the role.
    upateGameSaveData(costType, -costNum);
    UpRoleLv(roleType, roleI, 1);
    SendConsume(LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::Buy), costType, costNum,
                ItemTypeEnum::Item_Buy, 1);
    if (success) success();
}

void Data::unLockGameRoleBuy(RoleType roleType, int roleI, std::function<void()> successAction, std::function<void()>) {
    RoleCostData* table = RoleCostData::self;
    const auto* costs = table ? (roleType == RoleType::T_Tank ? &table->buyTankCost : &table->buyPlaneCost) : nullptr;
    // The index has to fit both the cost table and the record list, whose lengths are set
    // independently.
    if (!costs || roleI < 0 || roleI >= static_cast<int>(costs->size()) || !GetSavePlayer(roleType, roleI)) {
        Log::Warning("Data: no buy cost for role ", roleI, " of type ", static_cast<int>(roleType));
        return;
    }
    // Copied, not referenced, because the callbacks below keep the cost beyond this call.
    const CostDatas cost = (*costs)[roleI].buyRoleCost;
    if (cost.costType == Kind::RMB) {
        const bool bwc = TarvicManager::self && TarvicManager::self->beGetBWC;
        const bool testGift = InitSet::self && InitSet::self->beTestGiftInShop;
        // Payment starts directly when neither switch is on, or when the trial panel is already
        // showing, so that a purchase made from that panel does not open it again.
        if ((!bwc && !testGift) || PanelTryUseRole::bePanelActive()) {
            Payment::SetBuy(cost.SdkId, [roleType, roleI, sdk = cost.SdkId, successAction] {
                // The payment may report back after this object is gone, so the callback goes
                // through self and grants nothing without it.
                if (!Data::self) return;
                Data::self->UpRoleLv(roleType, roleI, 1);
                if (successAction) successAction();
                SendCharge(ChargeLog(sdk, 1));
            });
        } else {
            PanelTryUseRole::OpenPanel(
                roleType, roleI, true, false,
                [successAction] {
                    if (successAction) successAction();
                },
                false);
        }
        return;
    }
    if (!costMenoyEnough(cost.costType, cost.costNum)) {
        const int prompt = PromptKind(cost.costType);
        PanelRMBTips::OpenPanel(
            prompt, LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::Buy),
            [prompt, roleType, roleI, cost, successAction] {
                // The pack is credited first and the balance then tested again. For a price of 500
                // with 100 held, a pack of 300 leaves 400, so the prompt comes back; another one
                // brings 700 and the unlock goes through.
                PaymentData::BuyPaymentItem(prompt, 1);
                Data* d = Data::self;
                if (!d) return;
                // A pack smaller than the shortfall pays nothing yet: the purchase asks again.
                if (d->costMenoyEnough(cost.costType, cost.costNum))
                    d->PayAndUnlock(roleType, roleI, cost.costType, cost.costNum, successAction);
                else
                    d->unLockGameRoleBuy(roleType, roleI, successAction, {});
            },
            [] {});
        return;
    }
    PayAndUnlock(roleType, roleI, cost.costType, cost.costNum, successAction);
}

void Data::upLVGameRoleBuy(RoleType roleType, int roleI, bool beFree, std::function<void()> successAction,
                           std::function<void()>) {
    SavePlayer* rec = GetSavePlayer(roleType, roleI);
    if (!rec || !RoleCostData::self) {
        Log::Warning("Data: no level-up cost for role ", roleI, " of type ", static_cast<int>(roleType));
        return;
    }
    // The cost depends on the level before the raise, so it must be read ahead of UpRoleLv. The
    // copy also stays valid for the payment callback.
    const CostDatas cost = RoleCostData::self->GetRoleUpLVCost(rec->level);
    const LogmentItemEnum logId = LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::UpLv);
    if (cost.costType == Kind::RMB) {
        Payment::SetBuy(cost.SdkId, [roleType, roleI, sdk = cost.SdkId, successAction] {
            Data* d = Data::self;
            if (!d) return;
            d->UpRoleLv(roleType, roleI, 1);
            if (successAction) successAction();
            // The record is fetched again after the raise, so the charge is logged with the new
            // level.
            const SavePlayer* r = d->GetSavePlayer(roleType, roleI);
            SendCharge(ChargeLog(sdk, r ? r->level : 0));
        });
        return;
    }
    if (beFree || costMenoyEnough(cost.costType, cost.costNum)) {
        if (!beFree) upateGameSaveData(cost.costType, -cost.costNum);
        UpRoleLv(roleType, roleI, 1);
        if (successAction) successAction();
        SendConsume(logId, cost.costType, cost.costNum, ItemTypeEnum::Item_UpRole, rec->level);
        return;
    }
    const int prompt = PromptKind(cost.costType);
    // Here the callback only buys the pack and does not repeat the level-up, unlike
    // unLockGameRoleBuy; the player has to ask for the level again.
    PanelRMBTips::OpenPanel(
        prompt, logId, [prompt] { PaymentData::BuyPaymentItem(prompt, 1); }, [] {});
}

void Data::maxLVGameRoleBuy(RoleType roleType, int roleI, std::function<void()> successAction, std::function<void()>) {
    if (!GetSavePlayer(roleType, roleI) || !RoleCostData::self) {
        Log::Warning("Data: no maximum-level cost for role ", roleI, " of type ", static_cast<int>(roleType));
        return;
    }
    const CostDatas cost = RoleCostData::self->maxLevelCost;
    const int maxLevel = RoleCostData::self->MaxLevel;
    const LogmentItemEnum logId = LogmentMgr::GetRoleEnumType(roleType, roleI, LogmentMgr::RoleLogmentType::MaxLv);
    if (cost.costType == Kind::RMB) {
        // One callback serves both routes below, so direct payment and the gift panel grant and
        // log the same thing.
        auto onPaid = [roleType, roleI, maxLevel, logId, sdk = cost.SdkId, successAction] {
            if (!Data::self) return;
            Data::self->UpRoleLv(roleType, roleI, maxLevel);
            if (successAction) successAction();
            SendCharge(ChargeLog(sdk, 1, logId));
        };
        const bool bwc = TarvicManager::self && TarvicManager::self->beGetBWC;
        // The gift panel is opened only if the switch is on and the panel is not yet showing; a
        // purchase started from the panel itself goes straight to payment.
        if (!bwc || PanelGiftNoNormal::bePanelActive())
            Payment::SetBuy(cost.SdkId, onPaid);
        else
            PanelGiftNoNormal::OpenPanel(10, roleType, roleI, onPaid);
        return;
    }
    if (costMenoyEnough(cost.costType, cost.costNum)) {
        upateGameSaveData(cost.costType, -cost.costNum);
        // The maximum is passed as a step and UpRoleLv clamps the sum, so the role ends at the
        // maximum from any level.
        UpRoleLv(roleType, roleI, maxLevel);
        if (successAction) successAction();
        SendConsume(logId, cost.costType, cost.costNum, ItemTypeEnum::Item_UpRole, maxLevel);
        return;
    }
    const int prompt = PromptKind(cost.costType);
    PanelRMBTips::OpenPanel(
        prompt, logId, [prompt] { PaymentData::BuyPaymentItem(prompt, 1); }, [] {});
}

// Turns one reward entry into its effect and returns the text to show, which is empty when nothing
// was granted or there is nothing to say. The fields kind 1, id 2 and count 500 add 500 coins and
// return 金币X500; kind 3 goes to the chapter unlock instead.
std::string Data::ShowKeyAchieve(const std::vector<std::string>& data) {
    if (data.size() < 3) {
        Log::Warning("Data: server reward entry has ", data.size(), " fields, not kind, id and count; skipped");
        return {};
    }
    int v[3] = {0, 0, 0};
    // All three fields are parsed before anything is applied, so a damaged entry changes nothing.
    for (int i = 0; i < 3; ++i)
        if (!ParseWhole(data[i], v[i])) {
            Log::Warning("Data: server reward entry field \"", data[i], "\" is not a whole number; skipped");
            return {};
        }
    if (data.size() > 3)
        Log::Warning("Data: server reward entry has ", data.size(), " fields; the extra ones are ignored");
    const int kind = v[0], id = v[1], count = v[2];
    if (kind == 3) return ApplyChapterUnlock(id, count);
    std::string text = GrantReward(id, count);
    // Saved here because several cases of GrantReward, such as coins and diamonds, only change the
    // field in memory.
    SetSaveData();
    return text;
}

std::string Data::ApplyChapterUnlock(int id, int count) {
    // Progress never goes past the point where every chapter is open.
    const int cap = std::max(-1, ChapterMaxNum - 2);
    if (id == -1) {
        savePassChapterI = cap;
        SetSaveData();
        return "解锁全关卡";
    }
    if (id != 1) {
        Log::Warning("Data: chapter unlock with id ", id, " is not known; nothing unlocked");
        return {};
    }
    // Progress is stored two below the chapter number: a count of 5 gives 3. With 10 chapters the
    // cap is 8, so a count of 12 is held at 8 and the text names chapter 10.
    int target = SafeAdd(count, -2);
    if (target > cap) {
        Log::Warning("Data: chapter unlock to ", count, " is past the last chapter ", ChapterMaxNum, "; held at ",
                     ChapterMaxNum);
        target = cap;
    }
    // An unlock never takes progress back; a player who is already further keeps what he has, and
    // the text is still returned.
    if (savePassChapterI < target) savePassChapterI = target;
    SetSaveData();
    return "解锁到第" + std::to_string(std::min(count, ChapterMaxNum)) + "关";
}

std::string Data::GrantReward(int id, int count) {
    const std::string n = std::to_string(count);
    const Constant* names = Constant::self;
    auto unlock = [this](RoleType type, int index, std::string name) -> std::string {
        SavePlayer* rec = GetSavePlayer(type, index);
        // A role already owned is left as it is, with no extra level and an empty text.
        if (!rec || rec->level > 0) return {};
        UpRoleLv(type, index, 1);
        return name;
    };
    auto tankName = [names](int i) { return names ? names->TankName(i) : std::string(); };
    auto planeName = [names](int i) { return names ? names->PlaneName(i) : std::string(); };
    switch (id) {
    case 1:
        // A negative count takes from the balance and stops at 0 with a warning; the text still
        // shows the count as it was sent.
        saveDiamond = AddFloored(saveDiamond, count, "diamonds");
        return "钻石X" + n;
    case 2:
        saveCoin = AddFloored(saveCoin, count, "coins");
        return "金币X" + n;
    case 3:
        // The privilege is granted once: a repeated reward does not run BuyVip again and returns
        // no text.
        if (saveVip1) return {};
        PanelVip::BuyVip(0);
        return "黄金特权";
    case 4:
        if (saveVip2) return {};
        PanelVip::BuyVip(1);
        return "钻石特权";
    case 83:
        if (saveVip3) return {};
        PanelVip::BuyVip(2);
        return "至尊特权";
    case 5:
        PanelGiftRole1CJ::BuyBack();
        return "超级Brannoc合体礼包";
    case 6:
        PanelGiftRole2WD::BuyBack();
        return "无敌Tumbry变身礼包";
    case 9:
        PanelGiftVSTLW::BuyBack();
        return "Vostrel的生日礼物";
    case 85:
        PanelGiftRole2ZY_001::BuyBack();
        return "Tumbry的支援礼包";
    case 141:
        PanelGiftSpecialGold::BuyBack();
        return "黄金荣耀降临礼包";
    case 25:
        PanelGiftYSQ::BuyBack();
        return "红包礼包";
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        // These ids run in step with the tank index, so 11 is tank 0 and 13 is tank 2. Tanks 5 and
        // 6 lie outside the run and have cases of their own.
        return unlock(RoleType::T_Tank, id - 11, tankName(id - 11));
    case 78:
        return unlock(RoleType::T_Tank, 5, tankName(5));
    case 120:
        return unlock(RoleType::T_Tank, 6, tankName(6));
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
        // The same scheme for planes from 16 on: 18 is plane 2, and plane 5 has a separate id.
        return unlock(RoleType::T_Plane, id - 16, planeName(id - 16));
    case 130:
        return unlock(RoleType::T_Plane, 5, planeName(5));
    case 33: {
        EnargyMgr* energy = EnargyMgr::self;
        if (!energy) {
            Log::Warning("Data: no energy manager; ", count, " energy not granted");
            return {};
        }
        // AddEnargy is given the change that is left after the floor: with 4 held and -10 sent,
        // the total is 0 and the change -4.
        energy->AddEnargy(AddFloored(energy->curEnargy, count, "energy") - energy->curEnargy);
        return "体力X" + n;
    }
    case 86:
    case 87:
    case 88:
    case 89:
        // The fragment grant floors and saves.
        upateGameSaveData(static_cast<LogmentItemEnum>(id), count);
        return {};
    case 100:
    case 101:
    case 102:
    case 103:
    case 104:
    case 140:
    case 142:
    case 143:
    case 144: {
        ItemManager* items = ItemManager::GetInstance;
        Item* item = items ? items->GetItem(id) : nullptr;
        if (!item) {
            Log::Warning("Data: item ", id, " is not in the catalogue; ", count, " not granted");
            return {};
        }
        // As with energy, only the change after the floor is passed on; 2 held and -5 sent give
        // -2. The empty text does not mean that nothing was granted.
        items->AddItem(id, AddFloored(item->Count, count, "items") - item->Count);
        return {};
    }
    default:
        return {};
    }
}

std::string Data::GetPlayerHasItems(bool belevel) const {
    // Builds a comma-separated list of id and count, with a third part for the level if asked. 50
    // diamonds and 900 coins start it as 1_50,2_900 or, with levels, 1_50_1,2_900_1. Diamonds,
    // coins, privileges, items and energy use the ids that GrantReward takes.
    const std::string L = belevel ? "_1" : "";
    std::string out = "1_" + std::to_string(saveDiamond) + L + ",2_" + std::to_string(saveCoin) + L;
    auto roles = [&](RoleType type, const std::vector<SavePlayer>& recs) {
        for (int i = 0; i < static_cast<int>(recs.size()); ++i) {
            // Roles not owned are left out altogether, whereas the items further down are listed
            // even with a count of 0.
            if (recs[i].level <= 0) continue;
            out += "," +
                   std::to_string(
                       static_cast<int>(LogmentMgr::GetRoleEnumType(type, i, LogmentMgr::RoleLogmentType::Buy))) +
                   "_1";
            // Only roles have a real level; the other entries carry a fixed 1 in that place to
            // keep the three-part form.
            if (belevel) out += "_" + std::to_string(recs[i].level);
        }
    };
    roles(RoleType::T_Tank, _savePlayers);
    roles(RoleType::T_Plane, _saveFollowC);
    if (saveVip1) out += ",3_1" + L;
    if (saveVip2) out += ",4_1" + L;
    if (saveVip3) out += ",83_1" + L;
    ItemManager* items = ItemManager::GetInstance;
    for (int id : {100, 101, 102, 103, 104, 140}) {
        const Item* item = items ? items->GetItem(id) : nullptr;
        out += "," + std::to_string(id) + "_" + std::to_string(item ? item->Count : 0) + L;
    }
    out += ",33_" + std::to_string(EnargyMgr::self ? EnargyMgr::self->curEnargy : 0) + L;
    return out;
}

void Data::Register(TypeBuilder<Data>& t) {
    // Only values set in the editor are named here. Balances, records and flags are left out, as
    // they come from SetLoadData.
    t.field("ChapterMaxNum", &Data::ChapterMaxNum)
        .field("PlayerPropertys", &Data::PlayerPropertys)
        .field("FollowCPropertys", &Data::FollowCPropertys)
        .field("PlayerShieldEffect", &Data::PlayerShieldEffect)
        .field("PlaneShieldEffect", &Data::PlaneShieldEffect)
        .field("playerShieldCardTime", &Data::playerShieldCardTime)
        .order(-800);
}
