#include "game/core/GameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

void GameUI::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void GameUI::Register(eng::TypeBuilder<GameUI>&) {}
