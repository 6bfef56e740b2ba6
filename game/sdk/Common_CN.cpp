/*
 * Forwards page and account requests to static methods of the Java class that
 * AndroidHelperInner::CommonAPI binds. Without that class, the methods that return a value use
 * ICommon's answer, and the two that return nothing do nothing.
 */
#include "game/sdk/Common_CN.h"

#include "engine/device/JavaClass.h"
#include "game/sdk/AndroidHelperInner.h"

// A request whose Java call fails is refused rather than waited on: its answer could never come.
bool Common_CN::AccountCancellation(const std::string& objectName, const std::string& methodName) {
    eng::JavaClass api = AndroidHelperInner::CommonAPI();
    if (!api) return ICommon::AccountCancellation(objectName, methodName);
    // True means only that the Java call went through; the object and method names are passed
    // along for the later answer.
    return api.CallStatic("AccountLogout", objectName, methodName).ok();
}

bool Common_CN::OpenWebPagePort(const std::string& url, const std::string& closeCBObjName,
                                const std::string& closeCBMethodName) {
    eng::JavaClass api = AndroidHelperInner::CommonAPI();
    if (!api) return ICommon::OpenWebPagePort(url, closeCBObjName, closeCBMethodName);
    return api.CallStatic("showPortH5Page", url, closeCBObjName, closeCBMethodName).ok();
}

std::string Common_CN::getGameLicense() {
    eng::JavaClass api = AndroidHelperInner::CommonAPI();
    if (!api) return ICommon::getGameLicense();
    // A failed call gives an empty text here; only a missing class leads to the base's answer.
    return api.CallStatic<std::string>("getGameRecordPermit").value_or("");
}

void Common_CN::ShowPersionInfo(const std::string& nickname) {
    if (eng::JavaClass api = AndroidHelperInner::CommonAPI()) api.CallStatic("ShowPersionInfo", nickname);
}

void Common_CN::ShowSDKInfo() {
    if (eng::JavaClass api = AndroidHelperInner::CommonAPI()) api.CallStatic("ShowSDKInfo");
}
