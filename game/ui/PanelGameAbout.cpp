/*
 * Shows the about text and returns to the options when closed. The exit button and the back action
 * both run exitPanel. Hiding the page there triggers OnDisable, which removes the back action that
 * OnEnable pushed.
 */
#include "game/ui/PanelGameAbout.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/Payment.h"
#include "game/ui/OptionPage.h"

using namespace eng;

void PanelGameAbout::Awake() {
    OptionPage::BindExit(*this, BindLive(this, &PanelGameAbout::exitPanel));
}

void PanelGameAbout::openPanel() {
    gameObject().SetActive(true);
}

void PanelGameAbout::exitPanel() {
    OptionPage::Close(*this, optionTF.get());
}

void PanelGameAbout::OnEnable() {
    OptionPage::PushBack(BindLive(this, &PanelGameAbout::exitPanel));
    // Fetched on each showing, so the text is current every time.
    if (Text* text = aboutText.get()) text->text = Payment::GetAbout();
}

void PanelGameAbout::OnDisable() {
    OptionPage::PopBack();
}

void PanelGameAbout::Register(eng::TypeBuilder<PanelGameAbout>& t) {
    t.field("optionTF", &PanelGameAbout::optionTF)
        .field("aboutText", &PanelGameAbout::aboutText)
        .method("openPanel", &PanelGameAbout::openPanel)
        .method("exitPanel", &PanelGameAbout::exitPanel);
}
