/*
 * Clears the ad module's static state when the runtime object is built and again when it is
 * destroyed, so that one run starts without the previous one's leftovers.
 */
#include "game/sdk/AdsRuntime.h"

#include "game/sdk/AdHelper.h"
#include "game/sdk/BannerController.h"
#include "game/sdk/DataHelper.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/Handler.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/LoadEvents.h"
#include "game/sdk/LoaderManager.h"
#include "game/sdk/LogHelper.h"
#include "game/sdk/PlatManager.h"
#include "game/sdk/PushDataManager.h"
#include "game/sdk/__InternalHelper.h"

namespace LAdModule {

AdsRuntime::AdsRuntime(eng::Engine&) {
    ResetAll();
}

AdsRuntime::~AdsRuntime() {
    ResetAll();
}

// Delayed and queued work goes first, so that none of it is left to run against managers already
// reset. A class of the module that gains static state needs its reset added here.
void AdsRuntime::ResetAll() {
    GHandler::StopAll();
    Handler::ClearQueue();
    GHandler::SetDelayScale(1.0);
    LoadEvents::ClearHandlers();
    LoaderManager::Reset();
    __InternalHelper::Reset();
    BannerController::Reset();
    PushDataManager::Reset();
    AdHelper::Reset();
    DataHelper::Reset();
    LAdsAPI::Reset();
    PlatManager::Reset();
    LogHelper::Reset();
}

} // namespace LAdModule
