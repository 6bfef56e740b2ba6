/*
 * Takes messages from the Java side and routes them: grants and removals go to the user module's
 * receiver, the mail count goes out through the facade, and rank answers go to whichever callback
 * is set when they arrive. Awake claims the static registration that Instance and CheckEnv
 * consult, and OnDestroy gives it up. A message whose target is absent is dropped without a log
 * line.
 */
#include "game/sdk/SDKLinkUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/sdk/SDKCallback.h"
#include "game/sdk/SDKCallbackInf.h"
#include "game/sdk/User.h"
#include "game/sdk/VelkorSDK.h"

SDKLinkUI* SDKLinkUI::_instance = nullptr;

// The scan does not register what it finds, so the scene is searched again on each call until a
// receiver has woken.
SDKLinkUI* SDKLinkUI::Instance() {
    if (_instance) return _instance;
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return nullptr;
    for (eng::GameObject* go : engine->AllObjects())
        if (SDKLinkUI* link = go->GetComponent<SDKLinkUI>()) return link;
    return nullptr;
}

// Creates no object: without one of that name in the scene this does nothing.
void SDKLinkUI::CheckEnv() {
    if (_instance) return;
    if (eng::GameObject* go = eng::GameObject::Find(kObjectName)) go->AddComponent<SDKLinkUI>();
}

void SDKLinkUI::Awake() {
    // A later receiver stops here, so its object is neither renamed nor kept across scene loads.
    if (_instance && _instance != this) return;
    _instance = this;
    if (gameObject().name() != kObjectName) gameObject().SetName(kObjectName);
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void SDKLinkUI::OnDestroy() {
    // A duplicate that lost the claim in Awake must not clear the registration of the one that
    // holds it.
    if (_instance == this) _instance = nullptr;
}

SDKCallbackInf* SDKLinkUI::Inf() {
    if (!_inf && VelkorSDK::user) _inf = VelkorSDK::user->getInf();
    return _inf.get();
}

void SDKLinkUI::giveUserReward(std::string data) {
    if (SDKCallbackInf* inf = Inf()) inf->giveUserReward(std::move(data));
}

void SDKLinkUI::AddItem(std::string data) {
    giveUserReward(std::move(data));
}

void SDKLinkUI::reduceUserItems(std::string items) {
    if (SDKCallbackInf* inf = Inf()) inf->reduceUserItems(std::move(items));
}

void SDKLinkUI::getNeverReadMailNum() {
    if (!VelkorSDK::user) return;
    const int n = VelkorSDK::user->getNeverReadMailNum();
    if (VelkorSDK::mInf) VelkorSDK::mInf->OnMailCountChanged(n);
}

void SDKLinkUI::OnUploadRankScoreResultReceiver(std::string data) {
    if (uploadRankCB) uploadRankCB(data);
}

void SDKLinkUI::OnGetRankDataResultReceiver(std::string data) {
    if (getRanksDataCB) getRanksDataCB(data);
}

void SDKLinkUI::RefuseStoragePermission(std::string) {
    eng::Log::Error("RefuseStoragePermission>>>>", VelkorSDK::HasOnRefuseStoragePermissionListeners() ? "Action" : "");
    VelkorSDK::ReportRefuseStoragePermission();
}

void SDKLinkUI::Register(eng::TypeBuilder<SDKLinkUI>& t) {
    t.method("giveUserReward", &SDKLinkUI::giveUserReward)
        .method("AddItem", &SDKLinkUI::AddItem)
        .method("reduceUserItems", &SDKLinkUI::reduceUserItems)
        .method("getNeverReadMailNum", &SDKLinkUI::getNeverReadMailNum)
        .method("OnUploadRankScoreResultReceiver", &SDKLinkUI::OnUploadRankScoreResultReceiver)
        .method("OnGetRankDataResultReceiver", &SDKLinkUI::OnGetRankDataResultReceiver)
        .method("RefuseStoragePermission", &SDKLinkUI::RefuseStoragePermission);
}
