/*
 * Makes four component types known to the type registry under their full names, then asks the
 * current engine for its AdsRuntime module. With no engine running, only the registrations happen
 * and the module is not requested.
 */
#include "game/sdk/AdsTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/sdk/ADChargeCallback.h"
#include "game/sdk/ADStringCallback.h"
#include "game/sdk/AdsRuntime.h"
#include "game/sdk/Handler.h"
#include "game/sdk/LoadEvents.h"

using namespace eng;

void RegisterAdsTypes() {
    TypeRegistry::Register<LAdModule::Handler>("LAdModule.Handler");
    TypeRegistry::Register<LAdModule::ADStringCallback>("LAdModule.ADStringCallback");
    TypeRegistry::Register<LAdModule::ADChargeCallback>("LAdModule.ADChargeCallback");
    TypeRegistry::Register<LAdModule::LoadEvents>("LAdModule.LoadEvents");
    if (Engine* e = Engine::Current()) e->Module<LAdModule::AdsRuntime>();
}
