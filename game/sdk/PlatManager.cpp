#include "game/sdk/PlatManager.h"

#include "engine/device/Application.h"
#include "game/sdk/PlatEmpty.h"
#include "game/sdk/PlatGP.h"

namespace LAdModule {

bool PlatManager::isCN = true;
std::unique_ptr<IPlat> PlatManager::current_;

IPlat& PlatManager::CurrentPlat() {
    if (!current_) {
        // Java classes exist only on the phone; the editor and desktop builds get the silent bridge.
        if (eng::Application::platform() == eng::RuntimePlatform::Android)
            current_ = std::make_unique<PlatGP>();
        else
            current_ = std::make_unique<PlatEmpty>();
    }
    return *current_;
}

void PlatManager::Reset() {
    current_.reset();
    isCN = true;
}

} // namespace LAdModule
