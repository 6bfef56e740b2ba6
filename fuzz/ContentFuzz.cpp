// The scene and template loaders: the input is both a template (Fuzz/Node) and a scene (Fuzz), built with every
// game type registered, then run for a few frames.
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempDir assets;
    const FuzzInput input(data, size);
    input.WriteTo(assets.path() / "Resources" / "Fuzz" / "Node.json");
    input.WriteTo(assets.path() / "scenes" / "Fuzz.json");

    TestWorldOptions options;
    options.assetsDir = assets.path();
    // A fresh world each time: the loaded template is cached for the length of one.
    TestWorld world(options);
    world.Instantiate("Fuzz/Node");
    world.Step();
    eng::SceneManager::LoadScene("Fuzz");
    world.Step(3);
    return 0;
}
