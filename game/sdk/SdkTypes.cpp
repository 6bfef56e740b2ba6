/*
 * Registers nine component types with the type registry, each under a text name equal to its class
 * name, and then asks the current engine for the SDK module, whose constructor clears the SDK's
 * static state. A new SDK component needs its own line here.
 */
#include "game/sdk/SdkTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/sdk/LSDKInterface_StringCallback.h"
#include "game/sdk/OnShareResult.h"
#include "game/sdk/OnStringResult.h"
#include "game/sdk/SDKCallbackInf.h"
#include "game/sdk/SDKLinkUI.h"
#include "game/sdk/SarnAdResultCallback.h"
#include "game/sdk/SarnPing.h"
#include "game/sdk/SdkModule.h"
#include "game/sdk/StringResultReceiver.h"
#include "game/sdk/VelkorSDK_StringCallback.h"

using namespace eng;

void RegisterSdkTypes() {
    TypeRegistry::Register<StringResultReceiver>("StringResultReceiver");
    TypeRegistry::Register<VelkorSDK_StringCallback>("VelkorSDK_StringCallback");
    TypeRegistry::Register<OnStringResult>("OnStringResult");
    TypeRegistry::Register<LSDKInterface_StringCallback>("LSDKInterface_StringCallback");
    TypeRegistry::Register<OnShareResult>("OnShareResult");
    TypeRegistry::Register<SarnAdResultCallback>("SarnAdResultCallback");
    TypeRegistry::Register<SDKCallbackInf>("SDKCallbackInf");
    TypeRegistry::Register<SDKLinkUI>("SDKLinkUI");
    TypeRegistry::Register<SarnPing>("SarnPing");
    // With no current engine the types are still registered, but the module is not requested and
    // nothing is reset.
    if (Engine* engine = Engine::Current()) engine->Module<SdkModule>();
}
