/*
 * Keeps the intro's progress in aniState and initAniOver, and the button groups' resting places in
 * the pos fields. Update drives the first two stages and a routine the last.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

class PanelMainMenu;

// The title screen's intro: the background animation, then the logo, then the button groups slide in.
class MainMenuInitAni : public eng::Behaviour {
public:
    // Told that clicks are allowed when the intro ends or is skipped; this class never clears
    // canClick.
    eng::Ref<PanelMainMenu> panelManiMenu;
    eng::Ref<eng::Animator> logoAni;
    eng::Ref<eng::Animator> backGroundAni;
    eng::Ref<eng::RectTransform> btnGroupTopTF;
    eng::Ref<eng::RectTransform> btnGroupBottomTF;
    eng::Ref<eng::RectTransform> btnBackTF;
    eng::Ref<eng::RectTransform> btnStartTF;
    eng::Ref<eng::RectTransform> btnControlTF;
    eng::Vector3 posGroupTop, posGroupBottom, posBack, posStart, posControl;
    bool showInitAni = true;
    // 0 waits for the background, 1 for the logo, and -1 means the slide-in has been started.
    int aniState = 0;
    // While false, Update keeps checking the animations.
    bool initAniOver = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ShowInitAni(bool show);
    void UpdateAni();

    static void Register(eng::TypeBuilder<MainMenuInitAni>& t);

private:
    eng::Routine InitAni();
    void SlideIn(const eng::Ref<eng::RectTransform>& tf, const eng::Vector3& rest, const eng::Vector3& offset);
};
