/*
 * Clears the static state of seven SDK classes, from the constructor and again from the
 * destructor; a class that gains static state needs its own call in ResetAll.
 */
#include "game/sdk/SdkModule.h"

#include "game/sdk/AndroidHelperInner.h"
#include "game/sdk/LCommonAPI.h"
#include "game/sdk/LogUtil.h"
#include "game/sdk/SdkSettings.h"
#include "game/sdk/TestHelper.h"
#include "game/sdk/VelkorControl.h"
#include "game/sdk/VelkorSDK.h"

SdkModule::SdkModule(eng::Engine&) {
    ResetAll();
}

SdkModule::~SdkModule() {
    ResetAll();
}

void SdkModule::ResetAll() {
    VelkorSDK::Reset();
    VelkorControl::Reset();
    LCommonAPI::Reset();
    AndroidHelperInner::Reset();
    TestHelper::Reset();
    LogUtil::Reset();
    SdkSettings::Reset();
}
