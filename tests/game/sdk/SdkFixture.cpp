/*
 * Sets the platform for a test and finds scene objects by the start of their name. Switching to
 * the editor does not unregister Java classes, so a test can register them first and then prove
 * they are not called.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/core/Engine.h"
#include "engine/device/peers/SimulatedDevice.h"

void SdkFixture::UseEditor() {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
}

void SdkFixture::UseAndroid() {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
}

void SdkFixture::UseAndroidWithoutDevice() {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
}

std::vector<eng::GameObject*> SdkFixture::Objects(const std::string& prefix) const {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* go : eng::Engine::Current()->AllObjects())
        if (!go->destroyPending() && go->name().rfind(prefix, 0) == 0) out.push_back(go);
    return out;
}

int SdkFixture::CountObjects(const std::string& prefix) const {
    return static_cast<int>(Objects(prefix).size());
}
