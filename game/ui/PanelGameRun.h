#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/UiPanelBase.h"

#include <any>
#include <vector>

// The one panel of the by-name framework; it shows nothing of its own. Its operations below hide the base's
// (they differ in reference qualifier, so they never override): only calls made on a PanelGameRun reach them.
class PanelGameRun : public UiPanelBase {
public:
    static PanelGameRun* Instance;
    static constexpr const char* panelName = "PanelGameRun";

    void OpenPanel(const std::vector<std::any>& objs) &;
    void ExitPanel() &;
    void OnButtonClick(eng::GameObject* obj) &;
    void BtnBack() &;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelGameRun>& t);
};
