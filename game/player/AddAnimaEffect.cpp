#include "game/player/AddAnimaEffect.h"

#include "engine/core/GameObject.h"

void AddAnimaEffect::SetInitAnima() {
    gameObject().SetActive(false);
}

void AddAnimaEffect::SetAddAnima(eng::Animator* anim, const std::string& state) {
    animator = anim;
    stateName = state;
    gameObject().SetActive(true);
}
