/*
 * On waking, marks the whole owning object, not just this component.
 */
#include "game/core/SetDontDestroyOnLoad.h"

#include "engine/core/GameObject.h"

void SetDontDestroyOnLoad::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}
