/*
 * Keeps the bound Java class in one static; Reset empties it, forcing a fresh lookup.
 */
#include "game/sdk/AndroidHelperInner.h"

eng::JavaClass AndroidHelperInner::mSDKAPIJavaClass;

eng::JavaClass AndroidHelperInner::CommonAPI() {
    if (!mSDKAPIJavaClass) mSDKAPIJavaClass = eng::JavaClass::Find(kJavaClass);
    return mSDKAPIJavaClass;
}

void AndroidHelperInner::Reset() {
    mSDKAPIJavaClass = eng::JavaClass();
}
