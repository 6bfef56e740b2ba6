// The command line: one argument per line of the input.
#include "app/AppOptions.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzInput input(data, size);
    std::string error;
    const auto options = AppOptions::Parse(input.Split('\n'), error);
    if (!options) {
        FuzzCheck(!error.empty(), "a refused command line says why");
        return 0;
    }
    FuzzCheck(options->frames >= 0, "the frame count is not negative");
    FuzzCheck(options->step > 0.f && options->step <= 1.f, "the step is in (0, 1] seconds");
    // Scripts count their waits down by the step: one too small to move a 10 s expectation would never end it.
    volatile float wait = 10.f;
    FuzzCheck(wait - options->step < wait, "the step counts a 10 s wait down");
    FuzzCheck(!options->scene.empty() || input.text().find("--scene") != std::string::npos,
              "the scene is only empty when asked for");
    FuzzCheck(options->platform == "android" || options->platform == "editor" || options->platform == "desktop",
              "the platform is a known one");
    return 0;
}
