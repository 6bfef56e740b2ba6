/*
 * Keeps the receiver alive across scene loads until OnResult, registered by name, runs the
 * callback and destroys the object; text that is not a number counts as a failure.
 */
#include "game/sdk/OnShareResult.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/sdk/SdkText.h"

void OnShareResult::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void OnShareResult::OnResult(std::string data) {
    const int value = SdkText::Int(data).value_or(0);
    if (callback) callback(value == 1);
    eng::Object::Destroy(&gameObject());
}

void OnShareResult::Register(eng::TypeBuilder<OnShareResult>& t) {
    t.method("OnResult", &OnShareResult::OnResult);
}
