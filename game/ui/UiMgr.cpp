/*
 * Runs the root object of the UI, which survives scene loads and publishes itself as self. Each
 * frame Update sends the back key to the top of PanelAction, which UIMgrControl fills and empties
 * as panels are shown and hidden, and releases the battle controls when nothing is touched. Panels
 * come from GetPanel, found under uiCanvas or copied from a template. Scene loads run as routines
 * behind panelLoading, with LoadDataScene building on loadChapterScene.
 */
#include "game/ui/UiMgr.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/level/PanelTeach.h"
#include "game/sdk/LogUtil.h"
#include "game/services/PanelUserPrivacy.h"
#include "game/services/Payment.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelMainMenu.h"

using namespace eng;

std::string UiMgr::UiResPath;
UiMgr* UiMgr::self = nullptr;

void UiMgr::Awake() {
    Object::DontDestroyOnLoad(&gameObject());
    self = this;
    LogUtil::showLog = false;
}

void UiMgr::Start() {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) {
        if (Payment::GetIsMusicOn())
            sound->SetAllSoundPlay();
        else
            sound->SetAllSoundStop();
    }
    // The start-up loader waits, hidden, under the canvas.
    if (Transform* init = GetPanel("InitGame"); init && !init->gameObject().activeSelf())
        init->gameObject().SetActive(true);
}

void UiMgr::Update() {
    // While the privacy panel is up, neither the back key nor the release of the controls below is
    // handled.
    if (PanelUserPrivacy::bePanelActive()) return;

    if (Input::GetKeyDown(KeyCode::Escape)) {
        // The back key is dropped, not queued, during a payment, a tutorial panel or loading.
        const bool paying = Payment::self && Payment::self->isPaying;
        const bool loading = panelLoading && panelLoading->gameObject().activeSelf();
        if (!paying && !PanelTeach::bePanelActive() && !loading && !PanelAction.empty()) {
            // The action may hide its panel, which pops this very entry: run a copy.
            auto top = PanelAction.back();
            if (top) top();
        }
    }

    // A finger lifted while its pointer events were lost must still stop the tank.
    if (Input::touchCount() == 0 && !Input::GetMouseButton(0) && GamePanel::bePanelActive()) {
        // Runs on every frame without a touch, not just at the moment of release, so both calls
        // are repeated while the panel is active.
        GamePanel::self->SetJoySticMove();
        GamePanel::self->AttackBtnUp();
    }
}

void UiMgr::OnApplicationPause(bool pause) {
    // A time scale of 0 means the game already stands still, so it is not stopped a second time.
    if (pause && GamePanel::self && GamePanel::self->gameObject().activeInHierarchy() && Time::timeScale() != 0.f &&
        !(Data::self && Data::self->isGameOver))
        GamePanel::self->stopGame();
    // Stands outside the test above, so preferences are saved on the resume call too.
    if (!PlayerPrefs::Save())
        Log::Warning("UiMgr: preferences not saved on pause; they stay pending for the next save");
}

void UiMgr::OnApplicationQuit() {
    // The store logs why; the program checks the store once more as it ends.
    if (!PlayerPrefs::Save()) Log::Warning("UiMgr: preferences not saved on quit");
}

void UiMgr::OnDestroy() {
    // Only the current instance clears the pointer; a newer one stays published.
    if (self == this) self = nullptr;
}

void UiMgr::HideMenuPanels(bool keepTeach) {
    if (!uiCanvas) return;
    auto starts = [](const std::string& n, const char* prefix) { return n.rfind(prefix, 0) == 0; };
    // Copied first, since hiding a panel runs its OnDisable, which may change the canvas's
    // children during the loop.
    const std::vector<Transform*> panels = uiCanvas->transform().children();
    for (Transform* t : panels) {
        const std::string& n = t->gameObject().name();
        // Prefixes are compared, so copies with a suffix after the name match as well.
        if (!starts(n, "Panel") || starts(n, "PanelLoading") || starts(n, "PanelShowTips")) continue;
        if (keepTeach && starts(n, "PanelTeach")) continue;
        t->gameObject().SetActive(false);
    }
}

Transform* UiMgr::GetPanel(const std::string& panelName) {
    GameObject* canvas = uiCanvas.get();
    if (!canvas) return nullptr;
    for (Transform* child : canvas->transform().children()) {
        GameObject& go = child->gameObject();
        // An object waiting to be destroyed can still be listed, as after a hide with
        // beCloseDeatroy; returning it would hand out a panel about to vanish.
        if (!go.destroyPending() && go.name() == panelName) return child;
    }
    auto prefab = Resources::TryLoad<Prefab>(panelName);
    if (!prefab) return nullptr;
    // Placed under the canvas before it wakes, keeping the template's local layout and active state.
    GameObject* copy = GameObject::Instantiate(*prefab, &canvas->transform());
    return copy ? &copy->transform() : nullptr;
}

Vector3 UiMgr::SetPosInCanvas(SetInCanvas setIn, const Vector3& offestV3) {
    // Looked up on first use and kept; without a rect the offset comes back unchanged.
    if (!uiCanvasTF && uiCanvas) uiCanvasTF = dynamic_cast<RectTransform*>(&uiCanvas->transform());
    RectTransform* rt = uiCanvasTF.get();
    if (!rt) return offestV3;
    // Half sizes: a 1280 by 720 canvas gives 640 and 360, so Right_Top with no offset lies (640,
    // 360) from the canvas position.
    const float w = rt->sizeDelta().x * 0.5f;
    const float h = rt->sizeDelta().y * 0.5f;
    const Vector3 base = offestV3 + rt->anchoredPosition3D();
    switch (setIn) {
    case SetInCanvas::Top_Center:
        return base + Vector3(0.f, h, 0.f);
    case SetInCanvas::Bottom_Center:
        return base + Vector3(0.f, -h, 0.f);
    case SetInCanvas::Left_Top:
        return base + Vector3(-w, h, 0.f);
    case SetInCanvas::Left_Center:
        return base + Vector3(-w, 0.f, 0.f);
    case SetInCanvas::Left_Bottom:
        return base + Vector3(-w, -h, 0.f);
    case SetInCanvas::Right_Top:
        return base + Vector3(w, h, 0.f);
    case SetInCanvas::Right_Center:
        return base + Vector3(w, 0.f, 0.f);
    case SetInCanvas::Right_Bottom:
        return base + Vector3(w, -h, 0.f);
    default:
        return base;
    }
}

void UiMgr::SetSpriteCustom(Image* im, const AssetRef<Sprite>& sp) {
    if (!im) return;
    if (!sp.get()) {
        im->SetEnabled(false);
        return;
    }
    im->SetEnabled(true);
    im->sprite = sp;
}

void UiMgr::SetAdjustScene(const std::vector<Ref<Transform>>* tfs) {
    if (!tfs) return;
    // A 1024 by 768 screen gives 1.3333 / 1.7778 = 0.75. The factor multiplies the present scale,
    // so a second call on the same list leaves 0.5625 of the original.
    const float factor = (static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())) / 1.7777778f;
    for (const auto& ref : *tfs) {
        Transform* t = ref.get();
        if (!t) continue;
        const Vector3 s = t->localScale();
        t->SetLocalScale(Vector3(s.x * factor, s.y * factor, s.z));
    }
}

void UiMgr::setShadowColor(Transform* _trans, bool beshadowchild) {
    if (!_trans) return;
    // The colour is replaced, not multiplied, so repeated calls do not darken further.
    if (Image* im = _trans->gameObject().GetComponent<Image>()) im->color = Color(0.7f, 0.7f, 0.7f, 1.f);
    for (Transform* child : _trans->children())
        setShadowColor(child, beshadowchild);
}

void UiMgr::loadGameData(bool beShowGoal, bool beShowEndlessGoal) {
    if (Data::self && Data::self->objectPool) {
        PanelSelectChapter::OpenPanel(beShowGoal, beShowEndlessGoal, false);
        return;
    }
    if (PanelLoading* loading = panelLoading.get()) loading->SetLoadGamePool();
}

// The name is taken by value because the routine can outlive the caller's string, which must stay
// valid while the load is awaited.
Routine UiMgr::loadChapterScene(std::string str_name) {
    // Assets are shared by their users and freed with the last of them: there is no unused memory to release.
    if (PanelLoading* loading = panelLoading.get()) {
        loading->openPanel();
        co_await loading->StartLoadScene(str_name);
    } else {
        co_await SceneManager::LoadSceneAsync(str_name);
    }
    // Fetched again, since the panel may have been destroyed while the routine waited.
    if (PanelLoading* loading = panelLoading.get()) loading->gameObject().SetActive(false);
}

Routine UiMgr::LoadDataScene() {
    co_await loadChapterScene("Data");
    if (Data::self) {
        // Searched after the load, when the scene's objects exist. Without an ObjectPool the
        // pointer becomes null, and loadGameData will take the loading path again.
        GameObject* poolObj = GameObject::Find("ObjectPool");
        Data::self->objectPool = poolObj ? poolObj->GetComponent<Pool>() : nullptr;
    }
    PanelSelectChapter::OpenPanel(false, false, false);
}

void UiMgr::SetGameState(GameStateEnum newStateEnum, bool change) {
    // Leaves the menu before opening it, so a change from menu to menu closes and reopens it.
    if (change && curGameState == GameStateEnum::ST_MainMenu && PanelMainMenu::self) PanelMainMenu::self->exitPanel();
    if (newStateEnum == GameStateEnum::ST_MainMenu) PanelMainMenu::OpenPanel();
}

void UiMgr::Register(TypeBuilder<UiMgr>& t) {
    t.field("uiCanvas", &UiMgr::uiCanvas)
        .field("curGameState", &UiMgr::curGameState)
        .field("panelLoading", &UiMgr::panelLoading)
        .field("panelShowTips", &UiMgr::panelShowTips)
        .field("playerSkillAudios", &UiMgr::playerSkillAudios)
        .field("gameBgAudio", &UiMgr::gameBgAudio)
        .field("BossBgAudio", &UiMgr::BossBgAudio)
        .field("UICamera", &UiMgr::UICamera)
        .field("isNonShowHpTF", &UiMgr::isNonShowHpTF)
        .field("IsPlayerInSkill", &UiMgr::IsPlayerInSkill);
}
