#include "game/core/SetDontDestroyOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

void SetDontDestroyOnLoad::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void SetDontDestroyOnLoad::Register(eng::TypeBuilder<SetDontDestroyOnLoad>&) {}
