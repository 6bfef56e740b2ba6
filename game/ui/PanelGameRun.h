#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/UiPanelBase.h"

#include <any>
#include <vector>

// The one panel of the by-name framework; it shows nothing of its own. Its operations below hide the base's
// (as templates they never override): only calls made on a PanelGameRun reach them. Each is instantiated once,
// in the .cpp file.
class PanelGameRun : public UiPanelBase {
public:
    static PanelGameRun* Instance;
    static constexpr const char* panelName = "PanelGameRun";

    template <class = void> void OpenPanel(const std::vector<std::any>& objs);
    template <class = void> void ExitPanel();
    template <class = void> void OnButtonClick(eng::GameObject* obj);
    template <class = void> void BtnBack();

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelGameRun>& t);
};
