/*
 * Keeps the object it sits on alive across scene loads.
 */
#include "game/core/GameUI.h"

#include "engine/core/GameObject.h"

void GameUI::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}
