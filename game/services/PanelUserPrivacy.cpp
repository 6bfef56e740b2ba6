/*
 * Asks the player for consent and remembers the answer under one key in the preference store.
 * Opening the panel reads that key first, so nothing is shown while it holds 1. Awake ties the
 * four buttons to their handlers: the two document buttons open a page and leave the panel up, OK
 * stores the consent before the panel is hidden, and exit hands over to Payment. The static calls
 * share one pointer to the live panel, which is cleared when that panel goes.
 */
#include "game/services/PanelUserPrivacy.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/device/Application.h"
#include "engine/device/JavaClass.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/SoundEffectMgr.h"
#include "game/sdk/UserJumpAPI.h"
#include "game/services/LogPageManager.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelUserPrivacy* PanelUserPrivacy::self = nullptr;

namespace {
void Play(AssetRef<AudioClip> SoundEffectMgr::*clip) {
    // The clip comes as a pointer to member, so it is read from the manager after the null check;
    // without a manager the click is silent.
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->*clip);
}
// Buttons are children of the panel: they go with it, so the listeners never outlive it.
template <class F> void Wire(const Ref<GameObject>& go, F fn) {
    if (go)
        if (Button* b = go->GetComponent<Button>()) b->onClick.AddListener(fn);
}
} // namespace

bool PanelUserPrivacy::BePopPanelUserServerPrivacy() {
    // A missing key reads as 0, so a first start counts as not accepted.
    return PlayerPrefs::GetInt(kConsentKey, 0) == 1;
}

void PanelUserPrivacy::SetBePopPanelUserServerPrivacy(bool accepted) {
    PlayerPrefs::SetInt(kConsentKey, accepted ? 1 : 0);
    if (!PlayerPrefs::Save())
        Log::Warning("PanelUserPrivacy: the consent is not saved yet; it stays pending for the next save");
}

void PanelUserPrivacy::Awake() {
    self = this;
    Wire(btnOK, [this] { BtnOK(); });
    Wire(btnExit, [this] { BtnExit(); });
    Wire(btnUserServer, [this] { BtnUserServer(); });
    Wire(btnUserPrivacy, [this] { BtnUserPrivacy(); });
}

void PanelUserPrivacy::OnDestroy() {
    if (self == this) self = nullptr;
}

PanelUserPrivacy::~PanelUserPrivacy() {
    if (self == this) self = nullptr;
}

bool PanelUserPrivacy::OpenPanel() {
    if (BePopPanelUserServerPrivacy()) return false;
    // A panel that has not woken has not set self, so it is looked up by name through UiMgr. If
    // the object lacks the component, self stays null and the call returns false.
    if (!self && UiMgr::self)
        if (Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelUserPrivacy>();
    if (!self) return false;
    self->gameObject().SetActive(true);
    return true;
}

bool PanelUserPrivacy::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelUserPrivacy::BtnUserServer() {
    Play(&SoundEffectMgr::E_Btn_Click);
    UserJumpAPI::jumpUserServerPage();
}

void PanelUserPrivacy::BtnUserPrivacy() {
    Play(&SoundEffectMgr::E_Btn_Click);
    UserJumpAPI::jumpUserprivacyPage();
}

void PanelUserPrivacy::BtnOK() {
    Play(&SoundEffectMgr::E_Btn_Click);
    // This flag lasts for the run, while the stored key is there for later starts. Both are set
    // before the Java call, so its failure cannot undo them.
    BeUserServerPrivacy = true;
    SetBePopPanelUserServerPrivacy(true);
    gameObject().SetActive(false);
    if (PanelMainMenu::self && PanelMainMenu::self->selectUserPratice)
        PanelMainMenu::self->selectUserPratice->SetActive(true);
    if (!Application::isMobilePlatform()) return;
    Log::Debug("Controlprivacy");
    JavaClass cls = TarvicManager::self ? TarvicManager::self->getCls() : JavaClass();
    // The consent itself is already kept; the SDK only hears of it.
    if (JavaResult<void> r = cls.CallStatic("Controlprivacy"); !r) Log::Debug(r.error(), ": Controlprivacy");
}

void PanelUserPrivacy::BtnExit() {
    Play(&SoundEffectMgr::E_Btn_Back);
    // The counts go before the exit dialog, which may end the process.
    if (LogPageManager* pages = LogPageManager::Instance()) pages->Flush();
    Payment::ExitGame();
}

void PanelUserPrivacy::Register(eng::TypeBuilder<PanelUserPrivacy>& t) {
    t.field("btnOK", &PanelUserPrivacy::btnOK)
        .field("btnExit", &PanelUserPrivacy::btnExit)
        .field("btnUserServer", &PanelUserPrivacy::btnUserServer)
        .field("btnUserPrivacy", &PanelUserPrivacy::btnUserPrivacy)
        .method("BtnOK", &PanelUserPrivacy::BtnOK)
        .method("BtnExit", &PanelUserPrivacy::BtnExit)
        .method("BtnUserServer", &PanelUserPrivacy::BtnUserServer)
        .method("BtnUserPrivacy", &PanelUserPrivacy::BtnUserPrivacy);
}
