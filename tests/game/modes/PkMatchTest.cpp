#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/RoleCostData.h"
#include "game/level/ChapterMgr.h"
#include "game/modes/PanelMatchRival.h"
#include "game/services/TarvicManager.h"
#include "game/ui/SpriteNumber.h"
#include "tests/game/modes/PkPanelFixture.h"

using namespace eng;

namespace {

class PkMatchTest : public PkPanelFixture {
protected:
    PanelMatchRival* StartMatch() {
        SetTank(100, 100);
        PanelBattlePKGoal* entry = OpenEntry();
        if (!entry) return nullptr;
        Tap(entry->btnStart.get());
        EXPECT_TRUE(PanelMatchRival::bePanelActive());
        return PanelMatchRival::self;
    }
    static int Shown(const Ref<SpriteNumber>& n) { return n ? n->nums : -1; }
    static bool Active(const Ref<GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(PkMatchTest, TheSearchShowsThePlayerThenTheRivalTheManagerChoseAndThenEntersThePkScene) {
    BootPk();
    // A rival left from an earlier lost match is replaced.
    mgr->GetRival();
    ASSERT_TRUE(mgr->beHasRival);
    data->_savePlayers[0].level = 3;
    PanelMatchRival* m = StartMatch();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->matchRivalTM == 2 || m->matchRivalTM == 3) << m->matchRivalTM;
    EXPECT_EQ(m->playerNameTX->text, TarvicManager::GetNickName());
    EXPECT_EQ(m->playerImg->texture, m->playerCardImg.at(0));
    EXPECT_EQ(Shown(m->playerFightNum), RoleCostData::self->getRoleFight(RoleType::T_Tank, 0, 3));
    EXPECT_FALSE(m->rivalTF->gameObject().activeSelf());
    EXPECT_EQ(m->rivalImg->texture, m->matchRivalImg);
    EXPECT_TRUE(Active(m->rivalFindEffect));
    EXPECT_FALSE(Active(m->rivalAppearEffect));

    // The search ends: the old rival is let go while the appear effect plays.
    ASSERT_TRUE(w.RunUntil([m] { return !m->beMatchRival; }, 400));
    w.Step();
    EXPECT_FALSE(Active(m->rivalFindEffect));
    EXPECT_TRUE(Active(m->rivalAppearEffect));
    EXPECT_FALSE(mgr->beHasRival);
    ASSERT_TRUE(w.RunUntil([m] { return m->rivalTF->gameObject().activeSelf(); }, 120));
    ASSERT_TRUE(mgr->mRivalData);
    const BattleObjData rival = *mgr->mRivalData;
    EXPECT_FALSE(Active(m->rivalAppearEffect));
    EXPECT_EQ(m->rivalNameTX->text, rival.name);
    EXPECT_EQ(m->rivalImg->texture, m->playerCardImg.at(static_cast<size_t>(rival.roleI)));
    EXPECT_EQ(Shown(m->rivalFightNum), RoleCostData::self->getRoleFight(RoleType::T_Tank, rival.roleI, rival.level));

    // A second later the PK scene is asked for, with the hub and the panel out of the way.
    EXPECT_TRUE(PanelMatchRival::bePanelActive());
    ASSERT_TRUE(w.RunUntil([] { return !PanelMatchRival::bePanelActive(); }, 90));
    EXPECT_EQ(data->curGameMode, GameMode::对战模式);
    EXPECT_FALSE(PanelSelectChapter::bePanelActive());
    EXPECT_TRUE(ChapterMgr::self->IsEntering() || w.log().Contains("\"BattleMode\"")) << w.log().Dump();
}

TEST_F(PkMatchTest, TheCountdownRunsFromFiveToOneAndNeverShowsZero) {
    BootPk();
    PanelMatchRival* m = StartMatch();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Shown(m->downCountNum), 5);
    // Held in the search to watch the count alone.
    m->beMatchRival = false;
    std::vector<int> seen;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        w.Step();
        const int n = Shown(m->downCountNum);
        if (seen.empty() || seen.back() != n) seen.push_back(n);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1}));
}

// A pause left over by the screen before (the PK result keeps a counted pause while it shows) used to hold the
// entry screen's intro, so its buttons never took a click, and the search, so the match never began.
TEST_F(PkMatchTest, TheEntryAndTheSearchRunOnRealTimeUnderAPause) {
    BootPk();
    TimeScale::SetPause(true);
    ASSERT_EQ(Time::timeScale(), 0.f);
    SetTank(100, 100);
    PanelBattlePKGoal::OpenPanel();
    PanelBattlePKGoal* entry = PanelBattlePKGoal::self;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(w.RunUntil([entry] { return entry->canClick; }, 120));
    w.RunFor(0.6f);
    EXPECT_NEAR(entry->btnStartTF->localScale().x, 1.f, 0.01f);
    Tap(entry->btnStart.get());
    ASSERT_TRUE(PanelMatchRival::bePanelActive());
    ASSERT_TRUE(w.RunUntil([] { return !PanelMatchRival::bePanelActive(); }, 60 * 6));
    EXPECT_TRUE(mgr->mRivalData);
    EXPECT_EQ(data->curGameMode, GameMode::对战模式);
    TimeScale::SetPause(false);
}

TEST_F(PkMatchTest, WithoutARivalTheCardStaysHiddenAndTheSceneIsStillEntered) {
    BootPk();
    PanelMatchRival* m = StartMatch();
    ASSERT_NE(m, nullptr);
    mgr->ClearRivalData();
    m->ShowRival();
    EXPECT_FALSE(m->rivalTF->gameObject().activeSelf());
    m->DelayStart();
    EXPECT_FALSE(PanelMatchRival::bePanelActive());
    EXPECT_EQ(data->curGameMode, GameMode::对战模式);
}

} // namespace
