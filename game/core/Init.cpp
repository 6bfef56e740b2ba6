/*
 * Overrides the steps in which this loader departs from InitGame: the skip button works from the
 * first frame, and the bar moves without a pause.
 */
#include "game/core/Init.h"

#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"

using namespace eng;

void Init::Awake() {
    InitGame::Awake();
    beCanClick = true;
}

void Init::BtnBack() {
    loadState = 3;
    beUpdateLoad = true;
}

bool Init::IntroSeen() const {
    return PlayerPrefs::GetString("beShowAnimation") == "1";
}

void Init::HoldBarAtStart() {
    beUpdateLoad = true;
}

void Init::AdvanceLoad() {
    if (!beUpdateLoad) return;
    if (DisplayProgress <= 0.97f) {
        DisplayProgress += 0.01f;
        return;
    }
    if (DisplayProgress <= 0.98f) {
        // The bar can stay in this band for more than one frame, so the flag keeps the scene from
        // being loaded twice.
        if (!beStartLoadUiScene) {
            beStartLoadUiScene = true;
            StartRoutine(LoadScene("UIScene"));
        }
        DisplayProgress += 0.01f;
    }
    // Above that the bar waits: this loader has no step after the load.
}

void Init::Register(eng::TypeBuilder<Init>& t) {
    t.base<InitGame>();
}
