#include "app/ScriptedPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPointer.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/PanelTeach.h"
#include "game/modes/PanelBattlePKGoal.h"
#include "game/modes/PanelBattlePlay.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/ui/GamePanel.h"

using namespace eng;

namespace {

constexpr int kStickFinger = 0;
constexpr int kAttackFinger = 1;
constexpr int kTapFinger = 2;
// How far the thumb pushes the stick, in screen pixels.
constexpr float kStickPush = 60.f;
// Enemies further behind the tank than this turn it round.
constexpr float kTurnBackDistance = 4.f;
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

bool ScriptedPlayer::AnswerPanels() {
    if (WinRouteTaken()) {
        Release();
        outcome_ = Outcome::Won;
        return true;
    }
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
        return Answer("PanelGameRelive", options_.standStill ? p->btnBack.get() : p->btnRepair.get());
    }
    if (PanelLevelGoal::bePanelActive()) return Answer(PanelLevelGoal::panelName, PanelLevelGoal::self->btnStart.get());
    // A role offered for the level is declined: its close button, else the phone's back key.
    if (PanelTryUseRole::bePanelActive()) {
        GameObject* back = PanelTryUseRole::self->btnBack.get();
        if (back && back->activeInHierarchy()) return Answer(PanelTryUseRole::panelName, back);
        Release();
        if (tapCooldown_ > 0) return true;
        Input::Feed().KeyDown(KeyCode::Escape);
        backKeyDown_ = true;
        answered_.push_back(PanelTryUseRole::panelName);
        tapCooldown_ = kTapGap;
        return true;
    }
    return false;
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
    if (options_.standStill || !GamePanel::bePanelActive() || !tank || tank->isDead || (d && d->isGameWin)) {
        Release();
        return;
    }
    HoldStick(ChooseDirection());
    HoldAttack();
    UseSkills();
}

float ScriptedPlayer::ChooseDirection() const {
    const Data* d = Data::self;
    const float z = Player::self->transform().position().z;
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

void ScriptedPlayer::Release() {
    LiftStick();
    LiftAttack();
}
