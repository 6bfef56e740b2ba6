#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>

class SDKCallback;

// The receiver of the maker's Java SDK messages, made by the user module on "JavaCallback11". Grants, mail
// counts, page jumps and UI modes go to `callback`; control data fills the facade's server parameters; gift-code
// refusals are shown through the facade's callback. A message whose text breaks its rules is dropped whole.
class SDKCallbackInf : public eng::Behaviour {
public:
    // Nothing in the game sets it, so the messages that go through it end after their log line.
    std::shared_ptr<SDKCallback> callback;

    void Awake() override;

    void onMailCountChanged(std::string data);
    void giveUserReward(std::string data);
    void reduceUserItems(std::string items);
    void commonMethod(std::string data);
    void onGotPackListData(std::string data);
    void onGotCDKey(std::string data);
    void jumpPage(std::string data);
    void UseUIMode(std::string data);

    static void Register(eng::TypeBuilder<SDKCallbackInf>& t);

private:
    void Reward(const std::string& data);
};
