#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The online reward, offered on the title screen when the device is offline. So far it opens by name and its
// close button hides it; the loader of its claimed flag counts its calls.
class PanelOnlineReward : public eng::Behaviour {
public:
    static PanelOnlineReward* self;
    static constexpr const char* panelName = "PanelOnlineReward";
    static int loadCalls;

    eng::Ref<eng::GameObject> btnClose;

    static void getOnlineRewardData();
    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void exitPanel();

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelOnlineReward>& t);
};
