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
    // The store channel's music switch, until the channel is wired.
    bool channelMusicOn = true;
    std::vector<Request> requests;

    void Awake() override;
    void OnDestroy() override;

    // The action runs once after a completed purchase, never on failure or cancel.
    static void SetBuy(int index, std::function<void()> succeedAction);

    // The store channel's music switch; true without a payment object.
    static bool GetIsMusicOn();

    static void Register(eng::TypeBuilder<Payment>&) {}
};
