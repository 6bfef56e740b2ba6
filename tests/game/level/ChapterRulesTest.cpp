#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/player/CombinationLab.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/ui/GamePanel.h"
#include "tests/game/level/ChapterPlayFixture.h"
#include "tests/support/CampaignLoadout.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace eng;

namespace {

// What a first attempt at a chapter met on its way to the win.
struct Met {
    bool won = false;
    bool revived = false;
    std::set<TeachEnum> steps;
    // The try-a-role offers shown, by role kind and index, in order.
    std::vector<std::pair<RoleType, int>> offers;
    // Skill buttons 0 and 1 were on screen at some frame of play.
    bool skillButtons = false;
    // ... and at the very first frame of play.
    bool skillButtonsAtStart = false;
    // The longest stretch of frames the boss-coming banner stood on screen.
    int bossBannerFrames = 0;
    // A boss was in the fight at some frame.
    bool bossFought = false;
    // The offers the win opened before the level-clear screen.
    int packOffers = 0;
    int vipOffers = 0;
    // The step counters when the chapter was over.
    std::map<TeachEnum, int> countersAfter;

    bool Offered(RoleType type, int role) const {
        return std::find(offers.begin(), offers.end(), std::make_pair(type, role)) != offers.end();
    }
};

bool SkillButtonsShown() {
    const GamePanel* hud = GamePanel::self;
    if (!hud || !GamePanel::bePanelActive() || hud->playerSkillBtn.size() < 2) return false;
    for (size_t i = 0; i < 2; ++i) {
        const Button* b = hud->playerSkillBtn[i].get();
        if (!b || !b->gameObject().activeInHierarchy()) return false;
    }
    return true;
}

// A chapter-index rule of the tutorial and the offers, and the step record that must name the same chapter.
struct Rule {
    const char* what;
    int chapter; // 0-based
    std::vector<TeachEnum> records;
    std::function<bool(const Met&)> happened;
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {"the move step",
         0,
         {TeachEnum::Teach_Move},
         [](const Met& m) { return m.steps.count(TeachEnum::Teach_Move); }},
        {"the attack step at the tutorial trigger",
         0,
         {TeachEnum::Teach_Attack},
         [](const Met& m) { return m.steps.count(TeachEnum::Teach_Attack); }},
        {"the rescue steps at the fourth rescue",
         0,
         {TeachEnum::Teach_SaveAnimal1, TeachEnum::Teach_SaveAnimal2},
         [](const Met& m) {
             return m.steps.count(TeachEnum::Teach_SaveAnimal1) && m.steps.count(TeachEnum::Teach_SaveAnimal2);
         }},
        {"the robot tank's trial of tank 4, told by the trial steps first",
         0,
         {},
         [](const Met& m) {
             return m.Offered(RoleType::T_Tank, 4) && m.steps.count(TeachEnum::Teach_TryRole1) &&
                    m.steps.count(TeachEnum::Teach_TryRole2);
         }},
        {"the robot tank's skill step",
         0,
         {TeachEnum::Teach_Tank1_Skill},
         [](const Met& m) { return m.steps.count(TeachEnum::Teach_Tank1_Skill); }},
        {"the skill buttons, hidden at the start until the skill step",
         0,
         {},
         [](const Met& m) { return !m.skillButtonsAtStart && m.skillButtons; }},
        {"the tanks pack offered by the win",
         0,
         {},
         [](const Met& m) { return m.packOffers == 1 && m.vipOffers == 0; }},
        {"the top VIP tier offered by the win",
         2,
         {},
         [](const Met& m) { return m.vipOffers == 1 && m.packOffers == 0; }},
        {"the flying boss's trial of plane 4", 4, {}, [](const Met& m) { return m.Offered(RoleType::T_Plane, 4); }},
        {"the flying boss's fly-skill step",
         4,
         {TeachEnum::Teach_FlyModelSkill},
         [](const Met& m) { return m.steps.count(TeachEnum::Teach_FlyModelSkill); }},
        {"the fly section's steering step after the boss's escape",
         4,
         {TeachEnum::Teach_FlyModelMove},
         [](const Met& m) { return m.steps.count(TeachEnum::Teach_FlyModelMove); }},
        {"the fly steps marked finished by the clear",
         4,
         {TeachEnum::Teach_FlyMoveWord},
         [](const Met& m) {
             return m.countersAfter.at(TeachEnum::Teach_FlyModelMove) == TeachMgr::kFinished &&
                    m.countersAfter.at(TeachEnum::Teach_FlyMoveWord) == TeachMgr::kFinished;
         }},
    };
    return rules;
}

class ChapterRulesTest : public ChapterPlayFixture {
protected:
    // A player's first attempt at the chapter with the loadout of that point of the campaign.
    Met FirstAttempt(int chapter) {
        Met met;
        Boot();
        if (::testing::Test::HasFatalFailure()) return met;
        EXPECT_TRUE(ApplyCampaignLoadout(*data, kCampaignLoadouts[static_cast<size_t>(chapter)]));
        const int packs = PanelGiftRole1CJ::openCalls, vips = PanelVip_ZhiZun::openCalls;
        ScriptedPlayer player;
        bool started = false;
        int banner = 0;
        bool offerShown = false;
        Play(chapter, player, 400.f, [&] {
            const bool offer = PanelTryUseRole::bePanelActive();
            if (offer && !offerShown)
                met.offers.emplace_back(PanelTryUseRole::self->roleType, PanelTryUseRole::self->roleI);
            offerShown = offer;
            if (PanelTeach::bePanelActive() && PanelTeach::self->teachEnum != TeachEnum::Teach_Null)
                met.steps.insert(PanelTeach::self->teachEnum);
            const Transform* bossCome = GamePanel::self ? GamePanel::self->BossComePanel.get() : nullptr;
            banner = bossCome && bossCome->gameObject().activeInHierarchy() ? banner + 1 : 0;
            met.bossBannerFrames = std::max(met.bossBannerFrames, banner);
            met.bossFought = met.bossFought || data->curAttackBossNum > 0.f;
            if (!ChapterMgr::self || !ChapterMgr::self->GameStart) return;
            const bool shown = SkillButtonsShown();
            if (!started) met.skillButtonsAtStart = shown;
            started = true;
            met.skillButtons = met.skillButtons || shown;
        });
        met.won = player.outcome() == ScriptedPlayer::Outcome::Won;
        met.revived = std::count(player.answered().begin(), player.answered().end(), "PanelGameRelive") > 0;
        met.packOffers = PanelGiftRole1CJ::openCalls - packs;
        met.vipOffers = PanelVip_ZhiZun::openCalls - vips;
        for (int s = 0; s < 30; ++s)
            met.countersAfter[static_cast<TeachEnum>(s)] = TeachMgr::getTeachTimes(static_cast<TeachEnum>(s));
        return met;
    }
};

class ChapterRulesPlayTest : public ChapterRulesTest, public ::testing::WithParamInterface<int> {};

// Every rule the tutorial and the offers tie to a chapter happens in the shipped chapter it names, on a player's
// first attempt there, and the step records name that same chapter; the chapter is still won without a fall.
TEST_P(ChapterRulesPlayTest, EveryChapterRuleOfTheTutorialAndTheOffersHappensInTheChapterItNames) {
    const int chapter = GetParam();
    const Met met = FirstAttempt(chapter);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(met.won);
    EXPECT_FALSE(met.revived) << "won without a fall";
    // The boss's coming is announced, and the banner goes by itself while the fight goes on.
    EXPECT_EQ(met.bossFought, chapter != 2) << "the first and the fifth chapter hold a boss";
    if (met.bossFought) {
        EXPECT_GT(met.bossBannerFrames, 60);
        EXPECT_LT(met.bossBannerFrames, 60 * 6);
    }
    int rules = 0;
    for (const Rule& r : Rules()) {
        if (r.chapter != chapter) continue;
        ++rules;
        SCOPED_TRACE(r.what);
        EXPECT_TRUE(r.happened(met));
        for (TeachEnum step : r.records) {
            bool named = false;
            for (const TeachControl& t : TeachMgr::self->teachControl)
                if (t.teachEnum == step) named = named || t.teachChaperI == chapter + 1;
            EXPECT_TRUE(named) << "a record of step " << static_cast<int>(step) << " names the chapter";
        }
    }
    EXPECT_GT(rules, 0);
}

// The chapters the rules name; each is played once for all its rules.
INSTANTIATE_TEST_SUITE_P(Rules, ChapterRulesPlayTest, ::testing::Values(0, 2, 4),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param + 1); });

class CombinationChapterTest : public ChapterRulesTest, public ::testing::WithParamInterface<int> {};

// The chapters that go without the combination button: a player driving tank 5 who has had the combination
// tutorial finds the button in the HUD of every other chapter, and not in these.
TEST_P(CombinationChapterTest, TheListedChaptersOpenWithoutTheCombinationButton) {
    const int chapter = GetParam();
    Boot();
    ASSERT_TRUE(ApplyCampaignLoadout(*data, {5, 3, 0, 1}));
    PlayerPrefs::SetInt("beHasTeachBtnTransform", 1);
    ScriptedPlayer player;
    Play(chapter, player, 3.f);
    ASSERT_TRUE(GamePanel::bePanelActive());
    const GamePanel* hud = GamePanel::self;
    ASSERT_NE(hud->combinationLab.get(), nullptr);
    const bool listed = chapter == 4 || chapter == 7 || chapter == 11 || chapter == 16 || chapter == 22;
    EXPECT_EQ(hud->combinationLab->gameObject().activeSelf(), !listed);
}

INSTANTIATE_TEST_SUITE_P(Rules, CombinationChapterTest, ::testing::Values(3, 4, 7, 8, 11, 16, 22, 24),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param + 1); });

} // namespace
