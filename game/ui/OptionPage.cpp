/*
 * Gives option pages a shared exit path through stateless helpers. A page binds its exit once,
 * pushes it as a back action when shown and pops it when hidden. Close only switches the objects
 * and leaves the popping to the page.
 */
#include "game/ui/OptionPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/SoundEffectMgr.h"
#include "game/ui/UiMgr.h"

using namespace eng;

void OptionPage::BindExit(Behaviour& page, std::function<void()> exit) {
    for (Button* b : page.gameObject().GetComponentsInChildren<Button>(true))
        if (b->gameObject().name() == "BtnExit") b->onClick.AddListener(exit);
}

void OptionPage::PushBack(std::function<void()> exit) {
    if (UiMgr::self) UiMgr::self->PanelAction.push_back(std::move(exit));
}

void OptionPage::PopBack() {
    // Removes whatever is on top, so pushes and pops must stay paired.
    if (UiMgr::self && !UiMgr::self->PanelAction.empty()) UiMgr::self->PanelAction.pop_back();
}

void OptionPage::Close(Behaviour& page, Transform* optionTF) {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
    page.gameObject().SetActive(false);
    if (optionTF) optionTF->gameObject().SetActive(true);
}
