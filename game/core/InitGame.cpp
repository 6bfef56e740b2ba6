/*
 * Runs the start-up as a state machine in loadState: 0 to 2 play the two intro parts, 3 switches
 * to the bar, 4 advances the load frame by frame, and -1 ends it. Start picks the entry state from
 * the stored intro flag, and the skip button jumps to 3. AdvanceLoad loads two scenes one after
 * the other, with a started and a finished flag for each and one shared SceneAsyncOperation, and
 * then calls FinishLoad. The object survives the scene loads and destroys itself once it is
 * switched off.
 */
#include "game/core/InitGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/PanelCarport.h"
#include "game/level/PanelTeach.h"
#include "game/services/StepLoggerManager.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

#include <string>

using namespace eng;

void InitGame::Awake() {
    // BtnBack ignores clicks until the routine lifts this two seconds later.
    beCanClick = false;
    StartRoutine(EnableClickLater());
    // The button is a child: it goes with this object, so the listener never outlives it.
    if (btnBack)
        if (Button* button = btnBack->gameObject().GetComponent<Button>())
            button->onClick.AddListener([this] { BtnBack(); });
}

Routine InitGame::EnableClickLater() {
    co_await WaitSeconds{2.f};
    beCanClick = true;
}

Routine InitGame::EnableLoadLater() {
    co_await WaitSeconds{1.5f};
    beUpdateLoad = true;
}

void InitGame::Start() {
    Object::DontDestroyOnLoad(&gameObject());
    beShowAnimation = IntroSeen();
    ReportStep(2);
    // ShowAniAgain plays the intro even when it is marked as seen or skipShowAnim is set.
    if (!beShowAnimation || ShowAniAgain) {
        SetShown(animation1TF, true);
        SetShown(animation2TF, false);
        SetShown(progress, false);
        beShowAnimation = true;
        // Marked as seen when it starts: a player who quits during the intro does not see it again.
        PlayerPrefs::SetString("beShowAnimation", "1");
        loadState = 0;
    } else {
        SetShown(animation1TF, false);
        SetShown(animation2TF, false);
        SetShown(progress, true);
        loadState = 3;
        HoldBarAtStart();
    }
    if (particle_load) initPoint = particle_load->position();
    // The span between the two markers; Update scales it by the bar's fill to place the moving
    // particle.
    if (particle_load && particle_end) disPoint = particle_end->position() - initPoint;
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayBgAC(sound->M_BG_Menu);
    ShowProgress();
}

void InitGame::Update() {
    switch (loadState) {
    case 0:
        SetShown(animation1TF, true);
        SetShown(animation2TF, false);
        SetShown(progress, false);
        loadState = 1;
        break;
    case 1:
        if (PartOver(animation1)) {
            SetShown(animation1TF, false);
            SetShown(animation2TF, true);
            loadState = 2;
        }
        break;
    case 2:
        if (PartOver(animation2)) {
            SetShown(animation1TF, false);
            SetShown(animation2TF, false);
            SetShown(progress, true);
            beUpdateLoad = true;
            loadState = 3;
        }
        break;
    // Lasts one frame. It sets the whole view again because it can be reached from the intro, from
    // the skip button or straight from Start.
    case 3:
        SetShown(animation1TF, false);
        SetShown(animation2TF, false);
        SetShown(progress, true);
        SetShown(btnBack, false);
        ReportStep(3);
        loadState = 4;
        break;
    case 4:
        AdvanceLoad();
        // FinishLoad may have just set the state to -1 and switched the loader off, so the bar is
        // redrawn only while loading goes on.
        if (loadState == 4) ShowProgress();
        break;
    default:
        return;
    }
    if (progressparticle && progaressIma) {
        Vector3 p = progressparticle->position();
        // Only x follows the bar: with a start at 100, a span of 400 and a half-filled bar the
        // particle stands at 300.
        p.x = initPoint.x + disPoint.x * progaressIma->fillAmount();
        progressparticle->SetPosition(p);
    }
}

bool InitGame::IntroSeen() const {
    return skipShowAnim || PlayerPrefs::GetString("beShowAnimation") == "1";
}

// State 4 is reached almost at once on this path, but AdvanceLoad does nothing until the routine
// sets beUpdateLoad 1.5 seconds later.
void InitGame::HoldBarAtStart() {
    beUpdateLoad = false;
    StartRoutine(EnableLoadLater());
}

void InitGame::ReportStep(int step) {
    if (StepLoggerManager* steps = StepLoggerManager::Instance()) steps->SendStep(step);
}

// The bar counts frames, not loading work: the first scene starts loading only when the bar is
// nearly full, and the bar then stands still until both scenes are in.
void InitGame::AdvanceLoad() {
    if (!beUpdateLoad) return;
    // Below 0.9 both additions apply, 0.03 a frame, which takes the bar from 0.05 to about 0.92 in
    // 29 frames; after that it gains 0.01 a frame.
    if (DisplayProgress < 0.9f) DisplayProgress += 0.02f;
    if (DisplayProgress <= 0.98f) {
        DisplayProgress += 0.01f;
        return;
    }
    if (DisplayProgress > 0.99f) return;
    if (!beLoadUiScene) {
        if (!beStartLoadUiScene) {
            beStartLoadUiScene = true;
            // Completion is checked from the next call on. An empty operation counts as finished,
            // so it cannot hold up the start.
            StartRoutine(LoadScene("UIScene"));
        } else if (!SceneAsyncOperation || SceneAsyncOperation->isDone()) {
            beLoadUiScene = true;
            // Dropped so that this finished operation cannot be taken for the one of the next
            // scene.
            SceneAsyncOperation.reset();
        }
        return;
    }
    if (!beLoadClear) {
        if (!beStartLoadClear) {
            beStartLoadClear = true;
            StartRoutine(LoadScene("Clear"));
        } else if (!SceneAsyncOperation || SceneAsyncOperation->isDone()) {
            beLoadClear = true;
        }
        if (!beLoadClear) return;
    }
    FinishLoad();
}

Routine InitGame::LoadScene(std::string name) {
    SceneAsyncOperation = SceneManager::LoadSceneAsync(name);
    co_await SceneAsyncOperation;
}

// Must run after both scenes are loaded, because it looks up live objects by name and through the
// `self` pointers. A pool that is not found leaves its reference null.
void InitGame::FinishLoad() {
    loadState = -1;
    if (PanelCarport::self) PanelCarport::self->gameObject().SetActive(false);
    // This triggers OnDisable, which destroys the object, so the rest of the method uses no member
    // of the loader.
    gameObject().SetActive(false);
    if (Data* data = Data::self) {
        GameObject* uiPoolObj = GameObject::Find("UiPool");
        data->uiPool = uiPoolObj ? uiPoolObj->GetComponent<Pool>() : nullptr;
        if (uiPoolObj && UiMgr::self && UiMgr::self->uiCanvas)
            uiPoolObj->transform().SetParent(&UiMgr::self->uiCanvas->transform(), false);
        GameObject* pathPoolObj = GameObject::Find("PathPool");
        data->pathPool = pathPoolObj ? pathPoolObj->GetComponent<Pool>() : nullptr;
    }
    if (UiMgr::self && UiMgr::self->uiCanvas)
        if (Transform* teach = UiMgr::self->uiCanvas->transform().Find("PanelTeach"))
            if (PanelTeach* panel = teach->gameObject().GetComponent<PanelTeach>()) PanelTeach::self = panel;
    PanelMainMenu::OpenPanel();
}

// Sets beUpdateLoad itself, since a skipped intro never reaches the end of state 2, where it would
// otherwise be set.
void InitGame::BtnBack() {
    if (!beCanClick) return;
    loadState = 3;
    beUpdateLoad = true;
}

// Switching the loader off for whatever reason ends it for good.
void InitGame::OnDisable() {
    Object::Destroy(&gameObject());
}

void InitGame::ShowProgress() {
    if (!progaressIma) return;
    progaressIma->SetFillAmount(DisplayProgress);
    // The percentage is cut, not rounded: a fill of 0.555 shows 55%.
    if (ProgressText) ProgressText->text = std::to_string(static_cast<int>(progaressIma->fillAmount() * 100.f)) + "%";
}

void InitGame::SetShown(const Ref<Transform>& t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

// normalizedTime reaches 1 once the current state of layer 0 has played through.
bool InitGame::PartOver(const Ref<Animator>& a) {
    // A missing machine has nothing to play.
    return !a || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f;
}

void InitGame::Register(eng::TypeBuilder<InitGame>& t) {
    t.field("animation1TF", &InitGame::animation1TF)
        .field("animation2TF", &InitGame::animation2TF)
        .field("animation1", &InitGame::animation1)
        .field("animation2", &InitGame::animation2)
        .field("progress", &InitGame::progress)
        .field("progaressIma", &InitGame::progaressIma)
        .field("ProgressText", &InitGame::ProgressText)
        .field("particle_load", &InitGame::particle_load)
        .field("particle_end", &InitGame::particle_end)
        .field("progressparticle", &InitGame::progressparticle)
        .field("btnBack", &InitGame::btnBack)
        .field("ShowAniAgain", &InitGame::ShowAniAgain)
        .field("skipShowAnim", &InitGame::skipShowAnim)
        .method("BtnBack", &InitGame::BtnBack);
}
