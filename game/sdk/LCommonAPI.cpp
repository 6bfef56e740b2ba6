/*
 * Routes account deletion, the filing page, the licence text and the information pages to one
 * ICommon implementation, which is made on first use and shared until Reset. Requests that need an
 * answer create a receiver object and hand its name and method to the implementation, so the
 * answer arrives there as text. A refused request gets no answer, so its receiver is destroyed on
 * the spot.
 */
#include "game/sdk/LCommonAPI.h"

#include "engine/device/Application.h"
#include "game/sdk/Common_CN.h"
#include "game/sdk/Common_Editor.h"
#include "game/sdk/JsonExtension.h"
#include "game/sdk/JsonHelper.h"
#include "game/sdk/LSDKInterface_StringCallback.h"
#include "game/sdk/SdkSettings.h"

std::shared_ptr<ICommon> LCommonAPI::mCommonImpl;

// The choice is made once and then kept, so callers may call this as often as they like. The raw
// pointer is good only until Reset, so don't store it.
ICommon* LCommonAPI::Impl() {
    if (!mCommonImpl) {
        if (eng::Application::isEditor())
            mCommonImpl = std::make_shared<Common_Editor>();
        else
            mCommonImpl = std::make_shared<Common_CN>();
    }
    return mCommonImpl.get();
}

// The handler is handed over as a copy because the refusal path still needs it. An accepted
// request returns early, which keeps the direct call at the end from answering cb a second time.
void LCommonAPI::AccountCancellation(SdkBoolAction cb) {
    auto handler = [cb = std::move(cb)](const std::string& answer) {
        // Stays 0 for an empty answer, for text that does not parse and for a missing status, so
        // all of these give false; {"status":1} gives true.
        int status = 0;
        if (!answer.empty())
            if (auto json = JsonHelper::ParseToJson(answer)) status = JsonExtension::optInt(&*json, "status", 0);
        if (cb) cb(status == 1);
    };
    if (ICommon* impl = Impl()) {
        LSDKInterface_StringCallback* receiver =
            LSDKInterface_StringCallback::createCallback("AccountCancellation", handler);
        if (impl->AccountCancellation(receiver->gameObject().name(), StringResultReceiver::METHOD)) return;
        // Refused: no answer will come, so the receiver goes now instead of waiting forever.
        eng::Object::Destroy(&receiver->gameObject());
    }
    // An empty text takes the same path as a real answer and leaves status at 0, so cb hears false
    // before this method returns.
    handler("");
}

// Unlike AccountCancellation, closeCB is not called when the module is missing or the page does
// not open, so callers must not wait on it.
void LCommonAPI::OpenBeianWebPage(std::function<void()> closeCB) {
    ICommon* impl = Impl();
    if (!impl) return;
    LSDKInterface_StringCallback* receiver =
        LSDKInterface_StringCallback::createCallback("OpenWebPage", [closeCB = std::move(closeCB)](const std::string&) {
            if (closeCB) closeCB();
        });
    // A page that did not open will never be closed; its receiver goes now.
    if (!impl->OpenWebPagePort(SdkSettings::beianUrl(), receiver->gameObject().name(), StringResultReceiver::METHOD))
        eng::Object::Destroy(&receiver->gameObject());
}

std::string LCommonAPI::GetGameLicense() {
    ICommon* impl = Impl();
    return impl ? impl->getGameLicense() : std::string();
}

void LCommonAPI::ShowPersionInfo(const std::string& nickname) {
    if (ICommon* impl = Impl()) impl->ShowPersionInfo(nickname);
}

void LCommonAPI::ShowSDKInfo() {
    if (ICommon* impl = Impl()) impl->ShowSDKInfo();
}

void LCommonAPI::Reset() {
    mCommonImpl.reset();
}
