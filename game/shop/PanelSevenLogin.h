#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

// The seven-day login. So far the day's reward is due exactly while `rewardDue` is set; the panel opens by name
// and its back button closes it. The loader and saver of its keys count their calls.
class PanelSevenLogin : public PanelBase {
public:
    static PanelSevenLogin* self;
    static constexpr const char* panelName = "PanelSevenLogin";
    static int loadCalls;
    static int saveCalls;
    static inline bool rewardDue = false;

    eng::Ref<eng::GameObject> btnBack;

    static void getSevelLoginData();
    static void saveSevenLoginData();
    // Opens the panel when today's reward is due; whether it did.
    static bool showSevenLogin();
    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void exitPanel();

    void Awake() override;
    void OnDestroy() override;
    void BtnBack() override { exitPanel(); }

    static void Register(eng::TypeBuilder<PanelSevenLogin>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
