#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

#include <functional>
#include <string>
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

    // The store channel's payment class on the phone.
    static constexpr const char* kChannelPayClass = "com.tarvic.channel.pay.PayManager";
    // What the about and help pages show off the phone.
    static constexpr const char* kEditorAbout = "关于游戏：版本信息由渠道提供";
    static constexpr const char* kEditorHelp = "游戏帮助：左侧摇杆移动，右侧按钮攻击";

    // Whether the channel offers a more-games page; false off the phone.
    static bool GetIsMoreGame();
    // Opens the channel's more-games page when it offers one; nothing off the phone.
    static void SetMoreGame();
    // The channel SDK's about and help texts; a failed call is logged and gives an empty text.
    static std::string GetAbout();
    static std::string GetHelp();
    static void ExitGame();
    static bool GetIsHavaInternet();
    static void InitOperator();

    static void Register(eng::TypeBuilder<Payment>&) {}
};
