#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/sdk/SdkActions.h"

#include <string>

// A receiver of one text answer from the Java side, on a scene object of its own whose name is handed to the
// Java side with the message name METHOD. After its answer it destroys its object, or only itself when it sits
// on the shared "SDKLinkUI" object; with autoDestroy off it stays and takes every answer.
class StringResultReceiver : public eng::Behaviour {
public:
    static constexpr const char* METHOD = "OnResult";

    SdkTextAction callback;
    bool autoDestroy = true;

    void Awake() override;
    void OnResult(std::string data);

    // tag + "_Result_Callback_" + the clock's tick count, moved on by one tick while an object of that name
    // exists, so two requests in one tick still get their own answers.
    static std::string NewObjectName(const std::string& tag);

    static void Register(eng::TypeBuilder<StringResultReceiver>& t);

protected:
    template <class R> static R* Create(const std::string& tag, SdkTextAction cb, bool autoDestroy) {
        eng::GameObject* go = eng::GameObject::Create(NewObjectName(tag));
        R* receiver = go->AddComponent<R>();
        receiver->callback = std::move(cb);
        receiver->autoDestroy = autoDestroy;
        return receiver;
    }

private:
    bool answered_ = false;
};
