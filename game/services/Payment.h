#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

#include <functional>
#include <vector>

// The entry for real-money purchases. Until the store channel is wired, a request waits in `requests`; the
// channel (or a test) completes it by running its action.
class Payment : public eng::Behaviour {
public:
    struct Request {
        int index = 0;
        std::function<void()> succeedAction;
    };

    static Payment* self;

    bool isPaying = false;
    std::vector<Request> requests;

    void Awake() override;
    void OnDestroy() override;

    // The action runs once after a completed purchase, never on failure or cancel.
    static void SetBuy(int index, std::function<void()> succeedAction);

    static void Register(eng::TypeBuilder<Payment>&) {}
};
