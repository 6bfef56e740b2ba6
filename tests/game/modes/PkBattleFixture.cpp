/*
 * Drives the booted game into a PK duel so that tests can step it and read its state. Boot comes
 * first because it sets `data` and makes sure a manager exists, which SetRival, Tune and
 * EnterBattle then use. EnterBattle loads the match, RunUntilState steps it to a phase, and
 * StopAutoAttacks needs both fighters standing. Much of the state is static and outlives a single
 * test, so the constructor and destructor reset part of it.
 */
#include "tests/game/modes/PkBattleFixture.h"

#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/core/TimeScale.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/PanelTeach.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TeachMgr.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

#include <algorithm>

using namespace eng;

PkBattleFixture::PkBattleFixture() {
    // A panel an earlier world looked up but never showed keeps its static; this world finds its own.
    PanelGameRelive::self = nullptr;
    // Static counts would otherwise carry over from an earlier test in the same process.
    PanelBattleSettle::successNum = 0;
    BattleModeManager::pkSuccessNum = 0;
    BattleModeManager::enterPKNum = 0;
}

PkBattleFixture::~PkBattleFixture() {
    TimeScale::pauseNum = 0;
}

PanelBattlePlay* PkBattleFixture::hud() const {
    // Looked up on each call, so it follows the current GamePanel; null while there is none.
    return GamePanel::self ? GamePanel::self->battlePanel.get() : nullptr;
}

// A failed ASSERT_ returns from Boot only, so the caller's next lines still run.
void PkBattleFixture::Boot(int role, int level) {
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
    data = Data::self;
    ASSERT_NE(data, nullptr);
    if (!mgr()) {
        // Until the boot scene carries the PK manager, one made here stands in with the duel's test numbers.
        GameObject* m = w.Create("BattleModeManager");
        m->AddComponent<BattleModeManager>();
        // Keeps the manager alive through the scene loads that follow here and in EnterBattle.
        Object::DontDestroyOnLoad(m);
        Tune();
    }
    ASSERT_NE(mgr(), nullptr);
    UiMgr::self->HideMenuPanels(true);
    std::fill(StoryDialogMgr::beShowDialogFlag.begin(), StoryDialogMgr::beShowDialogFlag.end(), 1);
    if (!PanelTeach::self) {
        GameObject* teach = w.Create("PanelTeach", &UiMgr::self->uiCanvas->transform());
        teach->AddComponent<PanelTeach>();
        teach->SetActive(false);
    }
    ASSERT_TRUE(w.LoadScene("Data"));
    data->objectPool = GameObject::Find("ObjectPool")->GetComponent<Pool>();
    data->curPlayerI = role;
    Data::SavePlayer& tank = data->_savePlayers[static_cast<size_t>(role)];
    tank.level = level;
    const Data::PlayerProperty& p = data->PlayerPropertys[static_cast<size_t>(role)];
    // With a base of 100 and 10 per level, level 3 gives 130; level 1 already includes one step.
    tank.MaxHp = p.BaseHp + p.HpAddWithLevel * level;
    tank.Hp = tank.MaxHp;
}

void PkBattleFixture::SetRival(int roleI, int level, const std::string& name) {
    BattleObjData r;
    r.name = name;
    r.roleI = roleI;
    r.level = level;
    mgr()->mRivalData = r;
    mgr()->beHasRival = true;
}

void PkBattleFixture::Tune() {
    BattleModeManager* m = mgr();
    m->maxBattleTime = 30.f;
    m->battleStartWaiteTime = 0.5f;
    m->battleDownTime = 0.5f;
    m->battleEnterDis = 6.f;
    m->battleObjEnterSpeed = 12.f;
    m->battleJudgeAwaySpeed = 8.f;
    m->pkHurtACInterTime = 1.f;
    m->selfAttackEffectInterTime = 0.2f;
    m->attackFaceAniIntervalTime = 2.f;
    m->attackAndHurtFaceAniTime = 0.5f;
    BattleModeManager::BattleAttackConfig c;
    c.autoAttackIntervalTime = 1.f;
    c.autoAttackDamageValue = 1.f;
    // Longer than the 0.2 s effect interval, so a tap 0.25 s after the last one shows its effect
    // but deals no damage.
    c.selfAttackIntervalTime = 0.5f;
    c.selfAttackValue = 0.5f;
    c.selfAttackShowValue = 1.f;
    c.specialAttackIntervalTimeMin = 3.f;
    c.specialAttackIntervalTimeMax = 5.f;
    c.deadAniTime = 0.2f;
    m->battleAttackConfig.assign(Data::MaxPlayer, c);
    // With no rows to match, the rival's damage factors stay at 1.
    m->rivalAttackConfig.clear();
    m->rivalAttackOnTimeConfig.clear();
    // Otherwise the tutorial could open after the roll-in and hold the match at its countdown.
    TeachMgr::setTeachTimes(TeachEnum::教学_对战点击屏幕, -2);
}

void PkBattleFixture::EnterBattle() {
    // A match already in play goes with its scene; the next one is the new scene's.
    Ref<BattleMode> old(BattleMode::mInstance);
    data->curGameMode = GameMode::对战模式;
    ChapterMgr::self->loadGameLevel(data->selectChapterI);
    // Entered once the loading screen has gone and the HUD stands over the new match.
    auto entered = [&] {
        const PanelLoading* loading = UiMgr::self->panelLoading.get();
        // `old` must read null first, or the previous match's instance could pass for the new one.
        return !old.get() && BattleMode::mInstance && GamePanel::bePanelActive() &&
               !(loading && loading->gameObject().activeSelf());
    };
    ASSERT_TRUE(w.RunUntil(entered, 900)) << w.log().Dump();
}

bool PkBattleFixture::RunUntilState(BattleMode::BattleModeEnum state, float seconds) {
    // Seconds become whole steps: 20 s at a 0.05 s step is about 400.
    return w.RunUntil([&] { return battle() && battle()->curBattleModeEnum == state; },
                      static_cast<int>(seconds / w.step()));
}

void PkBattleFixture::StopAutoAttacks() {
    for (BattleObject* f : {me(), rival()}) {
        // About eleven days, far beyond any match.
        f->battleAttackConfig.autoAttackIntervalTime = 1e6f;
        f->battleAttackConfig.specialAttackIntervalTimeMin = 1e6f;
        f->battleAttackConfig.specialAttackIntervalTimeMax = 1e6f;
        // Changing the bounds alone would leave the interval already held here.
        f->setSpecialAttackInterTM = 1e6f;
        // The first strike of the attack animation lands once; it is spent here.
        f->beFirstAttack = false;
    }
}
