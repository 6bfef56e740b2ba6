/*
 * Keeps its object alive when another scene is loaded.
 */
#include "game/core/DontDestroyObj.h"

#include "engine/core/GameObject.h"

void DontDestroyObj::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}
