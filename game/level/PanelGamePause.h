#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

// The pause screen of a level: continue, or leave after a confirmation. The HUD pauses the game as it opens this
// panel; the panel lets go of that one pause whichever way it is closed.
class PanelGamePause : public PanelBase {
public:
    static PanelGamePause* self;
    static constexpr const char* panelName = "PanelGamePause";

    eng::Ref<eng::GameObject> btnContinue;
    eng::Ref<eng::GameObject> btnBack;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the panel. True when it was hidden before: the caller's pause then belongs to the panel. False when
    // it is already shown or there is no such panel, and the caller must not pause.
    static bool OpenPanel();
    static bool bePanelActive();
    // Hides and lets go of the pause; sound back on.
    void ContinueGame();
    // Asks before leaving; this panel stays below the question.
    void BtnBack() override;
    // Hides; the pause goes with it.
    void exitPanel();

    static void Register(eng::TypeBuilder<PanelGamePause>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    bool pauseHeld_ = false;
};
