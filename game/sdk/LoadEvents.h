#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/sdk/EventData.h"
#include "game/sdk/ModuleEvent.h"

#include <string>

namespace LAdModule {

// The receiver of the Java side's ad events, on the object "__dynamic_event__". Each message
// becomes a module event; a message whose event has no handler is not even read.
class LoadEvents : public eng::Behaviour {
public:
    static constexpr const char* kObjectName = "__dynamic_event__";

    static ModuleEvent<bool, const EventData&> LoadResultEvent;
    static ModuleEvent<int, const EventData&> ShowEvent;
    static ModuleEvent<int, const EventData&> CloseEvent;
    static ModuleEvent<bool, int, const EventData&> PlayResultEvent;

    // The event of one message: an object with "revert" (the unit's echo), "code" and "msg".
    static EventData parse(const std::string& data);

    void Awake() override;
    void onLoadSuccess(std::string data);
    void onLoadFail(std::string data);
    void onStartShow(std::string data);
    void onClose(std::string data);
    void onPlaySuccess(std::string data);
    void onPlayFail(std::string data);

    static void ClearHandlers();
    static void Register(eng::TypeBuilder<LoadEvents>& t);

private:
    static int PositionOf(const EventData& e);
};

} // namespace LAdModule
