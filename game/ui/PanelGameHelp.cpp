/*
 * Shows the help text supplied by Payment as a page of the options panel. Enabling it pushes
 * exitPanel as a back entry and refreshes the text; disabling it pops one. Push and pop hang on
 * activation, so they stay paired whichever call hides the page.
 */
#include "game/ui/PanelGameHelp.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/Payment.h"
#include "game/ui/OptionPage.h"

using namespace eng;

void PanelGameHelp::Awake() {
    OptionPage::BindExit(*this, BindLive(this, &PanelGameHelp::exitPanel));
}

void PanelGameHelp::openPanel() {
    gameObject().SetActive(true);
}

void PanelGameHelp::exitPanel() {
    OptionPage::Close(*this, optionTF.get());
}

void PanelGameHelp::OnEnable() {
    OptionPage::PushBack(BindLive(this, &PanelGameHelp::exitPanel));
    if (Text* text = helpTF.get()) text->text = Payment::GetHelp();
}

void PanelGameHelp::OnDisable() {
    OptionPage::PopBack();
}

void PanelGameHelp::Register(eng::TypeBuilder<PanelGameHelp>& t) {
    t.field("optionTF", &PanelGameHelp::optionTF)
        .field("helpTF", &PanelGameHelp::helpTF)
        .method("openPanel", &PanelGameHelp::openPanel)
        .method("exitPanel", &PanelGameHelp::exitPanel);
}
