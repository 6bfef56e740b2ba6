#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"
#include "game/ui/PanelGameAbout.h"
#include "game/ui/PanelGameHelp.h"

// The options panel of the main menu: the sound switch, the about and help pages and the links to the
// channel's and the maker's pages. Its buttons are the children named after the operations they run. Closing
// destroys it, so each opening loads a fresh copy.
class PanelGameOption : public PanelBase {
public:
    static PanelGameOption* self;
    static constexpr const char* panelName = "PanelGameOption";

    eng::Ref<eng::Transform> panelOptoin;
    eng::Ref<PanelGameAbout> panelAbout;
    eng::Ref<PanelGameHelp> panelHelp;
    eng::Ref<eng::Transform> btnMore;
    eng::Ref<eng::Transform> musicOn;
    eng::Ref<eng::Transform> musicOff;
    eng::Ref<eng::Text> icpNum;

    static void OpenPanel();
    static bool bePanelActive() { return IsShown(self); }
    void openPanel();
    void exitPanel();
    void BtnBack() override;

    void BtnMusic();
    void BtnHelp();
    void BtnAbout();
    void BtnMore();
    void BtnYSTK();
    void BtnYHXY();
    void BtnZHZX();
    void BtnGRXX();
    void BtnSDKList();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelGameOption>& t);

private:
    void ShowMusic(bool on);
};
