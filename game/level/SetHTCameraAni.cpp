/*
 * Switches all effects off, then turns on the one whose index equals the combined form's
 * combinationRoleI. The order of aniCameraEffect therefore has to follow the form indices.
 */
#include "game/level/SetHTCameraAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/player/PlayerCombinationMgr.h"

using namespace eng;

void SetHTCameraAni::Register(TypeBuilder<SetHTCameraAni>& t) {
    t.field("aniCameraEffect", &SetHTCameraAni::aniCameraEffect).method("Hide", &SetHTCameraAni::Hide);
}

void SetHTCameraAni::Hide() {
    for (const Ref<GameObject>& g : aniCameraEffect)
        if (GameObject* o = g.get()) o->SetActive(false);
}

void SetHTCameraAni::OnEnable() {
    Hide();
    const PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    if (!comb) return;
    const int i = comb->combinationRoleI;
    // An index outside the list leaves every effect off, as does an empty slot.
    if (i < 0 || i >= static_cast<int>(aniCameraEffect.size())) return;
    if (GameObject* o = aniCameraEffect[static_cast<size_t>(i)].get()) o->SetActive(true);
}
