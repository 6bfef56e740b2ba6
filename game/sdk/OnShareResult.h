#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/sdk/SdkActions.h"

#include <string>

// Receives the answer of a share: "1" is a success. Destroys its object after the answer.
class OnShareResult : public eng::Behaviour {
public:
    SdkBoolAction callback;

    void Awake() override;
    void OnResult(std::string data);

    static void Register(eng::TypeBuilder<OnShareResult>& t);
};
