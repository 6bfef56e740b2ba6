#include "game/sdk/ADStringCallback.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"
#include "game/sdk/LogHelper.h"

namespace LAdModule {

ADStringCallback* ADStringCallback::newInstance(const std::string& tag,
                                                std::function<void(const std::string&)> callback) {
    if (!eng::Engine::Current()) return nullptr;
    // The clock may stand still (two requests in one tick); the name must still find one receiver.
    int64_t ticks = eng::Clock::Ticks();
    std::string name;
    do {
        name = tag + "_Result_Callback_" + std::to_string(ticks++);
    } while (eng::GameObject::Find(name));
    eng::GameObject* go = eng::GameObject::Create(name);
    ADStringCallback* receiver = go->AddComponent<ADStringCallback>();
    receiver->callback = [cb = std::move(callback)](const std::string& data) {
        if (cb) cb(data);
    };
    return receiver;
}

void ADStringCallback::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void ADStringCallback::OnResult(std::string data) {
    // One receiver serves one result, also when the Java side answers twice in a frame.
    if (answered_) return;
    if (autoDestroy) answered_ = true;
    if (callback) callback(data);
    LogHelper::logI("ADStringCallback OnResult: {0}", data);
    if (autoDestroy) eng::Object::Destroy(&gameObject());
}

void ADStringCallback::Register(eng::TypeBuilder<ADStringCallback>& t) {
    t.field("autoDestroy", &ADStringCallback::autoDestroy).method("OnResult", &ADStringCallback::OnResult);
}

} // namespace LAdModule
