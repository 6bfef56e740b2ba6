#pragma once
#include "game/sdk/SdkActions.h"

#include <functional>
#include <memory>
#include <string>

class ICommon;

// The common interface module: account deletion, the ICP filing page and record number, and the personal
// information and SDK list pages.
class LCommonAPI {
public:
    static std::shared_ptr<ICommon> mCommonImpl;

    // Made on first use: Common_Editor in the editor, Common_CN elsewhere.
    static ICommon* Impl();

    // cb gets true when the module's answer is an object whose "status" reads 1; false at once when there is
    // no module or it refuses the request.
    static void AccountCancellation(SdkBoolAction cb);
    // closeCB runs when the page is closed.
    static void OpenBeianWebPage(std::function<void()> closeCB);
    static std::string GetGameLicense();
    static void ShowPersionInfo(const std::string& nickname);
    static void ShowSDKInfo();

    static void Reset();
};
