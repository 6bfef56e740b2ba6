#include "engine/content/Prefab.h"
#include "game/core/GamePlayers.h"
#include "game/core/HurtEffectType.h"
#include "game/core/HurtType.h"
#include "game/core/Pool.h"
#include "game/core/TimeScale.h"
#include "game/enemies/Boss0_1.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/TeachMgr.h"
#include "game/player/Player.h"
#include "game/services/ADControl.h"
#include "game/ui/GamePanel.h"
#include "tests/game/level/ChapterFixture.h"
#include "tests/support/UiDriver.h"

using namespace eng;

namespace {

class TryInLevelTest : public ChapterFixture {
protected:
    ~TryInLevelTest() override { TimeScale::pauseNum = 0; }
    static std::string PathOf(const Transform* t) {
        std::string path;
        for (; t; t = t->parent())
            path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // Takes the shown try offer with its button and checks that the crate brings the tank it named.
    void TryAndCheckTheCrate() {
        PanelTryUseRole* offer = PanelTryUseRole::self;
        ASSERT_EQ(offer->roleType, RoleType::T_Tank);
        const int offered = offer->roleI;
        const int own = data->curPlayerI;
        GameObject* button = offer->btnTry_YG.get();
        ASSERT_TRUE(button && button->activeInHierarchy());
        EXPECT_TRUE(UiDriver::ClickPath(w, PathOf(&button->transform())));
        ASSERT_TRUE(w.RunUntil([&] { return data->curPlayerI != own && Player::self; }, 900)) << "offered " << offered;
        EXPECT_EQ(data->curPlayerI, offered);
        const std::string tpl = Pool::TemplateName(*GamePlayers::self->players.at(static_cast<size_t>(offered)).get());
        EXPECT_EQ(Player::self->gameObject().name().rfind(tpl, 0), 0u) << Player::self->gameObject().name();
        EXPECT_TRUE(Player::self->IsShiYong);
    }
};

// The early chapters offer tank 5 as play starts; trying it swaps it in for the level as a trial, and the clear
// gives the player's own tank back.
TEST_F(TryInLevelTest, TryingTheOfferedTankSwapsItInAndTheClearGivesTheOwnTankBack) {
    Boot();
    ADControl::instance->beTestADSite = true;
    ADControl::instance->AdSiteInfo.clear();
    data->curPlayerI = 0;
    data->_savePlayers[5].level = 0;
    data->_savePlayers[5].beTry = 0;
    UseTestLevel(1, ChapterTargetType::Reach_End);
    Enter(1);
    ASSERT_TRUE(w.RunUntil([] { return PanelTryUseRole::bePanelActive(); }, 900)) << w.log().Dump();
    PanelTryUseRole* offer = PanelTryUseRole::self;
    EXPECT_EQ(offer->roleI, 5);
    EXPECT_EQ(TimeScale::pauseNum, 1);
    EXPECT_EQ(data->_savePlayers[5].beTry, 1);
    ASSERT_TRUE(offer->btnTry_YG->activeInHierarchy());
    EXPECT_TRUE(UiDriver::ClickPath(w, PathOf(&offer->btnTry_YG->transform())));
    w.Step();
    EXPECT_FALSE(PanelTryUseRole::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 0);
    ASSERT_TRUE(w.RunUntil([this] { return data->curPlayerI == 5 && Player::self; }, 900)) << w.log().Dump();
    EXPECT_EQ(data->tryLastPlayerI, 0);

    PanelGameSuccess::OpenPanel();
    EXPECT_EQ(data->curPlayerI, 0);
    EXPECT_EQ(data->tryLastPlayerI, -1);
    EXPECT_EQ(data->_savePlayers[5].level, 0) << "a trial buys nothing";
}

// Every chapter of the shipped table, with every tank it may offer for trial (as play starts, or the robot boss's
// offer as its health falls): the crate that the try button drops brings the tank the offer named.
TEST_F(TryInLevelTest, TheCrateBringsTheTankTheOfferNamedInEveryChapter) {
    Boot();
    ADControl::instance->beTestADSite = true;
    ADControl::instance->AdSiteInfo.clear();
    int offers = 0;
    for (size_t c = 0; c < mgr()->chaptersCtrl.size(); ++c) {
        SCOPED_TRACE("chapter index " + std::to_string(c));
        const int chapter = static_cast<int>(c);
        TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, TeachMgr::kFinished);
        data->curPlayerI = 0;
        data->tryLastPlayerI = -1;
        for (size_t i = 1; i < data->_savePlayers.size(); ++i)
            data->_savePlayers[i].level = data->_savePlayers[i].beTry = 0;
        UseTestLevel(chapter, ChapterTargetType::Reach_End);
        // The last level's HUD goes, as the way back to the garage takes it.
        if (GamePanel::self) GamePanel::self->gameObject().SetActive(false);
        Enter(chapter);
        ASSERT_TRUE(w.RunUntil([this] { return mgr()->GameStart || PanelTryUseRole::bePanelActive(); }, 900));
        if (PanelTryUseRole::bePanelActive()) {
            ++offers;
            TryAndCheckTheCrate();
            continue;
        }
        // The robot boss, as a room places it ahead of the tank, hit down to two thirds of its health.
        Player::self->maxHp = Player::self->curHp = 1000000;
        GameObject* go = data->objectPool->SetSpawn(PrefabRef("Enemys/Bosses/Boss0_1"),
                                                    Player::self->transform().position() + Vector3(0.f, 0.f, 14.f));
        ASSERT_NE(go, nullptr);
        data->curAttackBossNum += 1.f;
        Boss0_1* robot = go->GetComponent<Boss0_1>();
        ASSERT_TRUE(w.RunUntil([robot] { return robot->isCanBeAttack; }, 900));
        const int full = robot->BossFullHp();
        robot->SetReceiveAttack(full - full * 2 / 3, Vector3::zero(), false, HurtType::Red, 0.f,
                                HurtEffectType::Normal);
        w.RunFor(0.2f);
        if (PanelTryUseRole::bePanelActive()) {
            ++offers;
            TryAndCheckTheCrate();
        }
        Pool::SetRecycleOrDestroy(go);
        w.Step();
    }
    EXPECT_GT(offers, 0) << "some chapter offers a tank";
}

} // namespace
