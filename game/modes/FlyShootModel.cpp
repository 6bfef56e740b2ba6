/*
 * Leads a chapter from its ground part into the flying part and holds the state that the waves and
 * spawning read. SetFlyModel is the entry point: Start hides the HUD panels and hands the section
 * to the plane, Idle shows the fly HUD, and Run switches on the waves and gives the player
 * control. In between, Update waits for the plane's entry to finish and opens the story dialog,
 * and SetChangeFlyBackGround swaps camera, background and music. Data::beFlyModel marks the
 * section as active for other code and drops when this object is disabled.
 */
#include "game/modes/FlyShootModel.h"

#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/level/PanelStoryDialog.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

#include <cmath>

using namespace eng;

FlyShootModel* FlyShootModel::self = nullptr;

namespace {

void Show(const Ref<GameObject>& obj, bool show) {
    if (GameObject* g = obj.get()) g->SetActive(show);
}

} // namespace

void FlyShootModel::Awake() {
    self = this;
    if (!BrackGroundCamera)
        if (Transform* t = transform().Find("BrackGroundCamera")) BrackGroundCamera = &t->gameObject();
}

void FlyShootModel::OnEnable() {
    self = this;
    // The area is measured before the section camera is switched off; the level's camera stays in
    // use until SetChangeFlyBackGround.
    SetCameraArea();
    if (Camera* cam = thisCamera.get()) cam->gameObject().SetActive(false);
    Show(BrackGroundCamera, false);
    Show(flyEnemyWave, false);
    Show(flyCloud, false);
    BeInFlyShootModelOver = false;
    waitStoryThenShoot_ = false;
    // The sign is kept: a camera at x = -30 with the target at x = 0 gives -30.
    if (Camera* cam = thisCamera.get(); cam && targetPos)
        cameraDeepth = cam->transform().position().x - targetPos->position().x;
    Show(TeachCamera, false);
    if (!adjustSceneTFs.empty() && UiMgr::self) UiMgr::self->SetAdjustScene(&adjustSceneTFs);
}

void FlyShootModel::OnDisable() {
    if (Data::self) Data::self->beFlyModel = false;
    // Cleared only by its holder, so a section going away late does not wipe out one that has
    // since taken over.
    if (self == this) self = nullptr;
}

void FlyShootModel::OnDestroy() {
    if (self == this) self = nullptr;
}

void FlyShootModel::Update() {
    Data* d = Data::self;
    if (!d || !d->beFlyModel) return;
    FollowC* plane = FollowC::self;
    // BeInFlyShootModelOver acts as a latch, so the dialog is requested once per activation even
    // though the plane's flags stay set.
    if (!BeInFlyShootModelOver && plane && plane->BeInFlyModelAni && plane->beChangeFlyAniOver) {
        BeInFlyShootModelOver = true;
        PanelStoryDialog::OpenPanel(d->selectChapterI, DialogPath::Path_OrvaneEscape);
        waitStoryThenShoot_ = beShootWithoutBoss;
    }
    // This is tested in the same frame as the request, so a chapter whose story opens no panel
    // goes straight on to the shooting.
    if (waitStoryThenShoot_ && !PanelStoryDialog::bePanelActive()) {
        waitStoryThenShoot_ = false;
        StartShootingWithoutBoss();
    }
}

void FlyShootModel::StartShootingWithoutBoss() {
    if (FollowC* plane = FollowC::self) {
        plane->ShowFlyComeInAni();
        plane->SetState(FollowC::StateEnum::FlyShoot_Ready);
    }
    if (GamePanel* hud = GamePanel::self) {
        hud->SetFlyPanel(true);
        hud->SetFlyStart();
    }
}

void FlyShootModel::SetFlyModel(FlyModelState state) {
    // The state is stored before the switch acts on it, and Fly_Null and Fly_End do nothing beyond
    // that.
    curFlyModelState = state;
    switch (state) {
    case FlyModelState::Fly_Start:
        SetFlyStart();
        break;
    case FlyModelState::Fly_Idle:
        if (GamePanel* hud = GamePanel::self) {
            Show(hud->flyShootPanel, true);
            if (hud->playerSkillBtn.size() > 2)
                if (Button* b = hud->playerSkillBtn[2].get()) b->gameObject().SetActive(false);
        }
        break;
    case FlyModelState::Fly_Run:
        // Run on the live section only: a stale controller must not restart its waves.
        if (self) self->SetFlyRun();
        Show(flyCloud, true);
        break;
    default:
        break;
    }
}

void FlyShootModel::SetFlyStart() {
    // beFlyModel must be set here, since both Update and the wave sequencer stand still without
    // it.
    if (Data::self) Data::self->beFlyModel = true;
    beChangeBackGround = false;
    if (GamePanel* hud = GamePanel::self) {
        Show(hud->flyShootPanel, false);
        Show(hud->nomalPanel, false);
    }
    if (FollowC* plane = FollowC::self) plane->SetFlyModel(this, true);
}

void FlyShootModel::SetFlyRun() {
    // Waves that are already on are left alone, so a repeated Run does not disturb their progress.
    if (GameObject* wave = flyEnemyWave.get(); wave && !wave->activeSelf()) wave->SetActive(true);
    if (FollowC* plane = FollowC::self) plane->SetFlyControl(true);
    if (Data::self) Data::self->beBtnDisable = false;
}

void FlyShootModel::SetChangeFlyBackGround() {
    beChangeBackGround = true;
    // Without a camera of its own the section keeps the level's, so the view is never left empty.
    if (Camera* cam = thisCamera.get()) {
        cam->gameObject().SetActive(true);
        // The level camera goes off only after the section's own is on, and the comparison keeps a
        // camera shared by both from being switched off again.
        if (CameraMgr* mgr = CameraMgr::self)
            if (Camera* level = mgr->thisCamera.get(); level && level != cam) level->gameObject().SetActive(false);
    }
    Show(brackGround, true);
    if (Player::self) Player::self->gameObject().SetActive(false);
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayBgAC(s->m_BG_Sky);
}

void FlyShootModel::SetCameraArea() {
    const Camera* cam = thisCamera.get();
    const Transform* goal = targetPos.get();
    if (!cam || !goal) return;
    const float dist = std::fabs(goal->position().x - cam->transform().position().x);
    // The corners are used as top left, top right and bottom left for 0, 1 and 2. With top y 8,
    // bottom y -8, left z -14 and right z 14, the area starts at (-8, -14) and spans 16 by 28.
    // Without a camera or target the previous values stay.
    const std::array<Vector3, 4> c = Tool::GetCorners(cam, dist);
    cameraLimitY = c[2].y;
    cameraLimitZ = c[2].z;
    cameraYArea = c[0].y - c[2].y;
    cameraZArea = c[1].z - c[0].z;
}
