#include "app/ScriptedPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPointer.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/GameMode.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/garage/PanelVideoGet.h"
#include "game/level/BackMainMenuTip.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelGamePause.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/PanelTeach.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/FlyShootModel.h"
#include "game/modes/PanelBattlePKGoal.h"
#include "game/modes/PanelBattlePlay.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/modes/PanelEndLessGetTreasure.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/modes/PanelPKRepairTips.h"
#include "game/modes/PanelSupply.h"
#include "game/player/FollowC.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/ui/GamePanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace eng;

namespace {

constexpr int kStickFinger = 0;
constexpr int kAttackFinger = 1;
constexpr int kTapFinger = 2;
constexpr int kFlyFinger = 3;
// The most the steering finger moves in one frame, in screen pixels.
constexpr float kFlyStep = 6.f;
// How far the thumb pushes the stick, in screen pixels.
constexpr float kStickPush = 60.f;
// Enemies further behind the tank than this turn it round.
constexpr float kTurnBackDistance = 4.f;
// In a locked room, close enough to the nearest enemy to hold the ground and fire.
constexpr float kLockRange = 7.f;
// Frames of a fight without any enemy losing health before the tank gives ground, and how long it does.
constexpr int kStallFrames = 360;
constexpr int kBackOffFrames = 90;
// Frames between two taps: a tap is a finger down and up over two frames, and buttons debounce.
constexpr int kTapGap = 40;
// Frames between two taps on the duel's screen: a quick, steady drumming.
constexpr int kDuelTapGap = 6;

bool Shown(const GameObject* go) {
    return go && go->activeInHierarchy();
}

// The centre of a UI object on the screen; empty when it has no rect.
std::optional<Vector2> CentreOf(const GameObject& go) {
    const auto* rect = dynamic_cast<const RectTransform*>(&go.transform());
    if (!rect) return std::nullopt;
    return UiPointer::ScreenCenterOf(*rect);
}

} // namespace

ScriptedPlayer::ScriptedPlayer() : ScriptedPlayer(Options{}) {}

ScriptedPlayer::ScriptedPlayer(Options options)
    : options_(options), successOpens_(PanelGameSuccess::openCalls), giftOpens_(PanelGiftRole1CJ::openCalls),
      vipOpens_(PanelVip_ZhiZun::openCalls) {}

void ScriptedPlayer::Tick() {
    if (tapCooldown_ > 0) --tapCooldown_;
    if (duelCooldown_ > 0) --duelCooldown_;
    if (backKeyDown_) {
        Input::Feed().KeyUp(KeyCode::Escape);
        backKeyDown_ = false;
    }
    if (outcome_ != Outcome::Playing) return;
    if (AnswerPanels()) return;
    Drive();
}

bool ScriptedPlayer::WinRouteTaken() const {
    // The level-clear screen, or an offer the win shows before it.
    return PanelGameSuccess::openCalls > successOpens_ || PanelGiftRole1CJ::openCalls > giftOpens_ ||
           PanelVip_ZhiZun::openCalls > vipOpens_ || PanelGameSuccess::bePanelActive();
}

bool ScriptedPlayer::Answer(const char* panel, GameObject* button) {
    Release();
    if (tapCooldown_ > 0 || !Shown(button)) return true;
    if (auto* b = button->GetComponent<Button>(); b && !b->interactable) return true;
    if (auto at = CentreOf(*button)) {
        UiPointer::Tap(*at, kTapFinger);
        answered_.push_back(panel);
        tapCooldown_ = kTapGap;
    }
    return true;
}

void ScriptedPlayer::TapBackKey(const char* panel) {
    Release();
    if (tapCooldown_ > 0) return;
    Input::Feed().KeyDown(KeyCode::Escape);
    backKeyDown_ = true;
    answered_.push_back(panel);
    tapCooldown_ = kTapGap;
}

bool ScriptedPlayer::AnswerEndless() {
    // The chest opens by itself; a reward role waits for its claim.
    const bool chest = PanelEndLessGetTreasure::bePanelActive();
    if (chestShown_ && !chest) ++chests_;
    chestShown_ = chest;
    const bool supply = PanelSupply::bePanelActive();
    if (supplyShown_ && !supply) ++supplies_;
    supplyShown_ = supply;
    if (leftResults_) {
        // The results are left: the run is over once the garage or the endless goal shows.
        if (PanelSelectTank::bePanelActive() || PanelSelectChapter::bePanelActive() ||
            PanelLevelGoalEndLess::bePanelActive()) {
            Release();
            outcome_ = Outcome::Ended;
            return true;
        }
        if (PanelVideoGet::bePanelActive()) return Answer("PanelVideoGet", PanelVideoGet::self->btnClose.get());
        if (DeclineOffers()) return true;
        Release();
        return true;
    }
    if (PanelEndLessSettle::bePanelActive()) {
        PanelEndLessSettle* p = PanelEndLessSettle::self;
        if (PanelVideoGet::bePanelActive()) return Answer("PanelVideoGet", PanelVideoGet::self->btnClose.get());
        // An offer over the results takes the taps meant for them: it is closed first.
        if (DeclineOffers()) return true;
        if (!p->canClick) {
            Release();
            return true;
        }
        const size_t before = answered_.size();
        Answer(PanelEndLessSettle::panelName, options_.endlessAgain ? p->btnNext.get() : p->btnBack.get());
        if (answered_.size() > before) leftResults_ = true;
        return true;
    }
    if (chest) {
        PanelEndLessGetTreasure* p = PanelEndLessGetTreasure::self;
        if (p->openTreasureIndex == 4) return Answer(PanelEndLessGetTreasure::panelName, p->btnGetRole.get());
        Release();
        return true;
    }
    if (supply) {
        PanelSupply* p = PanelSupply::self;
        GameObject* repair = p->btnRepair.get();
        const Data* d = Data::self;
        // A repair is taken when it is free or the coins cover it; anything else is declined.
        const bool affordable = p->beRepairFree || (d && d->saveCoin >= p->repairCostNum);
        if (p->beSupplyRepair && affordable && Shown(repair) && Shown(p->btnBack.get()))
            return Answer(PanelSupply::panelName, repair);
        return Answer(PanelSupply::panelName, p->btnBack.get());
    }
    if (PanelLevelGoalEndLess::bePanelActive()) {
        PanelLevelGoalEndLess* p = PanelLevelGoalEndLess::self;
        if (!p->canClick) {
            Release();
            return true;
        }
        return Answer("PanelEndLessGoal", p->btnEndless.get());
    }
    const Data* d = Data::self;
    if (!d || d->curGameMode != GameMode::无尽模式 || !EndLessModeMgr::Instance()) return false;
    if (BackMainMenuTip::bePanelActive())
        return Answer(BackMainMenuTip::panelName,
                      leaving_ ? BackMainMenuTip::self->btnOK.get() : BackMainMenuTip::self->btnBack.get());
    if (PanelGamePause::bePanelActive())
        return Answer("PanelGamePause",
                      leaving_ ? PanelGamePause::self->btnBack.get() : PanelGamePause::self->btnContinue.get());
    // Enough waves: pause and leave, as a player calls it a day.
    if (options_.endlessWaves > 0 && chests_ >= options_.endlessWaves && GamePanel::bePanelActive()) {
        GamePanel* hud = GamePanel::self;
        GameObject* pause = hud->pauseObj.get();
        if (!Shown(pause)) return false;
        leaving_ = true;
        return Answer("GamePanel", pause);
    }
    return false;
}

bool ScriptedPlayer::DeclineOffers() {
    if (PanelGiftVSTLW::bePanelActive()) return Answer(PanelGiftVSTLW::panelName, PanelGiftVSTLW::self->btnBack.get());
    if (PanelGiftRole1CJ::bePanelActive())
        return Answer(PanelGiftRole1CJ::panelName, PanelGiftRole1CJ::self->btnBack.get());
    if (PanelGiftRole2WD::bePanelActive())
        return Answer(PanelGiftRole2WD::panelName, PanelGiftRole2WD::self->btnBack.get());
    if (PanelVip_ZhiZun::bePanelActive())
        return Answer(PanelVip_ZhiZun::panelName, PanelVip_ZhiZun::self->btnBack.get());
    return false;
}

bool ScriptedPlayer::AnswerPanels() {
    if (AnswerEndless()) return true;
    if (options_.untilClearScreen ? PanelGameSuccess::bePanelActive() : WinRouteTaken()) {
        Release();
        outcome_ = Outcome::Won;
        return true;
    }
    if (DeclineOffers()) return true;
    // A story dialogue is tapped through: the first tap completes a typing line, the next one moves on.
    if (PanelStoryDialog::bePanelActive())
        return Answer(PanelStoryDialog::panelName, PanelStoryDialog::self->btnTouch.get());
    // The tutorial's overlay lies over every other panel: its lifted button is pressed, and a timed step is
    // tapped away once it takes taps. The stick's step is answered by driving.
    if (PanelTeach::bePanelActive()) {
        PanelTeach* teach = PanelTeach::self;
        Transform* btn = teach->teachBtn.get();
        GamePanel* hud = GamePanel::self;
        const bool stick = hud && hud->joystick && btn == &hud->joystick->transform();
        if (btn && !stick) return Answer(PanelTeach::panelName, &btn->gameObject());
        if (Transform* tap = teach->btnTeackTF.get(); tap && tap->gameObject().activeInHierarchy()) {
            if (teach->beClickDelay) {
                Release();
                return true;
            }
            return Answer(PanelTeach::panelName, &tap->gameObject());
        }
    }
    if (AnswerPkRepair()) return true;
    // The PK entry screen: Start, once its intro lets it take taps; the matching that follows runs by itself.
    if (PanelBattlePKGoal::bePanelActive()) {
        PanelBattlePKGoal* p = PanelBattlePKGoal::self;
        if (!p->canClick) {
            Release();
            return true;
        }
        return Answer(PanelBattlePKGoal::panelName, p->btnStart.get());
    }
    // The duel's result: once its buttons answer, the match is over and Continue leads back to the PK entry.
    if (PanelBattleSettle::bePanelActive()) {
        PanelBattleSettle* p = PanelBattleSettle::self;
        if (!p->canClick) {
            Release();
            return true;
        }
        const size_t before = answered_.size();
        Answer(PanelBattleSettle::panelName, p->btnContinue.get());
        if (answered_.size() > before) outcome_ = p->beSuccess ? Outcome::Won : Outcome::Lost;
        return true;
    }
    if (PanelGameFail::bePanelActive()) {
        // Lost once it has tapped the way back out.
        const size_t before = answered_.size();
        Answer(PanelGameFail::panelName, PanelGameFail::self->btnNext.get());
        if (answered_.size() > before) outcome_ = Outcome::Lost;
        return true;
    }
    if (PanelGameRelive::bePanelActive()) {
        PanelGameRelive* p = PanelGameRelive::self;
        // A revive is taken when it is free or the balance covers it; a player who cannot pay declines it.
        const Data* d = Data::self;
        const bool affordable = p->beFreeRepair || (d && d->costMenoyEnough(p->costType, p->costNum));
        return Answer("PanelGameRelive", options_.standStill || !affordable ? p->btnBack.get() : p->btnRepair.get());
    }
    if (PanelLevelGoal::bePanelActive()) return Answer(PanelLevelGoal::panelName, PanelLevelGoal::self->btnStart.get());
    // A role offered for the level is declined: its close button, else the phone's back key.
    if (PanelTryUseRole::bePanelActive()) {
        GameObject* back = PanelTryUseRole::self->btnBack.get();
        if (back && back->activeInHierarchy()) return Answer(PanelTryUseRole::panelName, back);
        TapBackKey(PanelTryUseRole::panelName);
        return true;
    }
    return false;
}

bool ScriptedPlayer::AnswerPkRepair() {
    if (!PanelPKRepairTips::bePanelActive()) return false;
    PanelPKRepairTips* p = PanelPKRepairTips::self;
    Data* d = Data::self;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(p->roleType, p->roleI) : nullptr;
    // A whole tank needs nothing: the tip is closed.
    if (!rec || rec->Hp >= rec->MaxHp)
        return Answer(PanelPKRepairTips::panelName, Shown(p->btnBack.get()) ? p->btnBack.get() : p->bgBtn.get());
    // The repair is paid when the coins cover it; else the video's coins are fetched first, else the tip is left.
    if (d->costMenoyEnough(p->costData.costType, p->costData.costNum))
        return Answer(PanelPKRepairTips::panelName, p->btnRepair.get());
    if (Shown(p->btnWatchVideo.get())) return Answer(PanelPKRepairTips::panelName, p->btnWatchVideo.get());
    return Answer(PanelPKRepairTips::panelName, p->btnBack.get());
}

bool ScriptedPlayer::TapDuel() {
    const GamePanel* hud = GamePanel::self;
    const PanelBattlePlay* duel = hud ? hud->battlePanel.get() : nullptr;
    if (!duel || !Shown(&duel->gameObject())) return false;
    Release();
    if (options_.standStill || duelCooldown_ > 0) return true;
    // Anywhere on the battlefield counts; the middle of the screen, clear of the bars at the top.
    const Vector2 at(static_cast<float>(Camera::screenWidth()) * 0.5f,
                     static_cast<float>(Camera::screenHeight()) * 0.45f);
    UiPointer::Tap(at, kTapFinger);
    ++duelTaps_;
    duelCooldown_ = kDuelTapGap;
    return true;
}

void ScriptedPlayer::Drive() {
    if (TapDuel()) return;
    const Data* d = Data::self;
    const Player* tank = Player::self;
    if (options_.standStill || !GamePanel::bePanelActive() || !tank || (d && d->isGameWin)) {
        Release();
        return;
    }
    if (SteerPlane()) return;
    if (tank->isDead) {
        Release();
        return;
    }
    float direction = ChooseDirection();
    // A fight that makes no progress (an enemy hovering where no shot reaches it) is drawn back into reach by
    // giving ground for a moment.
    if (WatchStall()) direction = -1.f;
    if (direction == 0.f)
        LiftStick();
    else
        HoldStick(direction);
    HoldAttack();
    UseSkills();
}

float ScriptedPlayer::ChooseDirection() const {
    const Data* d = Data::self;
    const float z = Player::self->transform().position().z;
    // In a locked room the tank is not held by the doors: it closes on the nearest enemy, faces it and holds its
    // ground there, as a person keeps the fight on the screen.
    const ChapterMgr* chapters = ChapterMgr::self;
    if (d && d->isAttackMode && chapters && chapters->CurEnemyCreatType == EnemyCreatType::Lock) {
        float best = std::numeric_limits<float>::max(), gap = 0.f;
        for (const auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
            for (const Ref<Biont>& r : *list) {
                const Biont* b = r.get();
                if (!b || b->isDead || !b->gameObject().activeInHierarchy()) continue;
                const float dz = b->transform().position().z - z;
                if (std::fabs(dz) < best) best = std::fabs(dz), gap = dz;
            }
        if (best == std::numeric_limits<float>::max()) return 0.f;
        const float toward = gap >= 0.f ? 1.f : -1.f;
        if (best > kLockRange || (toward > 0.f) != Player::self->isLookRight) return toward;
        return 0.f;
    }
    // Drive right unless every enemy in play is behind.
    bool ahead = false, behind = false;
    auto look = [&](const std::vector<Ref<Biont>>& list) {
        for (const Ref<Biont>& r : list) {
            const Biont* b = r.get();
            if (!b || b->isDead || !b->gameObject().activeInHierarchy()) continue;
            (b->transform().position().z - z < -kTurnBackDistance ? behind : ahead) = true;
        }
    };
    if (d) {
        look(d->curGroundEnemyBionts);
        look(d->curSkyEnemyBionts);
    }
    return behind && !ahead ? -1.f : 1.f;
}

bool ScriptedPlayer::WatchStall() {
    const Data* d = Data::self;
    long long health = 0;
    int live = 0;
    if (d)
        for (const auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
            for (const Ref<Biont>& r : *list)
                if (const Biont* b = r.get(); b && !b->isDead && b->gameObject().activeInHierarchy()) {
                    health += b->curHp;
                    ++live;
                }
    if (backOffFrames_ > 0) {
        --backOffFrames_;
        stallFrames_ = 0;
        lastEnemyHealth_ = health;
        return true;
    }
    if (live == 0 || health != lastEnemyHealth_) {
        stallFrames_ = 0;
        lastEnemyHealth_ = health;
        return false;
    }
    if (++stallFrames_ >= kStallFrames) {
        backOffFrames_ = kBackOffFrames;
        stallFrames_ = 0;
    }
    return false;
}

void ScriptedPlayer::HoldStick(float direction) {
    GamePanel* hud = GamePanel::self;
    if (!hud || !hud->joystick || !Shown(&hud->joystick->gameObject())) return;
    // The game let go of the stick under the thumb (a tutorial step took it): lift and press again.
    if (stickDown_ && !hud->joystick->isClick) {
        LiftStick();
        return;
    }
    if (!stickDown_) {
        auto at = CentreOf(hud->joystick->gameObject());
        if (!at) return;
        stickAt_ = *at;
        Input::Feed().TouchDown(kStickFinger, stickAt_);
        stickDown_ = true;
        stickDirection_ = 0.f;
        return;
    }
    if (direction != stickDirection_) {
        Input::Feed().TouchMove(kStickFinger, stickAt_ + Vector2(kStickPush * direction, 0.f));
        stickDirection_ = direction;
    }
}

void ScriptedPlayer::LiftStick() {
    if (!stickDown_) return;
    Input::Feed().TouchUp(kStickFinger, stickAt_ + Vector2(kStickPush * stickDirection_, 0.f));
    stickDown_ = false;
}

void ScriptedPlayer::HoldAttack() {
    if (attackDown_) return;
    GamePanel* hud = GamePanel::self;
    if (!hud || !Shown(hud->attackBtn.get())) return;
    auto at = CentreOf(*hud->attackBtn);
    if (!at) return;
    attackAt_ = *at;
    Input::Feed().TouchDown(kAttackFinger, attackAt_);
    attackDown_ = true;
}

void ScriptedPlayer::LiftAttack() {
    if (!attackDown_) return;
    Input::Feed().TouchUp(kAttackFinger, attackAt_);
    attackDown_ = false;
}

void ScriptedPlayer::UseSkills() {
    GamePanel* hud = GamePanel::self;
    if (!hud || tapCooldown_ > 0) return;
    // A skill button is ready when it shows, answers touches and its cooldown overlay is empty.
    for (size_t i = 0; i < hud->playerSkillBtn.size(); ++i) {
        Button* b = hud->playerSkillBtn[i].get();
        if (!b || !Shown(&b->gameObject()) || !b->enabled() || !b->interactable) continue;
        Image* cd = i < hud->playerSkillCDTmImage.size() ? hud->playerSkillCDTmImage[i].get() : nullptr;
        if (cd && Shown(&cd->gameObject()) && cd->fillAmount() > 0.f) continue;
        auto at = CentreOf(b->gameObject());
        if (!at) continue;
        UiPointer::Tap(*at, kTapFinger);
        ++skillTaps_;
        tapCooldown_ = kTapGap;
        return;
    }
}

bool ScriptedPlayer::SteerPlane() {
    const Data* d = Data::self;
    if (!d || !d->beFlyModel) {
        LiftFlyFinger();
        return false;
    }
    LiftStick();
    LiftAttack();
    const FlyShootModel* fly = FlyShootModel::self;
    FollowC* plane = FollowC::self;
    Camera* cam = CameraMgr::self ? CameraMgr::self->thisCamera.get() : nullptr;
    if (!fly || fly->curFlyModelState != FlyModelState::Fly_Run || !plane || plane->isDead || !cam) {
        LiftFlyFinger();
        return true;
    }
    UseSkills();
    // The nearest living enemy ahead of the plane; its body's height is where the gun should be.
    const Vector3 p = plane->transform().position();
    Biont* best = nullptr;
    for (const Ref<Biont>& r : d->curSkyEnemyBionts) {
        Biont* b = r.get();
        if (!b || b->isDead || !b->gameObject().activeInHierarchy() || b->transform().position().z < p.z) continue;
        if (!best || b->transform().position().z < best->transform().position().z) best = b;
    }
    const float goal = best ? best->getbodyCenterV3().y : fly->cameraLimitY + fly->cameraYArea * 0.5f;
    // The finger's pixels per unit of height at the plane's depth, as the plane reads the drag.
    const float perUnit = cam->WorldToScreenPoint(p + Vector3(0.f, 1.f, 0.f)).y - cam->WorldToScreenPoint(p).y;
    const float error = goal - p.y;
    if (std::fabs(perUnit) < 1e-3f) return true;
    const float h = static_cast<float>(Screen::height());
    if (!flyDown_ || flyAt_.y < kFlyStep * 2.f || flyAt_.y > h - kFlyStep * 2.f) {
        LiftFlyFinger();
        flyAt_ = Vector2(static_cast<float>(Screen::width()) * 0.5f, h * 0.5f);
        Input::Feed().TouchDown(kFlyFinger, flyAt_);
        flyDown_ = true;
        return true;
    }
    // Close enough: the finger rests, and the plane stays.
    if (std::fabs(error) < 0.2f) return true;
    const float step = std::clamp(error * perUnit, -kFlyStep, kFlyStep);
    flyAt_ = flyAt_ + Vector2(0.f, step);
    Input::Feed().TouchMove(kFlyFinger, flyAt_);
    return true;
}

void ScriptedPlayer::LiftFlyFinger() {
    if (!flyDown_) return;
    Input::Feed().TouchUp(kFlyFinger, flyAt_);
    flyDown_ = false;
}

void ScriptedPlayer::Release() {
    LiftStick();
    LiftAttack();
    LiftFlyFinger();
}
