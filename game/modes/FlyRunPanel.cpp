/*
 * Shows the start banner and the boss warning on request and takes each down after one pass of its
 * animation. The request methods only switch the object on; Update polls the animators and does
 * the hiding.
 */
#include "game/modes/FlyRunPanel.h"

#include "game/core/SoundEffectMgr.h"

using namespace eng;

namespace {

void Show(const Ref<GameObject>& obj, bool show) {
    if (GameObject* g = obj.get()) g->SetActive(show);
}

// A shown prompt goes once its clip has reached its end.
void HideWhenPlayed(const Ref<GameObject>& obj, const Ref<Animator>& ani) {
    GameObject* g = obj.get();
    Animator* a = ani.get();
    // An inactive animator is left alone, since its state would say nothing about the prompt now
    // shown.
    if (!g || !a || !g->activeInHierarchy() || !a->gameObject().activeInHierarchy()) return;
    if (a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f) g->SetActive(false);
}

} // namespace

// Both prompts start hidden, so one cut short when the panel was switched off does not reappear
// with it.
void FlyRunPanel::OnEnable() {
    Show(flyStart, false);
    Show(flyBossComeWarn, false);
}

void FlyRunPanel::Update() {
    HideWhenPlayed(flyStart, flyStartAni);
    HideWhenPlayed(flyBossComeWarn, flyBossComeWarnAni);
}

void FlyRunPanel::SetShowFlyStart() {
    ++flyStartCalls;
    Show(flyStart, true);
}

void FlyRunPanel::SetShowBossComeWarn() {
    ++bossWarnCalls;
    Show(flyBossComeWarn, true);
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_SkyBossWarn);
}
