#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

// The title screen. Only its opening and closing are here so far; calls are counted.
class PanelMainMenu : public eng::Behaviour {
public:
    static PanelMainMenu* self;
    static inline int openPanelCalls = 0;
    int exitPanelCalls = 0;

    void Awake() override;
    void OnDestroy() override;

    static void OpenPanel() { ++openPanelCalls; }
    void exitPanel() { ++exitPanelCalls; }

    static void Register(eng::TypeBuilder<PanelMainMenu>&) {}
};
