/*
 * Runs the options panel: it wires the child buttons by name and sends each press to the sound
 * manager, a sub-page or an SDK page. OpenPanel goes through the static self, which Awake sets and
 * OnDestroy clears. Awake has to wire the buttons before a press can arrive, and OnEnable then
 * brings the music icons and the More button up to date. Hiding the object ends its life, so
 * nothing kept in it lasts from one opening to the next.
 */
#include "game/ui/PanelGameOption.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/SoundEffectMgr.h"
#include "game/sdk/LCommonAPI.h"
#include "game/sdk/UserJumpAPI.h"
#include "game/services/Payment.h"

#include <utility>

using namespace eng;

PanelGameOption* PanelGameOption::self = nullptr;

namespace {
using Op = void (PanelGameOption::*)();
// One table serves both the wiring in Awake and the method names in Register, so a new button
// needs one entry here. The text must equal the child object's name exactly; a button with another
// name gets no listener from Awake.
constexpr std::pair<const char*, Op> kButtons[] = {
    {"BtnMusic", &PanelGameOption::BtnMusic},     {"BtnHelp", &PanelGameOption::BtnHelp},
    {"BtnAbout", &PanelGameOption::BtnAbout},     {"BtnMore", &PanelGameOption::BtnMore},
    {"BtnYSTK", &PanelGameOption::BtnYSTK},       {"BtnYHXY", &PanelGameOption::BtnYHXY},
    {"BtnZHZX", &PanelGameOption::BtnZHZX},       {"BtnGRXX", &PanelGameOption::BtnGRXX},
    {"BtnSDKList", &PanelGameOption::BtnSDKList},
};

void Show(const Ref<Transform>& t, bool show) {
    if (Transform* tf = t.get()) tf->gameObject().SetActive(show);
}
} // namespace

void PanelGameOption::OpenPanel() {
    if (FindPanel(self, panelName)) self->openPanel();
}

void PanelGameOption::openPanel() {
    gameObject().SetActive(true);
}

void PanelGameOption::exitPanel() {
    gameObject().SetActive(false);
}

void PanelGameOption::BtnBack() {
    PlayBtnBackSound();
    exitPanel();
}

void PanelGameOption::Awake() {
    self = this;
    for (Button* b : gameObject().GetComponentsInChildren<Button>(true)) {
        for (const auto& [name, op] : kButtons) {
            if (b->gameObject().name() != name) continue;
            b->onClick.AddListener(BindLive(this, op));
        }
    }
}

void PanelGameOption::OnEnable() {
    SetControlPhoneBack();
    SoundEffectMgr* sound = SoundEffectMgr::self;
    AudioSource* bg = sound ? sound->bgAS.get() : nullptr;
    // The icon follows the background source's volume here: 0.3 shows musicOn, 0 shows musicOff. A
    // missing manager or source counts as off.
    ShowMusic(bg && bg->volume() != 0.f);
    Show(btnMore, Payment::GetIsMoreGame());
}

void PanelGameOption::OnDisable() {
    // Hiding by any route ends here, so exitPanel needs no destroy call of its own.
    Object::Destroy(&gameObject());
}

void PanelGameOption::OnDestroy() {
    // Another copy may have woken and taken self by now; its pointer must survive this one's end.
    if (self == this) self = nullptr;
}

void PanelGameOption::ShowMusic(bool on) {
    Show(musicOn, on);
    Show(musicOff, !on);
}

void PanelGameOption::BtnMusic() {
    PlayBtnBackSound();
    SoundEffectMgr* sound = SoundEffectMgr::self;
    if (!sound) {
        Log::Warning("PanelGameOption: no sound manager to switch");
        return;
    }
    if (sound->beAllSoundPlay) {
        sound->SetAllSoundStop();
    } else {
        sound->SetAllSoundPlay();
        sound->SetPlayBgAC(sound->M_BG_Menu);
    }
    // The flag is read again after the switch, so the icons show the state the manager ended in.
    ShowMusic(sound->beAllSoundPlay);
}

void PanelGameOption::BtnHelp() {
    PlayBtnBackSound();
    if (PanelGameHelp* page = panelHelp.get()) page->openPanel();
}

void PanelGameOption::BtnAbout() {
    PlayBtnBackSound();
    if (PanelGameAbout* page = panelAbout.get()) page->openPanel();
}

void PanelGameOption::BtnMore() {
    PlayBtnBackSound();
    Payment::SetMoreGame();
}

void PanelGameOption::BtnYSTK() {
    PlayBtnBackSound();
    UserJumpAPI::jumpUserprivacyPage();
}

void PanelGameOption::BtnYHXY() {
    PlayBtnBackSound();
    UserJumpAPI::jumpUserServerPage();
}

void PanelGameOption::BtnZHZX() {
    PlayBtnBackSound();
    LCommonAPI::AccountCancellation([](bool ok) {
        if (!ok) Log::Debug("取消注销");
    });
}

void PanelGameOption::BtnGRXX() {
    PlayBtnBackSound();
    LCommonAPI::ShowPersionInfo("");
}

void PanelGameOption::BtnSDKList() {
    PlayBtnBackSound();
    LCommonAPI::ShowSDKInfo();
}

void PanelGameOption::Register(TypeBuilder<PanelGameOption>& t) {
    t.base<PanelBase>()
        .field("panelOptoin", &PanelGameOption::panelOptoin)
        .field("panelAbout", &PanelGameOption::panelAbout)
        .field("panelHelp", &PanelGameOption::panelHelp)
        .field("btnMore", &PanelGameOption::btnMore)
        .field("musicOn", &PanelGameOption::musicOn)
        .field("musicOff", &PanelGameOption::musicOff)
        .field("icpNum", &PanelGameOption::icpNum);
    for (const auto& [name, op] : kButtons)
        t.method(name, op);
}
