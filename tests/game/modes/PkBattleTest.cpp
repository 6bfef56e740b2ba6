#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPointer.h"
#include "game/core/Pool.h"
#include "game/core/TimeScale.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/modes/BattleJudge.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/modes/PkDownCountAni.h"
#include "game/player/FaceAni.h"
#include "game/player/UINumber.h"
#include "game/services/TarvicManager.h"
#include "game/ui/LabelHp.h"
#include "game/ui/UiMgr.h"
#include "tests/game/modes/PkBattleFixture.h"
#include "tests/support/UiDriver.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;
using Match = BattleMode::BattleModeEnum;
using Fighter = BattleObject::BattleObjState;

namespace {

int Heard(const std::string& clip) {
    return AudioRecorder::Get()->Count(clip);
}

// Shown copies under the UI pool whose name starts with `prefix`.
std::vector<GameObject*> Shown(const std::string& prefix) {
    std::vector<GameObject*> out;
    std::function<void(Transform&)> walk = [&](Transform& t) {
        // The pool's container of a template bears its name too; only the copies draw.
        if (t.gameObject().activeInHierarchy() && t.gameObject().name().rfind(prefix, 0) == 0 &&
            (t.gameObject().GetComponent<Image>() || t.gameObject().GetComponent<UINumber>()))
            out.push_back(&t.gameObject());
        for (Transform* c : t.children())
            walk(*c);
    };
    if (Data::self && Data::self->uiPool) walk(Data::self->uiPool->transform());
    return out;
}

// The path of a component's object from its root, for the UI driver.
std::string PathOf(const Behaviour* b) {
    std::string path;
    for (const Transform* t = b ? &b->transform() : nullptr; t; t = t->parent())
        path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path;
}

} // namespace

class PkBattleTest : public PkBattleFixture {
protected:
    void SetUp() override {
        Boot(0, 3);
        SetRival(1, 2, "对手");
        Tune();
    }
    // Runs to the fight and holds both fighters' HP still.
    void Fight() {
        EnterBattle();
        ASSERT_TRUE(RunUntilState(Match::战斗)) << w.log().Dump();
        StopAutoAttacks();
    }
    // The result panel as the end of this match left it, then hidden so another match can start.
    void CloseResult() {
        if (PanelBattleSettle::self) PanelBattleSettle::self->gameObject().SetActive(false);
        TimeScale::pauseNum = 0;
        TimeScale::SetPause(false);
    }
    Vector2 ScreenMiddle() const {
        return Vector2(static_cast<float>(Camera::screenWidth()) * 0.5f,
                       static_cast<float>(Camera::screenHeight()) * 0.6f);
    }
};

// The match waits, rolls both tanks in from off their marks, runs the judge's flag countdown and the ready
// banner, then fights; the judge runs off and is gone, and the HUD shows both names and HP bars throughout.
TEST_F(PkBattleTest, TheMatchRunsFromTheWaitThroughTheFlagIntoTheFight) {
    EnterBattle();
    ASSERT_NE(me(), nullptr);
    ASSERT_NE(rival(), nullptr);
    EXPECT_EQ(BattleModeManager::enterPKNum, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("enterPKNum", 0), 1);
    EXPECT_TRUE(me()->bePlayer);
    EXPECT_FALSE(rival()->bePlayer);
    EXPECT_EQ(rival()->roleI, 1);
    EXPECT_EQ(rival()->roleLevel, 2);
    const float myMark = me()->initPos.z, rivalMark = rival()->initPos.z;
    EXPECT_LT(myMark, rivalMark);
    EXPECT_FLOAT_EQ(me()->transform().position().z, myMark - 6.f);
    EXPECT_FLOAT_EQ(rival()->transform().position().z, rivalMark + 6.f);
    ASSERT_NE(battle()->battleJudge.get(), nullptr);
    BattleJudge* judge = battle()->battleJudge.get();

    ASSERT_NE(hud(), nullptr);
    EXPECT_TRUE(hud()->gameObject().activeInHierarchy());
    EXPECT_EQ(hud()->rivalName->text, "对手");
    EXPECT_EQ(hud()->playerName->text, TarvicManager::GetNickName());

    std::vector<Match> seen{battle()->curBattleModeEnum};
    std::vector<BattleJudgeState> judged{judge->judgeState};
    bool readyShown = false;
    float judgeFrom = 0.f;
    for (int i = 0; i < 1200 && seen.back() != Match::战斗; ++i) {
        w.Step();
        if (judge->judgeState != BattleJudgeState::跑走) judgeFrom = judge->transform().position().z;
        if (battle()->curBattleModeEnum != seen.back()) seen.push_back(battle()->curBattleModeEnum);
        if (judge->gameObject().activeSelf() && judge->judgeState != judged.back()) judged.push_back(judge->judgeState);
        readyShown = readyShown || hud()->pkReady->gameObject().activeSelf();
        if (battle()->curBattleModeEnum == Match::倒计时) {
            // Both stand on their marks once the countdown runs.
            EXPECT_FLOAT_EQ(me()->transform().position().z, myMark);
            EXPECT_FLOAT_EQ(rival()->transform().position().z, rivalMark);
        }
    }
    EXPECT_EQ(seen, (std::vector<Match>{Match::等待, Match::进场, Match::倒计时, Match::战斗}));
    EXPECT_EQ(judged,
              (std::vector<BattleJudgeState>{BattleJudgeState::待机, BattleJudgeState::踱步, BattleJudgeState::待机,
                                             BattleJudgeState::挥旗, BattleJudgeState::跑走}));
    EXPECT_TRUE(readyShown);
    EXPECT_TRUE(hud()->bePkReadyOver);
    EXPECT_EQ(me()->GetState(), Fighter::对战);
    EXPECT_EQ(rival()->GetState(), Fighter::对战);
    // The judge runs off along its own facing and is gone at the end of its run.
    ASSERT_TRUE(w.RunUntil([&] { return !judge->gameObject().activeSelf(); }, 300));
    EXPECT_GT(judge->transform().position().z, judgeFrom + 1.f);

    // Both bars carry the fighters' HP.
    w.Step();
    EXPECT_FLOAT_EQ(hud()->playerHpLab->curHp, static_cast<float>(me()->curHp));
    EXPECT_FLOAT_EQ(hud()->playerHpLab->maxHp, static_cast<float>(me()->maxHp));
    EXPECT_FLOAT_EQ(hud()->rivalHpLab->curHp, static_cast<float>(rival()->curHp));
    EXPECT_FLOAT_EQ(hud()->rivalHpLab->maxHp, static_cast<float>(rival()->maxHp));
}

// The player's tank brings its saved durability, the rival comes at full HP of its level, and both fight with
// their tank's numbers at their level.
TEST_F(PkBattleTest, ThePlayersTankStartsWithItsSavedDurability) {
    struct Case {
        const char* what;
        int hpPercent;
    };
    const Case cases[] = {{"a sound tank", 100}, {"a half-broken tank", 50}, {"a nearly broken tank", 3}};
    const Data::PlayerProperty& mine = data->PlayerPropertys[0];
    const Data::PlayerProperty& theirs = data->PlayerPropertys[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data::SavePlayer& tank = data->_savePlayers[0];
        tank.Hp = tank.MaxHp * c.hpPercent / 100;
        EnterBattle();
        EXPECT_EQ(me()->maxHp, mine.BaseHp + mine.HpAddWithLevel * 3);
        EXPECT_EQ(me()->attack, mine.BaseDamage + mine.DamageAddWithLevel * 3);
        EXPECT_EQ(me()->curHp, tank.Hp);
        EXPECT_EQ(rival()->maxHp, theirs.BaseHp + theirs.HpAddWithLevel * 2);
        EXPECT_EQ(rival()->curHp, rival()->maxHp);
        w.Step();
        EXPECT_FLOAT_EQ(hud()->playerHp, static_cast<float>(tank.Hp));
    }
}

// At the time limit the closing countdown starts with 3 s left and its last step decides: the player wins only
// with a strictly larger share of HP left. A death during the countdown ends the match by HP instead.
TEST_F(PkBattleTest, TheTimeLimitGoesToTheLargerShareOfHpAndADeathInTheCountdownEndsByHp) {
    mgr()->maxBattleTime = 4.f;
    struct Case {
        const char* what;
        float mine, theirs;
        bool killRival;
        bool win;
    };
    const Case cases[] = {
        {"equal shares lose", 0.5f, 0.5f, false, false},
        {"full against 99 % wins", 1.f, 0.99f, false, true},
        {"behind loses", 0.3f, 0.6f, false, false},
        {"the rival falls in the countdown", 0.2f, 0.9f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fight();
        me()->curHp = static_cast<int>(static_cast<float>(me()->maxHp) * c.mine);
        rival()->curHp = static_cast<int>(static_cast<float>(rival()->maxHp) * c.theirs);
        PkDownCountAni* countdown = hud()->downCountAni.get();
        ASSERT_NE(countdown, nullptr);
        ASSERT_TRUE(w.RunUntil([&] { return battle()->beLastOverTimeAni; }, 300));
        EXPECT_NEAR(battle()->curBattleTime, 1.f, 2.f * w.step());
        EXPECT_TRUE(countdown->gameObject().activeSelf());
        EXPECT_EQ(countdown->downCountIndex, 0);
        if (c.killRival) {
            w.Step(20);
            rival()->SetDamage(rival()->curHp, false);
        }
        ASSERT_TRUE(w.RunUntil([] { return PanelBattleSettle::bePanelActive(); }, 900)) << w.log().Dump();
        EXPECT_EQ(data->isGameWin, c.win);
        EXPECT_EQ(battle()->beBattleTimeOver, !c.killRival);
        EXPECT_EQ(PanelBattleSettle::self->beSuccess, c.win);
        EXPECT_EQ(battle()->curBattleModeEnum, Match::NULL_);
        if (c.killRival) {
            // The finishing move put the rival down and the win banner played out first.
            EXPECT_EQ(rival()->GetState(), Fighter::死亡);
            EXPECT_TRUE(rival()->beOnDead);
            EXPECT_TRUE(hud()->bePkSuccessOver);
        } else {
            EXPECT_TRUE(countdown->beSettleOver());
            EXPECT_FALSE(countdown->gameObject().activeSelf());
        }
        CloseResult();
    }
}

// A tap inside the effect interval does nothing; after it but inside the attack interval it shows the tap
// effect and its sound only; after both it hits the rival for the tap share of a roll and starts the special.
TEST_F(PkBattleTest, TapsFollowTheEffectAndAttackIntervals) {
    Fight();
    me()->curSelfAttackEffectIntervalTM = 0.f;
    me()->curSelfAttackIntervalTM = 0.f;
    const int hp = rival()->curHp;
    const size_t effects = Shown("PkFingerEffect").size();
    const int touches = Heard("E_PK_Touch");

    UiPointer::Tap(ScreenMiddle());
    w.Step(2);
    EXPECT_EQ(rival()->curHp, hp);
    EXPECT_EQ(Shown("PkFingerEffect").size(), effects);
    EXPECT_EQ(Heard("E_PK_Touch"), touches);

    w.RunFor(0.25f);
    UiPointer::Tap(ScreenMiddle());
    w.Step(2);
    EXPECT_EQ(rival()->curHp, hp);
    const std::vector<GameObject*> shown = Shown("PkFingerEffect");
    EXPECT_EQ(shown.size(), effects + 1);
    EXPECT_EQ(Heard("E_PK_Touch"), touches + 1);
    EXPECT_EQ(me()->GetState(), Fighter::对战);
    // The effect stands where the finger went down.
    if (!shown.empty() && UiMgr::self->UICamera) {
        const Vector3 at = UiMgr::self->UICamera->WorldToScreenPoint(shown.back()->transform().position());
        EXPECT_NEAR(at.x, ScreenMiddle().x, 2.f);
        EXPECT_NEAR(at.y, ScreenMiddle().y, 2.f);
    }

    w.RunFor(0.3f);
    UiPointer::Tap(ScreenMiddle());
    w.Step(2);
    const Data::PlayerProperty& p = data->PlayerPropertys[0];
    const int lost = hp - rival()->curHp;
    EXPECT_GE(lost,
              static_cast<int>(0.5f * static_cast<float>(static_cast<int>(p.MinDamagePercent * me()->attack))) - 1);
    EXPECT_LE(lost, static_cast<int>(0.5f * p.MaxDamagePercent * static_cast<float>(me()->attack)) + 1);
    EXPECT_GT(lost, 0);
    EXPECT_EQ(me()->GetState(), Fighter::对战1);
    EXPECT_EQ(Heard("E_PK_Touch"), touches + 2);
    EXPECT_FALSE(Shown("UICriticalHurtNum").empty());
}

// The rival's damage grows by the tank-gap row that matches the gap exactly (only for a stronger tank) and by the
// day's PK-count row; the player's own damage uses neither.
TEST_F(PkBattleTest, TheRivalsDamageFactorsFollowTheGapAndTheDaysMatches) {
    EnterBattle();
    struct Case {
        const char* what;
        int playerI, rivalI, pkNum;
        float expected;
    };
    mgr()->rivalAttackConfig = {{1, 1.2f}, {2, 1.5f}};
    mgr()->rivalAttackOnTimeConfig = {{1, 2, 1.f}, {3, 5, 0.8f}, {6, 99, 1.25f}};
    const Case cases[] = {
        {"two tanks stronger", 1, 3, 1, 1.5f},
        {"one tank stronger", 2, 3, 2, 1.2f},
        {"a gap no row names", 0, 6, 1, 1.f},
        {"a weaker rival", 4, 2, 1, 1.f},
        {"the same tank, later in the day", 3, 3, 4, 0.8f},
        {"stronger and later", 1, 2, 7, 1.2f * 1.25f},
        {"no day row matches", 2, 4, 0, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me()->roleI = c.playerI;
        rival()->roleI = c.rivalI;
        BattleModeManager::enterPKNum = c.pkNum;
        EXPECT_FLOAT_EQ(rival()->GetRivalAttackValue(), c.expected);
    }
    // Huge factors leave the player's roll within its own bounds.
    mgr()->rivalAttackConfig = {{1, 10.f}};
    mgr()->rivalAttackOnTimeConfig = {{0, 99, 10.f}};
    me()->roleI = 0;
    rival()->roleI = 1;
    me()->attack = rival()->attack = 100;
    me()->battleAttackConfig.autoAttackDamageValue = rival()->battleAttackConfig.autoAttackDamageValue = 1.f;
    const Data::PlayerProperty& p = data->PlayerPropertys[0];
    const Data::PlayerProperty& q = data->PlayerPropertys[1];
    for (int i = 0; i < 50; ++i) {
        const int mine = me()->GetDamage();
        EXPECT_GE(mine, static_cast<int>(p.MinDamagePercent * 100.f) - 1);
        EXPECT_LE(mine, static_cast<int>(p.MaxDamagePercent * 100.f));
        EXPECT_GE(rival()->GetDamage(), static_cast<int>(q.MinDamagePercent * 100.f * 100.f) - 1);
    }
}

// The player's tank falls: the rival's finishing move puts it down and the revive panel opens once. A revive rolls
// it in again at full durability and the fight goes on straight away, without judge or countdown; a second fall
// refused ends the match as lost with the rival kept.
TEST_F(PkBattleTest, AFallenTankIsOfferedOneReviveAPerDeathAndARefusalLoses) {
    TeachMgr::setTeachTimes(TeachEnum::Teach_Dead_UP, TeachMgr::kFinished);
    data->saveCoin = 50000;
    Fight();
    const int points = mgr()->playerChampionshipPoint;
    const int opens = PanelGameRelive::openCalls;
    me()->SetDamage(me()->curHp, false);
    w.Step(2);
    EXPECT_EQ(battle()->curBattleModeEnum, Match::结算);
    EXPECT_EQ(rival()->GetState(), Fighter::对战2);
    ASSERT_TRUE(w.RunUntil([] { return PanelGameRelive::bePanelActive(); }, 600)) << w.log().Dump();
    EXPECT_EQ(me()->GetState(), Fighter::死亡);
    EXPECT_TRUE(me()->beOnDead);
    EXPECT_FALSE(data->isGameWin);
    // While the panel is up the dead fighter does not ask again.
    w.Step(120);
    EXPECT_EQ(PanelGameRelive::openCalls, opens + 1);

    ASSERT_TRUE(UiDriver::ClickPath(w, PathOf(PanelGameRelive::self) + "/Frame/BtnRepair"));
    w.Step(2);
    EXPECT_FALSE(PanelGameRelive::bePanelActive());
    EXPECT_EQ(me()->GetState(), Fighter::进场);
    EXPECT_EQ(me()->curHp, me()->maxHp);
    EXPECT_EQ(data->curReviveNum, 1);
    EXPECT_EQ(battle()->curBattleTime, 0.f);
    ASSERT_TRUE(RunUntilState(Match::战斗, 5.f));
    EXPECT_FALSE(battle()->battleJudge->gameObject().activeSelf());
    EXPECT_EQ(me()->GetState(), Fighter::对战);
    EXPECT_FALSE(hud()->downCountAni->gameObject().activeSelf());

    StopAutoAttacks();
    me()->SetDamage(me()->curHp, false);
    ASSERT_TRUE(w.RunUntil([] { return PanelGameRelive::bePanelActive(); }, 600));
    EXPECT_EQ(PanelGameRelive::openCalls, opens + 2);
    PanelGameRelive::self->BtnBack();
    EXPECT_TRUE(battle()->beUnRelivePlayer);
    ASSERT_TRUE(w.RunUntil([] { return PanelBattleSettle::bePanelActive(); }, 120)) << w.log().Dump();
    EXPECT_FALSE(PanelBattleSettle::self->beSuccess);
    EXPECT_EQ(mgr()->playerChampionshipPoint, points);
    EXPECT_TRUE(mgr()->mRivalData.has_value());
}

// The tap tutorial opens once, when both tanks have rolled in the first time, and holds the match until it closes.
TEST_F(PkBattleTest, TheTapTutorialHoldsTheMatchUntilItCloses) {
    TeachMgr::saveTeachItemTimes[static_cast<size_t>(TeachEnum::教学_对战点击屏幕)] = 0;
    ASSERT_FALSE(TeachMgr::CheckTeachOver(TeachEnum::教学_对战点击屏幕));
    EnterBattle();
    ASSERT_TRUE(w.RunUntil([] { return PanelTeach::bePanelActive(); }, 600)) << w.log().Dump();
    EXPECT_EQ(PanelTeach::self->teachEnum, TeachEnum::教学_对战点击屏幕);
    // The roll-in is over and the countdown is next, but nothing runs while the tutorial shows.
    EXPECT_EQ(battle()->curBattleModeEnum, Match::倒计时);
    const float down = battle()->curBattleDownTime;
    w.Step(120);
    EXPECT_EQ(battle()->curBattleModeEnum, Match::倒计时);
    EXPECT_EQ(battle()->curBattleDownTime, down);
    PanelTeach::self->gameObject().SetActive(false);
    ASSERT_TRUE(RunUntilState(Match::战斗));
    EXPECT_TRUE(battle()->beTeach);
}

// Every emote period the fighter that lost less HP shows its attack emote and the other, a moment later, its hurt
// emote; the rival's are mirrored.
TEST_F(PkBattleTest, EmotesFollowWhoLostMoreSinceTheLastLook) {
    mgr()->attackFaceAniIntervalTime = 0.5f;
    mgr()->attackAndHurtFaceAniTime = 0.2f;
    Fight();
    ASSERT_NE(me()->facePointTF.get(), nullptr);
    // The emotes shown now, by anchor: kind and whether mirrored.
    auto emotes = [] {
        std::vector<std::pair<const Transform*, std::pair<int, bool>>> out;
        std::function<void(Transform&)> walk = [&](Transform& t) {
            if (FaceAni* f = t.gameObject().GetComponent<FaceAni>(); f && t.gameObject().activeInHierarchy())
                for (size_t k = 0; k < f->faceAnis.size(); ++k)
                    if (f->faceAnis[k] && f->faceAnis[k]->gameObject().activeSelf())
                        out.push_back(
                            {f->worldBiontTF.get(), {static_cast<int>(k), f->transform().localScale().x < 0.f}});
            for (Transform* c : t.children())
                walk(*c);
        };
        walk(Data::self->uiPool->transform());
        return out;
    };
    struct Case {
        const char* what;
        bool rivalLosesMore;
    };
    for (const Case c : {Case{"the rival lost more", true}, Case{"the player lost more", false}}) {
        SCOPED_TRACE(c.what);
        Data::self->uiPool->SetHideAll();
        battle()->curAttackFaceTime = 0.f;
        battle()->lastPlayerHp = static_cast<float>(me()->curHp);
        battle()->lastRivalHp = static_cast<float>(rival()->curHp);
        (c.rivalLosesMore ? rival() : me())->SetDamage(40, false);
        Data::self->uiPool->SetHideAll();
        BattleObject* attacker = c.rivalLosesMore ? me() : rival();
        BattleObject* hurt = c.rivalLosesMore ? rival() : me();
        ASSERT_TRUE(w.RunUntil([&] { return !emotes().empty(); }, 60));
        auto shown = emotes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].first, attacker->facePointTF.get());
        EXPECT_EQ(shown[0].second, std::make_pair(1, !attacker->bePlayer));
        w.RunFor(0.25f);
        shown = emotes();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].first, hurt->facePointTF.get());
        EXPECT_EQ(shown[1].second, std::make_pair(2, !hurt->bePlayer));
    }
}

// Without a judge to wave the flag (its template missing or gone), the countdown still ends in the fight.
TEST_F(PkBattleTest, WithoutAJudgeTheCountdownStillStartsTheFight) {
    EnterBattle();
    ASSERT_NE(battle()->battleJudge.get(), nullptr);
    battle()->battleJudge->gameObject().SetActive(false);
    ASSERT_TRUE(RunUntilState(Match::战斗, 10.f)) << w.log().Dump();
    EXPECT_TRUE(hud()->bePkReadyOver);
    EXPECT_EQ(me()->GetState(), Fighter::对战);
}
