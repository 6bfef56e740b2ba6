#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyCreat.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/RoleCostData.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TeachMgr.h"
#include "game/level/WinPoint.h"
#include "game/player/FollowC.h"
#include "game/player/FollowT.h"
#include "game/player/Player.h"
#include "tests/game/level/ChapterPlayFixture.h"
#include "tests/support/CampaignLoadout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace eng;

namespace {

// The goal's kind of a row, for messages.
const char* GoalName(ChapterTargetType t) {
    switch (t) {
    case ChapterTargetType::Resuce_Animal:
        return "Resuce_Animal";
    case ChapterTargetType::Resuce_Animal_Mode:
        return "Resuce_Animal_Mode";
    case ChapterTargetType::Limit_Time:
        return "Limit_Time";
    case ChapterTargetType::Resuce_Boss:
        return "Resuce_Boss";
    case ChapterTargetType::Reach_End:
        return "Reach_End";
    }
    return "?";
}

// The boss template each boss of the table stands for.
std::string BossTemplate(ChapterBossEnum b) {
    switch (b) {
    case ChapterBossEnum::Boss_VST:
        return "Enemys/Bosses/Boss0_0";
    case ChapterBossEnum::Boss_Pig:
        return "Enemys/Bosses/Boss1";
    case ChapterBossEnum::Boss_Fly:
        return "Enemys/Bosses/BossFly";
    }
    return {};
}

// The rooms of the loaded scene, "Room1", "Room2", ... in the order they are met.
std::vector<EnemyCreat*> Rooms() {
    std::vector<EnemyCreat*> rooms;
    for (int i = 1;; ++i) {
        GameObject* go = GameObject::Find("Room" + std::to_string(i));
        EnemyCreat* room = go ? go->GetComponent<EnemyCreat>() : nullptr;
        if (!room) break;
        rooms.push_back(room);
    }
    return rooms;
}

// The scene file names the object or template.
bool SceneHolds(const std::string& scene, const std::string& name) {
    std::ifstream in(std::string(TANKGAME_ASSETS_DIR) + "/scenes/" + scene + ".json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find(name) != std::string::npos;
}

// Where play stands, for the message of a chapter that was not won.
std::string Situation() {
    std::ostringstream out;
    const Data* d = Data::self;
    if (Player::self)
        out << "tank z " << Player::self->transform().position().z << " hp " << Player::self->curHp << "; ";
    if (FollowC::self)
        out << "plane at (" << FollowC::self->transform().position().x << ", "
            << FollowC::self->transform().position().y << ", " << FollowC::self->transform().position().z << ") hp "
            << FollowC::self->curHp << (FollowC::self->isDead ? " dead" : "") << " state "
            << static_cast<int>(FollowC::self->curStateType)
            << (FollowC::self->flyShoot && FollowC::self->flyShoot->activeInHierarchy() ? " gun on" : "") << "; ";
    if (d) out << "live enemies " << d->curAttakEnemyNum << " bosses " << d->curAttackBossNum << "; ";
    for (EnemyCreat* room : Rooms())
        out << room->gameObject().name() << (room->isModeStart ? " started" : "") << (room->isModeOver ? " over" : "")
            << " wave " << room->CurWaveI << "/" << room->EnemyWaves.size() << " entry " << room->CurBiontCreatI
            << "; ";
    if (d)
        for (const auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
            for (const Ref<Biont>& r : *list)
                if (const Biont* b = r.get())
                    out << b->gameObject().name() << (b->isDead ? " dead" : "")
                        << (b->gameObject().activeInHierarchy() ? "" : " hidden") << " at ("
                        << b->transform().position().x << ", " << b->transform().position().y << ", "
                        << b->transform().position().z << ") hp " << b->curHp << (b->BeInvincible ? " invincible" : "")
                        << (b->BeInCamera ? " in view" : "") << "; ";
    return out.str();
}

class CampaignTest : public ChapterPlayFixture {
protected:
    void Equip(const CampaignLoadout& l) { ASSERT_TRUE(ApplyCampaignLoadout(*data, l)); }
};

// Every row of the chapter table has its scene: it loads without an error and holds its start point, its rooms
// with their doors, the objects its goal needs, and only templates that exist.
TEST_F(CampaignTest, EveryChapterSceneHoldsItsStartRoomsAndGoal) {
    Boot();
    ASSERT_EQ(ChapterMgr::self->chaptersCtrl.size(), 25u);
    for (size_t i = 0; i < ChapterMgr::self->chaptersCtrl.size(); ++i) {
        const ChapterMgr::ChapterContrl row = ChapterMgr::self->chaptersCtrl[i];
        SCOPED_TRACE(row.chapterName + " " + GoalName(row.chapterType));
        w.log().Clear();
        ASSERT_TRUE(w.LoadScene(row.chapterName)) << w.log().Dump();
        w.Step(2);
        EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << w.log().Dump();
        EXPECT_NE(GameObject::Find("StartPoint"), nullptr);
        EXPECT_NE(GameObject::Find("Main Camera"), nullptr);
        const std::vector<EnemyCreat*> rooms = Rooms();
        ASSERT_FALSE(rooms.empty());
        int enemies = 0, waves = 0, ends = 0;
        const EnemyCreat::BossClass* boss = nullptr;
        for (EnemyCreat* room : rooms) {
            SCOPED_TRACE(room->gameObject().name());
            ASSERT_EQ(room->DoorTFs.size(), 2u);
            EXPECT_TRUE(room->DoorTFs[0] && room->DoorTFs[1]) << "both doors resolve";
            EXPECT_FALSE(room->EnemyWaves.empty());
            ends += room->isEndAttackRoom ? 1 : 0;
            for (const EnemyCreat::Wave& wave : room->EnemyWaves) {
                ++waves;
                for (const EnemyClass& e : wave.Enemys) {
                    ++enemies;
                    EXPECT_TRUE(Resources::Load<Prefab>(e.Obj.path())) << e.Obj.path();
                }
                for (const EnemyCreat::BossClass& b : wave.BossEnemys) {
                    EXPECT_TRUE(Resources::Load<Prefab>(b.Obj.path())) << b.Obj.path();
                    EXPECT_TRUE(b.enemyCreatPosition) << "the boss has its place";
                    boss = &b;
                }
            }
        }
        EXPECT_LE(ends, 1) << "one closing room at most";
        switch (row.chapterType) {
        case ChapterTargetType::Reach_End: {
            GameObject* finish = GameObject::Find("WinPoint");
            ASSERT_NE(finish, nullptr);
            EXPECT_NE(finish->GetComponent<WinPoint>(), nullptr);
            EXPECT_GT(finish->transform().position().z, rooms.back()->transform().position().z)
                << "the finish lies past the last room";
            break;
        }
        case ChapterTargetType::Resuce_Animal:
            EXPECT_GE(enemies, row.resuceAnimalNum) << "enough enemies to rescue";
            EXPECT_TRUE(rooms.back()->isEndAttackRoom);
            break;
        case ChapterTargetType::Resuce_Animal_Mode:
            EXPECT_GE(waves, row.resuceAnimalModeNums) << "enough waves";
            EXPECT_TRUE(rooms.back()->isEndAttackRoom);
            break;
        case ChapterTargetType::Limit_Time:
            // The clock wins: no room may win or open before it runs out.
            EXPECT_EQ(ends, 0);
            EXPECT_GT(row.limitTime, 0.f);
            break;
        case ChapterTargetType::Resuce_Boss:
            EXPECT_TRUE(rooms.back()->isEndAttackRoom);
            ASSERT_NE(boss, nullptr) << "a boss room";
            EXPECT_EQ(boss->Obj.path(), BossTemplate(row.bossEnum));
            // The flying boss is beaten in the sky: the scene holds the fly-shooting section it rises into.
            if (row.bossEnum == ChapterBossEnum::Boss_Fly) {
                EXPECT_TRUE(SceneHolds(row.chapterName, "\"Level/FlyShootModel\""));
            }
            break;
        }
    }
}

// The levels each loadout assumes are paid by the least the chapters before it reward; a loadout never loses a
// level that an earlier one had.
TEST_F(CampaignTest, TheCoinsOfEarlierChaptersPayForEachLoadout) {
    Boot();
    const ChapterMgr* m = ChapterMgr::self;
    const RoleCostData* costs = RoleCostData::self;
    ASSERT_NE(costs, nullptr);
    ASSERT_EQ(m->chaptersCtrl.size(), kCampaignLoadouts.size());
    auto levelCost = [&](int from, int to) {
        long long sum = 0;
        for (int lv = from; lv < to; ++lv) {
            const CostDatas c = costs->GetRoleUpLVCost(lv);
            EXPECT_EQ(c.costType, Constant::T_IitemType::Coins) << "level " << lv;
            sum += c.costNum;
        }
        return sum;
    };
    long long earned = 0;
    for (size_t i = 0; i < kCampaignLoadouts.size(); ++i) {
        SCOPED_TRACE("Chapter" + std::to_string(i + 1));
        const CampaignLoadout& l = kCampaignLoadouts[i];
        EXPECT_EQ(l.tank, 0) << "vehicles bought with coins would be added to the cost here";
        EXPECT_EQ(l.plane, 0);
        if (i > 0) {
            EXPECT_GE(l.tankLv, kCampaignLoadouts[i - 1].tankLv);
            EXPECT_GE(l.planeLv, kCampaignLoadouts[i - 1].planeLv);
        }
        EXPECT_LE(l.tankLv, costs->MaxLevel);
        EXPECT_LE(l.planeLv, costs->MaxLevel);
        const long long spent = levelCost(1, l.tankLv) + levelCost(1, l.planeLv);
        EXPECT_LE(spent, earned) << "earned " << earned;
        // The least a clear of chapter i pays: its reward's lower bound.
        int least = m->getChapterRewardCoins(static_cast<int>(i));
        for (int draw = 0; draw < 200; ++draw)
            least = std::min(least, m->getChapterRewardCoins(static_cast<int>(i)));
        earned += least;
    }
}

// In a locked room nothing but the player holds the tank: the scripted player closes on the enemies and fights
// between the room's doors rather than driving on past them and off the world while the room's fight lasts.
TEST_F(CampaignTest, InALockedRoomTheScriptedPlayerFightsBetweenItsDoors) {
    Boot();
    const int chapter = 9; // the logger's arena
    Equip(kCampaignLoadouts[chapter]);
    ScriptedPlayer player;
    float worst = 0.f;
    int lockedFrames = 0;
    ASSERT_TRUE(Play(chapter, player, 400.f, [&] {
        const Player* tank = Player::self;
        if (!tank || !data->isAttackMode || ChapterMgr::self->CurEnemyCreatType != EnemyCreatType::Lock) return;
        for (EnemyCreat* room : Rooms()) {
            if (!room->isModeStart || room->isModeOver || room->enemyCreateType != EnemyCreatType::Lock) continue;
            ++lockedFrames;
            const float z = tank->transform().position().z;
            worst = std::max({worst, room->DoorTFs[0]->position().z - z, z - room->DoorTFs[1]->position().z});
        }
    })) << Situation();
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Won) << Situation();
    EXPECT_GT(lockedFrames, 600) << "the locked fight was played";
    // The camera's bounds reach a few units past each door; the tank stays within them.
    EXPECT_LE(worst, 5.f) << "the tank left its locked room by " << worst;
}

class CampaignWinTest : public CampaignTest, public ::testing::WithParamInterface<int> {};

// The scripted player, with the loadout of that point of the campaign, wins each chapter from its goal panel,
// within the settlement's longest time, without dying; the story and tutorial steps the tables give the chapter
// are met and answered on the way, and the companion tank, where the chapter has it, drives beside the hero.
TEST_P(CampaignWinTest, TheScriptedPlayerWinsWithTheLoadoutOfItsPoint) {
    const int chapter = GetParam();
    Boot();
    Equip(kCampaignLoadouts[chapter]);
    const ChapterMgr::ChapterContrl* row = ChapterMgr::self->GetChapter(chapter);
    ASSERT_NE(row, nullptr);
    // A later attempt of a player who has met the first chapter's tutorial.
    for (TeachEnum step : {TeachEnum::Teach_Move, TeachEnum::Teach_Attack, TeachEnum::Teach_Dead_UP})
        TeachMgr::setTeachTimes(step, TeachMgr::kFinished);
    const int successes = PanelGameSuccess::openCalls;
    ScriptedPlayer player;
    // From the sixth chapter on the companion tank drives beside the hero.
    bool companionBeside = false;
    const bool over = Play(chapter, player, 400.f, [&] {
        const FollowT* ft = FollowT::self;
        if (ft && Player::self && ChapterMgr::self->GameStart)
            companionBeside =
                companionBeside || std::fabs(ft->transform().position().z -
                                             (Player::self->transform().position().z + ft->distanceWithHero)) < 0.5f;
    });
    std::cout << "[campaign] " << row->chapterName << " " << GoalName(row->chapterType)
              << " won=" << (player.outcome() == ScriptedPlayer::Outcome::Won) << " game seconds " << played << "\n";
    ASSERT_TRUE(over) << Situation();
    ASSERT_EQ(player.outcome(), ScriptedPlayer::Outcome::Won) << Situation();
    ASSERT_FALSE(player.answered().empty());
    EXPECT_EQ(player.answered().front(), "Panellevelgoal");
    EXPECT_EQ(std::count(player.answered().begin(), player.answered().end(), "PanelGameRelive"), 0)
        << "won without dying";
    EXPECT_TRUE(data->isGameWin);
    EXPECT_EQ(companionBeside, chapter + 1 >= 6);
    EXPECT_FALSE(ChapterMgr::self->GameStart);
    EXPECT_EQ(PanelGameSuccess::openCalls + (PanelStoryDialog::bePanelActive() ? 1 : 0), successes + 1);
    EXPECT_GT(ChapterMgr::self->CurResucedEnemyNum, 0);
    switch (row->chapterType) {
    case ChapterTargetType::Resuce_Animal:
        EXPECT_GE(ChapterMgr::self->CurResucedEnemyNum, row->resuceAnimalNum);
        break;
    case ChapterTargetType::Resuce_Animal_Mode:
        EXPECT_GE(ChapterMgr::self->CurResucedEnemyWaveNum, row->resuceAnimalModeNums);
        break;
    case ChapterTargetType::Limit_Time:
        EXPECT_LE(ChapterMgr::self->CurLimitTm, 0.f);
        EXPECT_GE(played, row->limitTime);
        break;
    default:
        break;
    }
    ASSERT_GE(row->levelStarsCondition.size(), 3u);
    EXPECT_LT(played, static_cast<float>(row->levelStarsCondition[2].conditionNum));
    // The fly section's tutorial steps, when the table gives them to this chapter, were met and answered on the
    // way.
    for (const TeachControl& t : TeachMgr::self->teachControl)
        if (t.teachChaperI == chapter + 1 &&
            (t.teachEnum == TeachEnum::Teach_FlyModelMove || t.teachEnum == TeachEnum::Teach_FlyModelSkill)) {
            EXPECT_NE(TeachMgr::getTeachTimes(t.teachEnum), 0);
            EXPECT_GT(std::count(player.answered().begin(), player.answered().end(), "PanelTeach"), 0);
        }
    // A story the table gives this chapter's start was shown and tapped through.
    for (const StroyDialog& d : StoryDialogMgr::self->storyDialog)
        if (d.chapterI == chapter + 1 && d.dialogPath == DialogPath::Path_ChapterStart) {
            EXPECT_TRUE(d.beShow) << "the opening story of the chapter";
            EXPECT_GT(std::count(player.answered().begin(), player.answered().end(), "PanelStoryDialog"), 0);
        }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignWinTest, ::testing::Range(3, 25),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param + 1); });

class CampaignStartTankTest : public CampaignTest, public ::testing::WithParamInterface<int> {};

// The late chapters ask for the upgrades: the first tank and plane at their first level fall in them (and are
// revived, or lose) where the loadout of that point wins without a fall.
TEST_P(CampaignStartTankTest, TheStartingVehiclesFallInALateChapter) {
    const int chapter = GetParam();
    Boot();
    Equip(kCampaignLoadouts[0]);
    for (TeachEnum step : {TeachEnum::Teach_Move, TeachEnum::Teach_Attack, TeachEnum::Teach_Dead_UP})
        TeachMgr::setTeachTimes(step, TeachMgr::kFinished);
    ScriptedPlayer player;
    Play(chapter, player, 400.f);
    const bool fell = std::count(player.answered().begin(), player.answered().end(), "PanelGameRelive") > 0;
    EXPECT_TRUE(fell || player.outcome() != ScriptedPlayer::Outcome::Won) << Situation();
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignStartTankTest, ::testing::Values(19, 20, 23),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param + 1); });

} // namespace
