#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The consent panel for the user agreement and the privacy policy, shown until the player accepts. Accepting is
// remembered for good in the store; while the panel is shown the panel manager ignores the back key.
class PanelUserPrivacy : public eng::Behaviour {
public:
    static PanelUserPrivacy* self;
    static constexpr const char* panelName = "PanelUserPrivacy";
    static constexpr const char* kConsentKey = "BePopPanelUserServerPrivacy";

    // Accepted in this run.
    static inline bool BeUserServerPrivacy = false;
    // Accepted once and for all; setting it flushes the store.
    static bool BePopPanelUserServerPrivacy();
    static void SetBePopPanelUserServerPrivacy(bool accepted);

    eng::Ref<eng::GameObject> btnOK;
    eng::Ref<eng::GameObject> btnExit;
    eng::Ref<eng::GameObject> btnUserServer;
    eng::Ref<eng::GameObject> btnUserPrivacy;

    void Awake() override;
    void OnDestroy() override;
    // Found by name, it may go without ever waking.
    ~PanelUserPrivacy() override;

    // False, showing nothing, once the player has accepted; otherwise shows the panel.
    static bool OpenPanel();
    // True when the panel exists and its object is active.
    static bool bePanelActive();

    void BtnUserServer();
    void BtnUserPrivacy();
    void BtnOK();
    void BtnExit();

    static void Register(eng::TypeBuilder<PanelUserPrivacy>& t);
};
