// The ad module's configuration: an even first byte makes the rest the server's configuration, an odd one the
// module's state file; then the pools and counters built from it are used.
#include "engine/device/Application.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "game/sdk/AdHelper.h"
#include "game/sdk/AdType.h"
#include "game/sdk/DataHelper.h"
#include "game/sdk/PushDataManager.h"
#include "tests/support/TestWorld.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <fstream>

using namespace LAdModule;

// Each run builds a TestWorld and sets the Editor platform, then reaches the ad module through
// ParseADConfig or through a state file that DataHelper loads, changes and saves. Both ways meet
// in the same queries over pools and positions, which run even when the input was refused. Only
// the null check on pool entries judges a result; the other calls just have to return.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzInput input(data, size);
    TestWorld w;
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    if (input.selector() % 2 == 0) {
        // Broken text parses to a discarded value instead of throwing, and fails is_object() as an
        // array would. Empty input has selector 0, so it comes here too.
        const nlohmann::json config = nlohmann::json::parse(input.rest(), nullptr, false);
        if (config.is_object()) (void)AdHelper::Instance().ParseADConfig(config);
    } else {
        // The temporary stream closes when this statement ends, so load() finds the bytes written.
        std::ofstream(DataHelper::ConfigPath(), std::ios::binary | std::ios::trunc) << input.rest();
        DataHelper::load();
        DataHelper::SetInt("fuzz", DataHelper::GetInt("fuzz", 0) + 1);
        DataHelper::save(true);
    }
    for (const auto& [pool, list] : PushDataManager::copyAds())
        for (const auto& detail : list) {
            FuzzCheck(detail != nullptr, "a pool holds no empty entries");
            (void)AdHelper::isPushItemHasPlayTimeToday(*detail);
            (void)PushDataManager::findAdDetailIndex(pool, detail.get());
        }
    for (int position = -1; position < 12; ++position) {
        (void)PushDataManager::findConvertParam(position);
        (void)AdHelper::GetAdPlayedTimesToDayAtPosition(position);
        for (AdType pool : {AdType::AD, AdType::Video})
            (void)PushDataManager::checkCanPlayToday(position, pool);
    }
    w.Step(2);
    return 0;
}
