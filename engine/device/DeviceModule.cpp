/*
 * Ties the device side's process-wide state to the lifetime of one engine. Construction clears
 * leftovers, opens the main-thread queue and hooks its draining into the input phase. Destruction
 * goes the other way: the hook is removed and the queue closed before the state is cleared.
 */
#include "engine/device/DeviceModule.h"

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/HttpClient.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/MainThreadQueue.h"
#include "engine/device/Ping.h"
#include "engine/device/SystemInfo.h"

namespace eng {

DeviceModule::DeviceModule(Engine& engine) : engine_(engine) {
    ResetAll();
    MainThreadQueue::Open();
    hook_ = engine_.AddHook(FramePhase::Input, [] { MainThreadQueue::RunPending(); });
}

DeviceModule::~DeviceModule() {
    engine_.RemoveHook(hook_);
    MainThreadQueue::Close();
    ResetAll();
}

void DeviceModule::ResetAll() {
    JavaBridge::Reset();
    JavaPeerRegistry::Clear();
    HttpClient::ClearFakes();
    Ping::ClearFakes();
    Application::Reset();
    SystemInfo::Reset();
}

} // namespace eng
