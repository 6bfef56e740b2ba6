// The scene and template loaders: the input is both a template (Fuzz/Node) and a scene (Fuzz), built with every
// game type registered, then run for a few frames.
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {
void Write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempDir assets;
    Write(assets.path() / "Resources" / "Fuzz" / "Node.json", data, size);
    Write(assets.path() / "scenes" / "Fuzz.json", data, size);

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
