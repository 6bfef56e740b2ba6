/*
 * Passes a Java answer to the callback and then removes the receiver, and makes unused object
 * names so that each answer finds its own receiver.
 */
#include "game/sdk/StringResultReceiver.h"

#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"

void StringResultReceiver::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void StringResultReceiver::OnResult(std::string data) {
    // One answer per receiver: a late duplicate in the frame it is being destroyed is ignored.
    if (autoDestroy && answered_) return;
    // Set before the callback, so a second answer that arrives while it runs is ignored too.
    answered_ = true;
    if (callback) callback(data);
    if (!autoDestroy) return;
    // Destroying the shared object would take its other components with it.
    if (gameObject().name().find("SDKLinkUI") != std::string::npos)
        eng::Object::Destroy(this);
    else
        eng::Object::Destroy(&gameObject());
}

// If "Share_Result_Callback_500" is taken, the next try is "Share_Result_Callback_501".
std::string StringResultReceiver::NewObjectName(const std::string& tag) {
    std::int64_t ticks = eng::Clock::Ticks();
    std::string name = tag + "_Result_Callback_" + std::to_string(ticks);
    while (eng::GameObject::Find(name))
        name = tag + "_Result_Callback_" + std::to_string(++ticks);
    return name;
}

void StringResultReceiver::Register(eng::TypeBuilder<StringResultReceiver>& t) {
    t.field("autoDestroy", &StringResultReceiver::autoDestroy).method(METHOD, &StringResultReceiver::OnResult);
}
