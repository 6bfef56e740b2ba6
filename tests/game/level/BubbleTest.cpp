#include "game/garage/PanelTryUseRole.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/TimeScale.h"
#include "game/level/ChapterMgr.h"
#include "game/level/Conversation.h"
#include "game/player/Player.h"
#include "game/ui/UiMgr.h"
#include "tests/game/level/ChapterFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

class BubbleTest : public ChapterFixture {
protected:
    // The speech bubble on show, if any.
    static Conversation* ShownBubble() {
        for (GameObject* g : Engine::Current()->AllObjects())
            if (g->activeInHierarchy())
                if (auto* c = g->GetComponent<Conversation>()) return c;
        return nullptr;
    }
    static bool Speaks(const Conversation* c, bool plane) {
        const GameObject* shown = (plane ? c->Tumbry : c->Brannoc).get();
        const GameObject* other = (plane ? c->Brannoc : c->Tumbry).get();
        return shown && shown->activeInHierarchy() && other && !other->activeSelf();
    }
    // A bubble of the shipped template, outside any level's opening.
    Conversation* MakeBubble() {
        GameObject* go = w.Instantiate("UI/Widgets/PlayerDialogue", &UiMgr::self->uiCanvas->transform());
        EXPECT_NE(go, nullptr) << w.log().Dump();
        return go ? go->GetComponent<Conversation>() : nullptr;
    }
};

// The level's opening: the plane's character speaks, then the tank's, each the line of the chapter's goal kind,
// and then play starts.
TEST_F(BubbleTest, TheOpeningSpeaksThePlaneLineThenTheTankLineOfTheGoalKindAndPlayStarts) {
    Boot();
    struct Case {
        ChapterTargetType chapterType, entryKind;
    };
    // The rescue level, with nobody to rescue, is won as play starts: it goes last, so that its clear screen
    // does not open over the next case's opening.
    for (const Case c : {Case{ChapterTargetType::Limit_Time, ChapterTargetType::Limit_Time},
                         Case{ChapterTargetType::Resuce_Animal_Mode, ChapterTargetType::Resuce_Animal}}) {
        SCOPED_TRACE(static_cast<int>(c.chapterType));
        // A survival row needs its clock, else the level is won before the opening has spoken.
        UseTestLevel(1, c.chapterType).limitTime = 120.f;
        Enter(1);
        ASSERT_TRUE(w.RunUntil([] { return ShownBubble() && Speaks(ShownBubble(), true); }, 900)) << w.log().Dump();
        Conversation* bubble = ShownBubble();
        const Conversation::TypeDia* plane = bubble->FindLine(c.entryKind, RoleType::T_Plane);
        const Conversation::TypeDia* tank = bubble->FindLine(c.entryKind, RoleType::T_Tank);
        ASSERT_TRUE(plane && tank) << "the table speaks for every goal kind played";
        EXPECT_EQ(bubble->TextTumbry->text, plane->word);
        EXPECT_FLOAT_EQ(bubble->speakTm, plane->speakSecond);

        ASSERT_TRUE(w.RunUntil([] { return ShownBubble() && Speaks(ShownBubble(), false); }, 900));
        EXPECT_EQ(ShownBubble()->TextBrannoc->text, tank->word);
        ASSERT_TRUE(w.RunUntil([this] { return mgr()->GameStart; }, 900)) << "the opening goes on";
        EXPECT_EQ(ShownBubble(), nullptr) << "both bubbles have gone back to the pool";
        // Play starts with a tank to try on offer, which holds the game; the player declines it.
        if (PanelTryUseRole::bePanelActive()) PanelTryUseRole::self->BtnBack();
    }
}

TEST_F(BubbleTest, ABubbleStaysWhereItWasPutRunsOnGameTimeAndEndsAlsoWithoutALine) {
    Boot();
    UseTestLevel(1, ChapterTargetType::Reach_End);
    Enter(1);
    StartPlay();
    Player* tank = Player::self;
    ASSERT_NE(tank, nullptr);

    Conversation* bubble = MakeBubble();
    ASSERT_NE(bubble, nullptr);
    tank->isCanShowDialogue = false;
    bubble->conversation(RoleType::T_Tank, tank->transform().position());
    const Vector3 placed = bubble->transform().position();
    EXPECT_FLOAT_EQ(placed.z, 1.f);
    EXPECT_TRUE(Speaks(bubble, false));

    // Held by a pause, the bubble outlasts its time; it does not follow the tank.
    TimeScale::SetPause(true);
    w.RunFor(bubble->speakTm + 1.f);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    TimeScale::SetPause(false);
    tank->transform().SetPosition(tank->transform().position() + Vector3(0.f, 0.f, 5.f));
    w.Step();
    EXPECT_EQ(bubble->transform().position(), placed);
    w.RunFor(bubble->speakTm);
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_FALSE(bubble->Brannoc->activeSelf());
    EXPECT_TRUE(tank->isCanShowDialogue);

    // A table without the chapter's kind: the bubble shows nothing, says why, and still ends.
    bubble->gameObject().SetActive(true);
    bubble->PlayerDialogues.clear();
    tank->isCanShowDialogue = false;
    bubble->conversation(RoleType::T_Plane, tank->transform().position());
    EXPECT_FALSE(bubble->Tumbry->activeSelf());
    EXPECT_TRUE(w.log().Contains("no plane line"));
    w.RunFor(bubble->missingLineTm + 0.1f);
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_TRUE(tank->isCanShowDialogue);

    // Put away early (the pool cleared at a level's end), it still lets the tank go on.
    bubble->gameObject().SetActive(true);
    tank->isCanShowDialogue = false;
    bubble->conversation(RoleType::T_Tank, tank->transform().position());
    bubble->gameObject().SetActive(false);
    EXPECT_TRUE(tank->isCanShowDialogue);
}

// Every goal kind the chapter table plays has a line for both characters in the shipped bubble.
TEST_F(BubbleTest, TheShippedBubbleSpeaksForEveryGoalKindTheChaptersUse) {
    Boot();
    Conversation* bubble = MakeBubble();
    ASSERT_NE(bubble, nullptr);
    ASSERT_FALSE(mgr()->chaptersCtrl.empty());
    for (const ChapterMgr::ChapterContrl& row : mgr()->chaptersCtrl)
        for (RoleType role : {RoleType::T_Tank, RoleType::T_Plane}) {
            const Conversation::TypeDia* line = bubble->FindLine(row.chapterType, role);
            ASSERT_NE(line, nullptr) << row.chapterName << " " << static_cast<int>(role);
            EXPECT_FALSE(line->word.empty());
            EXPECT_GT(line->speakSecond, 0.f);
        }
}

TEST(ConversationLines, TheFirstLineOfTheRoleInTheEntryOfTheKindIsTaken) {
    TestWorld w;
    Conversation& c = *w.Create("Bubble")->AddComponent<Conversation>();
    auto line = [](RoleType t, const char* w) {
        Conversation::TypeDia d;
        d.type = t;
        d.word = w;
        return d;
    };
    Conversation::Dialoue rescue;
    rescue.kind = ChapterTargetType::Resuce_Animal;
    rescue.typeDias = {line(RoleType::T_Plane, "p1"), line(RoleType::T_Tank, "t1"), line(RoleType::T_Tank, "t2")};
    Conversation::Dialoue rescueAgain = rescue;
    rescueAgain.typeDias = {line(RoleType::T_Tank, "other")};
    Conversation::Dialoue boss;
    boss.kind = ChapterTargetType::Resuce_Boss;
    boss.typeDias = {line(RoleType::T_Plane, "b1")};
    c.PlayerDialogues = {rescue, rescueAgain, boss};
    struct Case {
        ChapterTargetType kind;
        RoleType role;
        const char* want;
    };
    for (const Case k : {Case{ChapterTargetType::Resuce_Animal, RoleType::T_Tank, "t1"},
                         Case{ChapterTargetType::Resuce_Animal_Mode, RoleType::T_Plane, "p1"},
                         Case{ChapterTargetType::Resuce_Boss, RoleType::T_Plane, "b1"},
                         Case{ChapterTargetType::Resuce_Boss, RoleType::T_Tank, nullptr},
                         Case{ChapterTargetType::Reach_End, RoleType::T_Tank, nullptr}}) {
        const Conversation::TypeDia* got = c.FindLine(k.kind, k.role);
        if (!k.want) {
            EXPECT_EQ(got, nullptr) << static_cast<int>(k.kind);
        } else {
            ASSERT_NE(got, nullptr) << static_cast<int>(k.kind);
            EXPECT_EQ(got->word, k.want);
        }
    }
}

} // namespace
