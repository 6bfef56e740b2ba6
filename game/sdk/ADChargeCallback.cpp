/*
 * Keeps one receiver object alive across scene loads and turns its showAd message into a request
 * for a rewarded video. newInstance sets the shared ins and OnDestroy clears it, so a later
 * newInstance call can build a new receiver.
 */
#include "game/sdk/ADChargeCallback.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/LogHelper.h"

namespace LAdModule {

ADChargeCallback* ADChargeCallback::ins = nullptr;

// Returns null when there is neither a receiver nor a running engine to create one in.
ADChargeCallback* ADChargeCallback::newInstance() {
    if (!ins && eng::Engine::Current()) {
        eng::GameObject* go = eng::GameObject::Create(kObjectName);
        ins = go->AddComponent<ADChargeCallback>();
    }
    return ins;
}

void ADChargeCallback::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void ADChargeCallback::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void ADChargeCallback::showAd() {
    LogHelper::logI("request showAd");
    LAdsAPI::ShowChargeVideo();
    if (autoDestroy) eng::Object::Destroy(&gameObject());
}

void ADChargeCallback::Register(eng::TypeBuilder<ADChargeCallback>& t) {
    t.field("autoDestroy", &ADChargeCallback::autoDestroy).method("showAd", &ADChargeCallback::showAd);
}

} // namespace LAdModule
