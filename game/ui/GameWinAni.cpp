/*
 * Picks a win sound by game mode, shows the animation and stores the callback to run afterwards.
 * Update then polls the animator each frame until it has played through. At that point the
 * callback runs first and the object hides itself.
 */
#include "game/ui/GameWinAni.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"

void GameWinAni::showWinAni(std::function<void()> back) {
    if (SoundEffectMgr* s = SoundEffectMgr::self) {
        if (Data::self && Data::self->curGameMode == GameMode::无尽模式) {
            // Stepped before use, so three clips play as 1, 2, 0, 1 and so on. With no clips the
            // index wraps to 0 and the next check skips the sound.
            ++soundindex;
            if (soundindex >= static_cast<int>(s->E_EndlessSuccess.size())) soundindex = 0;
            if (soundindex < static_cast<int>(s->E_EndlessSuccess.size()))
                s->SetPlayEffectAC(s->E_EndlessSuccess[soundindex]);
        } else if (!s->E_Pass_Level.empty()) {
            s->SetPlayEffectAC(s->E_Pass_Level[0]);
        }
    }
    gameObject().SetActive(true);
    backAction = std::move(back);
}

void GameWinAni::Update() {
    checkWinAni();
}

void GameWinAni::checkWinAni() {
    eng::Animator* a = win_animator.get();
    if (!a) {
        // Without an animation the win ends at once.
        if (backAction) backAction();
        gameObject().SetActive(false);
        return;
    }
    win_animatorstateinfo = a->GetCurrentAnimatorStateInfo(0);
    if (win_animatorstateinfo.normalizedTime >= 1.f) {
        if (backAction) backAction();
        gameObject().SetActive(false);
    }
}
