/*
 * Holds references to the title screen's buttons and the one handler they share. The handler
 * identifies a button by its object, so each reference must point to a different one.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class PanelMainMenu;

// Click routing of the title screen's main buttons: every click is dropped until the intro has ended.
class MainMenuBtnControl : public eng::Behaviour {
public:
    // Supplies canClick and carries out most button actions; without it clicks are ignored.
    eng::Ref<PanelMainMenu> panelMainMenu;
    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnExit;
    eng::Ref<eng::GameObject> btnOption;
    // Hidden on every OnEnable, yet still bound in Start.
    eng::Ref<eng::GameObject> btnService;
    eng::Ref<eng::GameObject> btnCDKey;
    eng::Ref<eng::GameObject> btnEmail;
    eng::Ref<eng::GameObject> btnActivity;
    eng::Ref<eng::GameObject> btnLogin;
    eng::Ref<eng::GameObject> btn360;
    eng::Ref<eng::GameObject> btnLottery;
    eng::Ref<eng::GameObject> btn4399;
    eng::Ref<eng::GameObject> btnAnZhi;

    void OnEnable() override;
    void Start() override;

    void OnButtonClick(eng::GameObject* go);

    static void Register(eng::TypeBuilder<MainMenuBtnControl>& t);
};
