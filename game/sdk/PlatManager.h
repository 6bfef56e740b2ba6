#pragma once
#include "game/sdk/IPlat.h"

#include <memory>

namespace LAdModule {

// Chooses the bridge once, on first use: the Java one on the phone, the empty one elsewhere.
class PlatManager {
public:
    static bool isCN;

    static IPlat& CurrentPlat();
    // Forgets the bridge, so the next engine chooses again.
    static void Reset();

private:
    static std::unique_ptr<IPlat> current_;
};

} // namespace LAdModule
