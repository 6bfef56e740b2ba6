#pragma once
#include "engine/device/JavaValue.h"

#include <string>

namespace eng {

// The device side's entry points that are not a class: the current activity and messages
// from Java to named scene objects.
//
// The activity is an instance of a registered peer class, set by the simulated device with
// SetCurrentActivity. Game code reaches it with CurrentActivity() or, as it would on the phone,
// as the static field "currentActivity" of the player class, whichever class name the device
// side declared with SetPlayerClass. Both are per engine, like the registry.
class JavaBridge {
public:
    static constexpr const char* kActivityField = "currentActivity";

    static JavaObjectPtr CurrentActivity();
    static void SetCurrentActivity(JavaObjectPtr activity);
    // Gives the class `name` (registered now if it is not) the static field "currentActivity",
    // read when asked; reading it fails while no activity is set.
    static void SetPlayerClass(const std::string& name);

    // From any thread: at the start of the next frame, on the main thread, every behaviour of
    // the active object `objectName` (GameObject::Find) that has `method` is called with
    // `text`. A missing object or method is logged at warning level and the message dropped.
    // Messages arrive in the order they were sent. False when no engine runs.
    static bool SendMessage(std::string objectName, std::string method, std::string text);

    // Drops the activity; the device module does it as an engine starts and ends.
    static void Reset();
};

} // namespace eng
