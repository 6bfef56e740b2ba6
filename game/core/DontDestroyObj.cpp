#include "game/core/DontDestroyObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

void DontDestroyObj::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void DontDestroyObj::Register(eng::TypeBuilder<DontDestroyObj>&) {}
