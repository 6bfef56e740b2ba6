#include "game/ui/PanelGameAbout.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/Payment.h"
#include "game/ui/OptionPage.h"

using namespace eng;

void PanelGameAbout::Awake() {
    Ref<PanelGameAbout> me(this);
    OptionPage::BindExit(*this, [me] {
        if (PanelGameAbout* page = me.get()) page->exitPanel();
    });
}

void PanelGameAbout::openPanel() {
    gameObject().SetActive(true);
}

void PanelGameAbout::exitPanel() {
    OptionPage::Close(*this, optionTF.get());
}

void PanelGameAbout::OnEnable() {
    Ref<PanelGameAbout> me(this);
    OptionPage::PushBack([me] {
        if (PanelGameAbout* page = me.get()) page->exitPanel();
    });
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
