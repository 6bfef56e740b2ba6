#pragma once

namespace eng {

// Where the program believes it runs. Game code branches on it to reach the device side or
// take its editor fallback.
enum class RuntimePlatform {
    Editor,      // the desktop editor (paths, no device SDKs expected)
    Android,     // the phone, with the simulated device side
    LinuxPlayer, // a desktop player build
};

} // namespace eng
