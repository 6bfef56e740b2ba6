#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <functional>
#include <string>

namespace LAdModule {

// A one-shot receiver of a text result from the Java side: the Java side sends "OnResult" with the
// text to the receiver's object, which answers its callback once and then destroys itself.
class ADStringCallback : public eng::Behaviour {
public:
    std::function<void(const std::string&)> callback;
    bool autoDestroy = true;

    // A receiver on a new object named tag + "_Result_Callback_" + the current time in ticks.
    static ADStringCallback* newInstance(const std::string& tag, std::function<void(const std::string&)> callback);

    void Awake() override;
    void OnResult(std::string data);

    static void Register(eng::TypeBuilder<ADStringCallback>& t);

private:
    bool answered_ = false;
};

} // namespace LAdModule
