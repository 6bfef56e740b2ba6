/*
 * Plays the title screen's intro as a small state machine and unlocks the menu when it ends. Awake
 * records where the button groups rest, then OnEnable either starts the intro or skips straight to
 * the finished state. Update advances from background to logo, after which the InitAni routine
 * slides the groups in. Both the skip and the routine finish by setting canClick and initAniOver.
 */
#include "game/ui/MainMenuInitAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/ui/PanelMainMenu.h"

using namespace eng;

void MainMenuInitAni::Register(TypeBuilder<MainMenuInitAni>& t) {
    t.field("panelManiMenu", &MainMenuInitAni::panelManiMenu)
        .field("logoAni", &MainMenuInitAni::logoAni)
        .field("backGroundAni", &MainMenuInitAni::backGroundAni)
        .field("btnGroupTopTF", &MainMenuInitAni::btnGroupTopTF)
        .field("btnGroupBottomTF", &MainMenuInitAni::btnGroupBottomTF)
        .field("btnBackTF", &MainMenuInitAni::btnBackTF)
        .field("btnStartTF", &MainMenuInitAni::btnStartTF)
        .field("btnControlTF", &MainMenuInitAni::btnControlTF)
        .field("showInitAni", &MainMenuInitAni::showInitAni);
}

// The resting positions must be read before SlideIn moves anything, since they are the targets of
// the slides. An unassigned group gets a zero vector that SlideIn never uses.
void MainMenuInitAni::Awake() {
    auto rest = [](const Ref<RectTransform>& tf) { return tf ? tf->anchoredPosition3D() : Vector3(); };
    posGroupTop = rest(btnGroupTopTF);
    posGroupBottom = rest(btnGroupBottomTF);
    posBack = rest(btnBackTF);
    posStart = rest(btnStartTF);
    posControl = rest(btnControlTF);
}

void MainMenuInitAni::OnEnable() {
    ShowInitAni(showInitAni);
    // Cleared after the first use, so showing the screen again skips the intro unless the flag is
    // set anew.
    showInitAni = false;
}

void MainMenuInitAni::Update() {
    if (!initAniOver) UpdateAni();
}

void MainMenuInitAni::ShowInitAni(bool show) {
    auto shown = [](const auto& ref, bool on) {
        if (ref) ref->gameObject().SetActive(on);
    };
    if (!show) {
        initAniOver = true;
        if (panelManiMenu) panelManiMenu->canClick = true;
        // The same StateI value that UpdateAni sets when each animation is over.
        if (logoAni) logoAni->SetInteger("StateI", 1);
        if (backGroundAni) backGroundAni->SetInteger("StateI", 1);
        return;
    }
    initAniOver = false;
    shown(backGroundAni, true);
    shown(logoAni, false);
    for (const auto* tf : {&btnGroupTopTF, &btnGroupBottomTF, &btnBackTF, &btnStartTF, &btnControlTF})
        shown(*tf, false);
    aniState = 0;
}

void MainMenuInitAni::UpdateAni() {
    auto over = [](const Ref<Animator>& a, const char* state) {
        if (!a) return true; // nothing to wait for
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        // The name is checked too, because the progress of a different state says nothing about
        // this one.
        return info.IsName(state) && info.normalizedTime >= 1.f;
    };
    if (aniState == 0 && over(backGroundAni, "Animals")) {
        aniState = 1;
        if (backGroundAni) backGroundAni->SetInteger("StateI", 1);
        if (logoAni) logoAni->gameObject().SetActive(true);
    } else if (aniState == 1 && over(logoAni, "logo")) {
        // Matches neither branch, so the routine starts only once even though Update keeps calling
        // this until initAniOver is set.
        aniState = -1;
        if (logoAni) logoAni->SetInteger("StateI", 1);
        StartRoutine(InitAni());
    }
}

void MainMenuInitAni::SlideIn(const Ref<RectTransform>& tf, const Vector3& rest, const Vector3& offset) {
    if (!tf) return;
    tf->gameObject().SetActive(true);
    // Placed at the offset first, then moved back to rest: with a rest x of 100 and an offset of
    // -200, the group starts at -100 and slides right to 100.
    tf->SetAnchoredPosition3D(rest + offset);
    Tweens::MoveAnchored(*tf, Vector2(rest.x, rest.y), 0.3f);
}

Routine MainMenuInitAni::InitAni() {
    SlideIn(btnGroupTopTF, posGroupTop, Vector3(-200, 0, 0));
    SlideIn(btnBackTF, posBack, Vector3(200, 0, 0));
    SlideIn(btnGroupBottomTF, posGroupBottom, Vector3(-200, 0, 0));
    SlideIn(btnStartTF, posStart, Vector3(0, -400, 0));
    SlideIn(btnControlTF, posControl, Vector3(0, -400, 0));
    // The slides start together and take 0.3 seconds, so this wait outlasts them and buttons do
    // not react while still moving.
    co_await WaitSeconds{0.5f};
    if (panelManiMenu) panelManiMenu->canClick = true;
    initAniOver = true;
}
