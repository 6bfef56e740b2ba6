/*
 * Tests the central Data object together with Constant and InitSet, which supply its lookup tables
 * and start switches. Most tests set fields on the fixture's objects directly, make one call and
 * read back the records, the live objects or the log. Live actors and screens are found through
 * their static self pointers, so creating one is enough to bring it into play. The last two tests
 * skip the fixture: one needs InitSet alone, the other the shipped boot scene.
 */
#include "tests/game/core/GameStateFixture.h"

#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Constant.h"
#include "game/core/GamePlayers.h"
#include "game/enemies/Enemy.h"
#include "game/level/ChapterMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/GamePanel.h"

#include <memory>
#include <vector>

using eng::PlayerPrefs;

namespace {

class GameStateTest : public GameStateFixture {};

// Runs one game-delay wait as a panel animation would.
class DelayUser : public eng::Behaviour {
public:
    bool done = false;
    // Has to be started with StartRoutine; done turns true only once the awaited delay has ended.
    eng::Routine Wait(float seconds) {
        co_await Data::self->GameDelayTime(seconds);
        done = true;
    }
};

} // namespace

// Every third index (2, 5, 8) suggests a plane, the others a tank.
TEST_F(GameStateTest, SuggestedRoleOfAResultScreen) {
    data->curPlayerI = 1;
    data->curFollowCI = 2;
    for (int index : {0, 1, 3, 4})
        EXPECT_EQ(data->getSettlePushRole(index).roleType, RoleType::T_Tank) << index;
    for (int index : {2, 5, 8})
        EXPECT_EQ(data->getSettlePushRole(index).roleType, RoleType::T_Plane) << index;
    // Switch off: the role in use.
    EXPECT_EQ(data->getSettlePushRole(0).roleI, 1);
    EXPECT_EQ(data->getSettlePushRole(2).roleI, 2);

    // With the switch on, a fresh store suggests the last role: 6 of the seven tanks, 5 of the six
    // planes.
    tarvic->bePopRole = true;
    EXPECT_EQ(data->getSettlePushRole(0).roleI, 6);
    EXPECT_EQ(data->getSettlePushRole(2).roleI, 5);
    for (auto& r : data->_savePlayers)
        r.level = kMaxLevel;
    // Tank 4 is now the only one below the top level of 10, so it is suggested. Once it is maxed
    // too, the answer falls back to the tank in use, 1.
    data->_savePlayers[4].level = 3;
    EXPECT_EQ(data->getSettlePushRole(0).roleI, 4);
    data->_savePlayers[4].level = kMaxLevel;
    EXPECT_EQ(data->getSettlePushRole(0).roleI, 1);
}

// A level above 0 means owned. A fresh store owns tank 0, hence 0 for both; with tanks 2 and 5
// owned the answers are 2 and 5. With nothing owned both calls still return 0, so 0 alone does not
// prove that role 0 is owned.
TEST_F(GameStateTest, LowestAndHighestOwnedRole) {
    EXPECT_EQ(data->GetRoleILock(RoleType::T_Tank), 0);
    EXPECT_EQ(data->GetBestRole(RoleType::T_Tank), 0);
    data->_savePlayers[0].level = 0;
    data->_savePlayers[2].level = 1;
    data->_savePlayers[5].level = 3;
    EXPECT_EQ(data->GetRoleILock(RoleType::T_Tank), 2);
    EXPECT_EQ(data->GetBestRole(RoleType::T_Tank), 5);
    for (auto& r : data->_saveFollowC)
        r.level = 0;
    EXPECT_EQ(data->GetRoleILock(RoleType::T_Plane), 0);
    EXPECT_EQ(data->GetBestRole(RoleType::T_Plane), 0);
}

// The monster is stored under the wave number that ChapterMgr holds at the time of the call. The
// first one for a wave stays, and the warning names that one, flag1, not the refused flag2.
TEST_F(GameStateTest, OneFlagMonsterPerWave) {
    auto* chapters = w.Create("ChapterMgr")->AddComponent<ChapterMgr>();
    auto* first = w.Create("flag1")->AddComponent<Enemy>();
    auto* second = w.Create("flag2")->AddComponent<Enemy>();
    chapters->CurResucedEnemyWaveNum = 3;
    data->setFlagMonster(first);
    data->setFlagMonster(second);
    EXPECT_EQ(data->getFlagMonster(3), first);
    EXPECT_TRUE(w.log().Contains("can not store into dic----flag1"));
    EXPECT_EQ(data->getFlagMonster(4), nullptr);
    chapters->CurResucedEnemyWaveNum = 4;
    data->setFlagMonster(second);
    EXPECT_EQ(data->getFlagMonster(4), second);
    data->ClearFlagMonsterDir();
    EXPECT_EQ(data->getFlagMonster(3), nullptr);
}

// Dying enemies leave the live lists, so a walk over the lists themselves would have elements
// removed under it. Three enemies go on the ground list and two on the sky list to cover both.
TEST_F(GameStateTest, KillAllWalksCopiesOfTheLiveLists) {
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 5; ++i) {
        auto* e = w.Create("enemy" + std::to_string(i))->AddComponent<Enemy>();
        // HP from 1000 to 5000 shows that the kill does not hang on one fixed amount of damage.
        e->curHp = e->maxHp = 1000 * (i + 1);
        enemies.push_back(e);
        (i < 3 ? data->curGroundEnemyBionts : data->curSkyEnemyBionts).push_back(eng::Ref<Biont>(e));
    }
    // An actor that is not an enemy (a path mover) is left alone.
    auto* mover = w.Create("mover")->AddComponent<Biont>();
    data->curGroundEnemyBionts.push_back(eng::Ref<Biont>(mover));
    data->setAllEnemyDead();
    for (auto* e : enemies)
        EXPECT_TRUE(e->isDead) << e->gameObject().name();
    ASSERT_EQ(data->curGroundEnemyBionts.size(), 1u);
    EXPECT_EQ(data->curGroundEnemyBionts[0].get(), mover);
    EXPECT_TRUE(data->curSkyEnemyBionts.empty());
}

// Follows one tank and one plane record through the write-back rules; each step builds on the
// values left by the one before.
TEST_F(GameStateTest, LiveDurabilityIsWrittenBack) {
    auto* tank = w.Create("tank")->AddComponent<Player>();
    auto* plane = w.Create("plane")->AddComponent<FollowC>();
    auto& tankRec = data->_savePlayers[0];
    auto& planeRec = data->_saveFollowC[0];

    // HP below zero is stored as 0.
    tank->curHp = -20;
    plane->curHp = 30;
    data->UpdateGamePlayRoleHp();
    EXPECT_EQ(tankRec.Hp, 0);
    EXPECT_EQ(planeRec.Hp, 30);
    EXPECT_EQ(PlayerPrefs::GetInt("Player0Hp"), 0);

    // A broken tank stays broken even though the revived one has HP.
    tank->curHp = 100;
    data->UpdateGamePlayRoleHp();
    EXPECT_EQ(tankRec.Hp, 0);

    // The live plane is not the current plane's record.
    plane->id = 3;
    // The live plane now has id 3 while the current plane is still 0, so its 10 HP is not written
    // and the record keeps 30.
    plane->curHp = 10;
    data->UpdateGamePlayRoleHp();
    EXPECT_EQ(planeRec.Hp, 30);

    // The combined form writes both, broken or not.
    w.Create("comb")->AddComponent<PlayerCombinationMgr>()->beCombinationIng = true;
    // Both earlier guards are passed over: the tank's 100 replaces a stored 0, and the plane's 10
    // is written despite its id of 3.
    data->UpdateGamePlayRoleHp();
    EXPECT_EQ(tankRec.Hp, 100);
    EXPECT_EQ(planeRec.Hp, 10);
}

TEST_F(GameStateTest, ChapterLevelByMode) {
    auto* chapters = w.Create("ChapterMgr")->AddComponent<ChapterMgr>();
    chapters->chaptersCtrl.resize(3);
    // Levels 1, 2 and 4 differ from their own indices, so returning the index by mistake would
    // show.
    for (int i : {0, 1, 2})
        chapters->chaptersCtrl[i].chapterLv = 1 << i;
    data->selectChapterI = 2;
    EXPECT_EQ(data->GetChapterLv(), 4);
    // This mode takes the level from EndLessModeMgr. Until one exists the call logs a message and
    // returns 0.
    data->curGameMode = GameMode::无尽模式;
    EXPECT_EQ(data->GetChapterLv(), 0);
    EXPECT_TRUE(w.log().Contains("mInstance is not Exist"));
    w.Create("EndLess")->AddComponent<EndLessModeMgr>()->curEnemyLevel = 9;
    EXPECT_EQ(data->GetChapterLv(), 9);
    data->curGameMode = GameMode::普通模式;
    // One past the three chapters: the result is 0, not a read outside the list.
    data->selectChapterI = 3;
    EXPECT_EQ(data->GetChapterLv(), 0);
}

TEST_F(GameStateTest, GameDelayRunsInRealTimeWhilePaused) {
    auto* user = w.Create("panel")->AddComponent<DelayUser>();
    // At scale 0 game time stands still, so a wait counted in game time would never end. The
    // checks at 0.9 s and 1.05 s bracket the one second asked for.
    eng::Time::SetTimeScale(0.f);
    user->StartRoutine(user->Wait(1.f));
    w.RunFor(0.9f);
    EXPECT_FALSE(user->done);
    w.RunFor(0.15f);
    EXPECT_TRUE(user->done);

    // Unpaused it waits game time, which a slow time scale stretches.
    eng::Time::SetTimeScale(0.5f);
    user->done = false;
    user->StartRoutine(user->Wait(1.f));
    // At half speed 1.9 s of real time is 0.95 s of game time, just short; another 0.2 s brings it
    // to 1.05 s.
    w.RunFor(1.9f);
    EXPECT_FALSE(user->done);
    w.RunFor(0.2f);
    EXPECT_TRUE(user->done);
    eng::Time::SetTimeScale(1.f);
}

// The click at 0.3 s is refused and the one at 0.6 s accepted, so a refused click does not restart
// the half second. Running it at scale 0 as well shows that the wait ignores game time.
TEST_F(GameStateTest, ClickDebounceOfHalfASecondOfRealTime) {
    for (float scale : {1.f, 0.f}) {
        eng::Time::SetTimeScale(scale);
        EXPECT_TRUE(data->beCanClick());
        w.RunFor(0.3f);
        EXPECT_FALSE(data->beCanClick());
        w.RunFor(0.3f);
        EXPECT_TRUE(data->beCanClick());
        // Lets the window of the last accepted click run out, or the first click of the next round
        // would be refused.
        w.RunFor(0.6f);
    }
    eng::Time::SetTimeScale(1.f);
}

// Swaps plane 0 for a trial of plane 3 and follows everything that has to change with it: the live
// object, its HP and state, the current index and the HUD's cooldowns.
TEST_F(GameStateTest, TrialPlaneReplacesTheLivePlane) {
    // The template's JSON names the FollowC type and these two fields, so they must be registered
    // before the plane is built from it. The ref to "body" fills jishenTF with the child's
    // transform.
    eng::TypeRegistry::Register<FollowC>("FollowC", [](eng::TypeBuilder<FollowC>& t) {
        t.field("jishenTF", &FollowC::jishenTF).field("id", &FollowC::id);
    });
    auto prefab = std::make_shared<eng::Prefab>();
    prefab->path = "Planes/Plane3";
    prefab->doc = nlohmann::json::parse(R"({"name": "Plane3", "components": [{"type": "FollowC", "id": 3,
        "jishenTF": {"ref": "body"}}], "children": [{"name": "body", "pos": [1, 2, 3]}]})");
    auto* reg = w.Create("GamePlayers")->AddComponent<GamePlayers>();
    reg->followCs.resize(6);
    // Only slot 3 gets a template; slot 4 stays empty for the last check.
    reg->followCs[3] = eng::PrefabRef(prefab);
    // The HUD opens with plane 0's cooldown, half run down.
    data->FollowCPropertys[0].SkillPropertys.resize(1);
    data->FollowCPropertys[0].SkillPropertys[0].SkillCD = 2.f;
    data->FollowCPropertys[3].SkillPropertys.resize(1);
    data->FollowCPropertys[3].SkillPropertys[0].SkillCD = 7.5f;
    // The panel takes the current plane's cooldown as it is added, so the 2 s above must be set
    // first.
    auto* hud = w.Create("GamePanel")->AddComponent<GamePanel>();
    ASSERT_EQ(hud->followCSkillCD, std::vector<float>{2.f});
    hud->followCSkillIsInCD[0] = 1.f;
    hud->followCFlyShillIsInCD[0] = 1.f;
    auto* old = w.Create("plane")->AddComponent<FollowC>();
    old->transform().SetPosition({0, 5, 12});
    data->_saveFollowC[3].level = 4;
    data->beFlyModel = true;

    data->creatnewplane(3);
    FollowC* plane = FollowC::self;
    ASSERT_NE(plane, old);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->transform().position(), eng::Vector3(0, 5, 12));
    // The template puts the body at z 3; the call flattens it to 0 and keeps x and y.
    EXPECT_EQ(plane->jishenTF->localPosition(), eng::Vector3(1, 2, 0));
    EXPECT_TRUE(plane->istryfly);
    EXPECT_TRUE(plane->iswudi);
    // Level 4 of plane 3 gives 80 + 8 * 4 = 112, and the plane starts with full HP.
    EXPECT_EQ(plane->maxHp, PlaneHp(3, 4));
    EXPECT_EQ(plane->curHp, PlaneHp(3, 4));
    EXPECT_EQ(plane->curStateType, FollowC::StateEnum::FlyShoot_Ready);
    // The plane in use before the trial is remembered here, while curFollowCI already names the
    // trial plane.
    EXPECT_EQ(data->tryLastFollowCI, 0);
    EXPECT_EQ(data->curFollowCI, 3);
    // The HUD's cooldowns are the trial plane's, ready at once.
    EXPECT_EQ(hud->followCSkillCD, std::vector<float>{7.5f});
    EXPECT_EQ(hud->followCFlySkilCD, std::vector<float>{7.5f});
    EXPECT_EQ(hud->followCSkillIsInCD, std::vector<float>{0.f});
    EXPECT_EQ(hud->followCFlyShillIsInCD, std::vector<float>{0.f});
    // After a further frame self must still be the new plane, whatever becomes of the old one.
    w.Step();
    EXPECT_EQ(FollowC::self, plane);

    // No template: nothing changes.
    data->creatnewplane(4);
    EXPECT_EQ(FollowC::self, plane);
    EXPECT_EQ(data->curFollowCI, 3);
}

TEST_F(GameStateTest, KindsItemIdsAndNames) {
    using K = Constant::T_IitemType;
    struct Case {
        K kind;
        int item;
        const char* name;
    };
    AddCatalogue();
    // Renamed so that the table can show the name being read from the catalogue. AddCatalogue has
    // to come first, as the item would not be there otherwise.
    items->GetItem(143)->name = "特殊抽奖券";
    // The ticket kinds take their names from the catalogue, while 小红花 has item id 140 but reads as
    // 金币. Kind 40 does not exist and falls back to the coins' id and name.
    const std::vector<Case> cases = {
        {K::Coins, 2, "金币"},
        {K::Diamonds, 1, "钻石"},
        {K::RMB, 2, "元"},
        {K::Enargy, 33, "体力"},
        {K::Debris_Role1_3_TTC, 86, "推土机Brannoc碎片"},
        {K::Debris_Role1_4_ZDC, 87, "战车Brannoc碎片"},
        {K::Debris_Role2_3_ZCJ, 88, "侦察机Tumbry碎片"},
        {K::Debris_Role2_4_WLJ, 89, "未来Tumbry碎片"},
        {K::小红花, 140, "金币"},
        {K::抽奖券_普通, 142, "item142"},
        {K::抽奖券_特殊, 143, "特殊抽奖券"},
        {K::抽奖券_大抽奖, 144, "item144"},
        {static_cast<K>(40), 2, "金币"},
    };
    auto* c = w.Create("Constant")->AddComponent<Constant>();
    for (const auto& k : cases) {
        EXPECT_EQ(static_cast<int>(Constant::GetItem_ItemEnum(k.kind)), k.item) << static_cast<int>(k.kind);
        EXPECT_EQ(c->getObjStr(k.kind), k.name) << static_cast<int>(k.kind);
        // Back from the item id, except money and the unknown kind, which share the coins' id.
        if (k.kind != K::RMB && static_cast<int>(k.kind) < 12) {
            EXPECT_EQ(Constant::GetItem_T_ItemType(static_cast<LogmentItemEnum>(k.item)), k.kind) << k.item;
        }
    }
    // An item id that belongs to no kind also comes back as coins.
    EXPECT_EQ(Constant::GetItem_T_ItemType(LogmentItemEnum::Item_Card_Shield), K::Coins);
}

TEST_F(GameStateTest, IconsAndPushedRoles) {
    using K = Constant::T_IitemType;
    auto* c = w.Create("Constant")->AddComponent<Constant>();
    // Two rows for Diamonds show that the first match wins; Coins has no row and gives an empty
    // string.
    c->gameObjIconList = {{K::Diamonds, "icons/d1", ""}, {K::Diamonds, "icons/d2", ""}, {K::Enargy, "icons/e", ""}};
    c->pushRole = {{3, RoleType::T_Tank, 4}, {3, RoleType::T_Plane, 2}, {3, RoleType::T_Tank, 5}};
    EXPECT_EQ(c->GetItemIcon(K::Diamonds), "icons/d1");
    EXPECT_EQ(c->GetItemIcon(K::Coins), "");
    EXPECT_EQ(c->GetItemIcon(LogmentItemEnum::Item_Heart), "icons/e");
    EXPECT_EQ(c->GetItemIcon(1), "icons/d1");
    // With the switch off the answer is -1 even though the table has matching rows.
    EXPECT_EQ(c->GetPushRole(RoleType::T_Tank, 3), -1);
    tarvic->bePopRole = true;
    // Both the number and the role type must match: the tank rows for 3 hold 4 and 5 and the first
    // is taken, while 4 has no row and gives -1.
    EXPECT_EQ(c->GetPushRole(RoleType::T_Tank, 3), 4);
    EXPECT_EQ(c->GetPushRole(RoleType::T_Plane, 3), 2);
    EXPECT_EQ(c->GetPushRole(RoleType::T_Plane, 4), -1);
    // Registered when it starts, not when it wakes.
    EXPECT_NE(Constant::self, c);
    w.Step();
    EXPECT_EQ(Constant::self, c);
}

// Uses a bare world, so ShowGiftBox is reset by hand before and after.
TEST(GameStateSwitches, GiftRulesGoInBeforeTheWipe) {
    TestWorld w;
    ShowGiftBox::Reset();
    // Shows the wipe: the key must be gone after the step, while the gift rules are still in
    // place.
    PlayerPrefs::SetInt("Coin", 9);
    auto* init = w.Create("InitSet")->AddComponent<InitSet>();
    init->showGift = true;
    // Commas part the rules and underscores the numbers within one, which gives two rows of four.
    init->showGiftStr = "1_2_50_1,2_3_20_2";
    init->beClearAllData = true;
    // self is set as soon as the component is added; the rules and the wipe are checked after the
    // step.
    EXPECT_EQ(InitSet::self, init);
    w.Step();
    EXPECT_EQ(ShowGiftBox::lastRuleData, "1_2_50_1,2_3_20_2");
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
    EXPECT_EQ(ShowGiftBox::showGiftBoxData, (std::vector<std::vector<int>>{{1, 2, 50, 1}, {2, 3, 20, 2}}));
    ShowGiftBox::Reset();
}

TEST(GameStateBoot, BootSceneHoldsTheManagersAndLoadsCleanly) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Boot"));
    w.Step(3);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), 0) << w.log().Dump();
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << w.log().Dump();
    ASSERT_NE(Data::self, nullptr);
    ASSERT_NE(InitSet::self, nullptr);
    ASSERT_NE(Constant::self, nullptr);
    EXPECT_NE(TarvicManager::self, nullptr);
    EXPECT_NE(Payment::self, nullptr);
    EXPECT_NE(Logment::self, nullptr);
    const Data& d = *Data::self;
    ASSERT_EQ(d.PlayerPropertys.size(), 7u);
    ASSERT_EQ(d.FollowCPropertys.size(), 6u);
    // Each tank must be stronger than the one before it, so reordering the scene's tank list
    // breaks this check.
    for (size_t i = 1; i < d.PlayerPropertys.size(); ++i) {
        EXPECT_GT(d.PlayerPropertys[i].BaseHp, d.PlayerPropertys[i - 1].BaseHp);
        EXPECT_GT(d.PlayerPropertys[i].BaseDamage, d.PlayerPropertys[i - 1].BaseDamage);
    }
    for (const auto& p : d.PlayerPropertys) {
        EXPECT_FALSE(p.SkillPropertys.empty());
        EXPECT_LE(p.MinDamagePercent, p.MaxDamagePercent);
    }
    EXPECT_GT(d.playerShieldCardTime, 0);
    EXPECT_EQ(d._savePlayers[0].level, 1);
    // At level 1 the HP is the base plus one level's gain, the same formula as TankHp in the
    // fixture.
    EXPECT_EQ(d._savePlayers[0].MaxHp, d.PlayerPropertys[0].BaseHp + d.PlayerPropertys[0].HpAddWithLevel);
    EXPECT_EQ(Constant::self->tankNamesStr.size(), 7u);
    EXPECT_EQ(Constant::self->planeNamesStr.size(), 6u);
    const InitSet& s = *InitSet::self;
    // The shipped scene must have these switches off; beClearAllData, for one, would wipe the
    // player's store at the start.
    EXPECT_FALSE(s.beClearAllData || s.setChapter || s.passAllChapter || s.beCancleTeach || s.showLog ||
                 s.popUpPayment || s.beTestGiftInShop);
    EXPECT_EQ(s.buildChannel, BuildChannnel::通用);
    // The managers survive the next scene load.
    ASSERT_TRUE(w.LoadScene("Boot"));
}
