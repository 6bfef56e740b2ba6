/*
 * Shows one teaching step at a time over the game and carries out what follows when it ends. A
 * request is checked against the records of TeachMgr; the matching record then decides the text,
 * finger, pause, time limit and whether a button is lifted onto the overlay. Taps, drags and the
 * time limit all end a step through SetEndTeach, which closes it and opens the next step or panel.
 * Three things are borrowed and must go back on every way out: the lifted button, the pause and
 * the finger lent to other panels.
 */
#include "game/level/PanelTeach.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/DoDialogAni.h"
#include "game/level/PanelStoryDialog.h"
#include "game/player/FollowC.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelTeach* PanelTeach::self = nullptr;

namespace {

void SetShown(const Ref<Transform>& t, bool show) {
    if (Transform* tf = t.get()) tf->gameObject().SetActive(show);
}

// Looks at the object's own switch only; it can be true while a parent is hidden.
bool Shown(const Ref<Transform>& t) {
    return t && t->gameObject().activeSelf();
}

// The steps whose text types beside a portrait: a tap first completes the line.
bool TapCompletesLine(TeachEnum s) {
    switch (s) {
    case TeachEnum::Teach_SaveAnimal1:
    case TeachEnum::Teach_SaveAnimal2:
    case TeachEnum::Teach_TryRole1:
    case TeachEnum::Teach_TryRole2:
    case TeachEnum::Teach_FlyModelMove:
    case TeachEnum::教学_对战点击屏幕:
        return true;
    default:
        return false;
    }
}

// Tests the whole parent chain, so the teaching changes are kept off a HUD that exists but is not
// on screen.
bool HudShown() {
    return GamePanel::self && GamePanel::self->gameObject().activeInHierarchy();
}

int SelectedChapter() {
    return Data::self ? Data::self->selectChapterI : 0;
}

} // namespace

void PanelTeach::Register(TypeBuilder<PanelTeach>& t) {
    t.field("teachP", &PanelTeach::teachP)
        .field("teachParent", &PanelTeach::teachParent)
        .field("teachBG", &PanelTeach::teachBG)
        .field("teachRole1TX", &PanelTeach::teachRole1TX)
        .field("teachDialog1", &PanelTeach::teachDialog1)
        .field("teachRole2TX", &PanelTeach::teachRole2TX)
        .field("teachDialog2", &PanelTeach::teachDialog2)
        .field("teachDialogDaTF", &PanelTeach::teachDialogDaTF)
        .field("teachWordDaTX", &PanelTeach::teachWordDaTX)
        .field("teachDialogErTF", &PanelTeach::teachDialogErTF)
        .field("teachWordErTX", &PanelTeach::teachWordErTX)
        .field("teachFingerTX", &PanelTeach::teachFingerTX)
        .field("teachFinger", &PanelTeach::teachFinger)
        .field("teachLightTF", &PanelTeach::teachLightTF)
        .field("btnTeackTF", &PanelTeach::btnTeackTF)
        .field("teachFingerFlyTF", &PanelTeach::teachFingerFlyTF)
        .field("teachPKFingerTF", &PanelTeach::teachPKFingerTF)
        .field("teachPKOpenTF", &PanelTeach::teachPKOpenTF)
        .method("BtnTeach", &PanelTeach::BtnTeach)
        .method("SetDrag", &PanelTeach::SetDrag)
        .method("SetEndDrag", &PanelTeach::SetEndDrag);
}

void PanelTeach::Awake() {
    self = this;
    if (!teachBG && teachP) teachBG = teachP->gameObject().GetComponent<Image>();
    if (btnTeackTF)
        if (Button* b = btnTeackTF->gameObject().GetComponent<Button>()) {
            // The listener holds a Ref instead of a bare pointer, so a click arriving after the
            // panel is gone finds null and does nothing.
            Ref<PanelTeach> me(this);
            b->onClick.AddListener([me] {
                if (PanelTeach* p = me.get()) p->BtnTeach();
            });
        }
}

void PanelTeach::OnDisable() {
    // Hidden from outside while a step shows (a scene change clears the menus): the button goes home and the
    // pause is given back; the step is not counted as seen.
    if (teachEnum == TeachEnum::Teach_Null) return;
    // The record has to be fetched before teachEnum is cleared below, because ShownRecord compares
    // the two and would return null afterwards.
    if (TeachControl* rec = ShownRecord(); rec && rec->teachBtn && rec->teachBtnParent) {
        rec->teachBtn->SetParent(rec->teachBtnParent.get(), true);
        rec->teachBtn = nullptr;
        rec->teachBtnParent = nullptr;
    }
    if (pausedByStep_) TimeScale::SetPause(false);
    pausedByStep_ = false;
    shownRecordI_ = -1;
    limitLeft_ = blockLeft_ = -1.f;
    teachEnum = TeachEnum::Teach_Null;
    teachBtn = nullptr;
}

void PanelTeach::OnDestroy() {
    // A step still shown gives its pause back with the panel.
    if (pausedByStep_) TimeScale::SetPause(false);
    pausedByStep_ = false;
    if (self == this) self = nullptr;
}

PanelTeach::~PanelTeach() {
    if (self == this) self = nullptr;
}

bool PanelTeach::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

// Returns true only when the step is really shown; callers use false to carry on without it. The
// chapter is counted from 0.
bool PanelTeach::OpenPanel(TeachEnum teachEnum, Transform* teachBtn, int chapterI) {
    if (!self && UiMgr::self)
        if (Transform* t = UiMgr::self->GetPanel(panelName)) {
            self = t->gameObject().GetComponent<PanelTeach>();
            // A panel found hidden wakes now, so that it lets go of `self` when it is destroyed, shown or not.
            if (self && !t->gameObject().activeSelf()) {
                t->gameObject().SetActive(true);
                t->gameObject().SetActive(false);
            }
        }
    return self && self->SetTeachEnum(teachEnum, chapterI, teachBtn);
}

TeachControl* PanelTeach::ShownRecord() {
    TeachMgr* mgr = TeachMgr::self;
    if (!mgr || shownRecordI_ < 0 || shownRecordI_ >= static_cast<int>(mgr->teachControl.size())) return nullptr;
    TeachControl& rec = mgr->teachControl[static_cast<size_t>(shownRecordI_)];
    // The table may have changed since the index was stored, so the entry counts only if it still
    // belongs to the shown step.
    return rec.teachEnum == teachEnum ? &rec : nullptr;
}

// Brings the overlay and the HUD to a known state before a step is laid out, so nothing of the
// previous step remains. The HUD is also prepared for the step itself, for example by showing the
// button it teaches.
void PanelTeach::InitTeach(TeachEnum step) {
    beClickDelay = false;
    SetShown(teachRole1TX, false);
    SetShown(teachRole2TX, false);
    SetShown(teachDialogDaTF, false);
    SetShown(teachDialogErTF, false);
    if (HudShown()) {
        GamePanel* hud = GamePanel::self;
        hud->SetJoySticMove();
        switch (step) {
        case TeachEnum::Teach_Move:
            hud->beTeachMove = true;
            break;
        case TeachEnum::Teach_Attack:
            hud->beTeachMove = false;
            if (hud->attackBtn) hud->attackBtn->SetActive(true);
            break;
        case TeachEnum::Teach_Tank1_Skill:
            hud->beTeachMove = false;
            // The cooldown is cleared so that the skill being taught can be used at once.
            if (!hud->playerSkillIsInCD.empty()) hud->playerSkillIsInCD[0] = 0.f;
            for (size_t i = 0; i < 2 && i < hud->playerSkillBtn.size(); ++i)
                if (Button* b = hud->playerSkillBtn[i].get()) b->gameObject().SetActive(true);
            break;
        case TeachEnum::Teach_FlyModelSkill:
            if (!hud->followCFlyShillIsInCD.empty()) hud->followCFlyShillIsInCD[0] = 0.f;
            if (hud->playerSkillBtn.size() > 2)
                if (Button* b = hud->playerSkillBtn[2].get()) b->gameObject().SetActive(true);
            break;
        default:
            break;
        }
    }
    SetShown(teachFingerFlyTF, false);
    SetShown(teachPKFingerTF, false);
    SetShown(teachPKOpenTF, false);
    // The finger may still hang on another panel's button; this brings it home before the step
    // places it.
    SetFreeTeach(nullptr, Vector3::zero(), false, TeachFingerDic::F_LeftDown);
    if (HudShown()) GamePanel::self->SetFreeTeachClose();
}

// Relies on InitTeach having hidden all the boxes, so just the chosen one is visible. Plain boxes
// get their text at once and are moved to the record's position; role boxes type it through
// DoDialogAni and stay where they are.
void PanelTeach::ShowText(const TeachControl& rec) {
    switch (rec.dialogEnum) {
    case TeachDialogEnum::Dialog_Nomal_Da:
    case TeachDialogEnum::Dialog_Nomal_Er: {
        const bool da = rec.dialogEnum == TeachDialogEnum::Dialog_Nomal_Da;
        const Ref<Transform>& box = da ? teachDialogDaTF : teachDialogErTF;
        SetShown(box, true);
        if (Text* t = (da ? teachWordDaTX : teachWordErTX).get()) t->text = rec.teachWord;
        if (box) box->SetLocalPosition(Vector3(rec.dialogPos.x, rec.dialogPos.y, 0.f));
        break;
    }
    case TeachDialogEnum::Dialog_Role1:
    case TeachDialogEnum::Dialog_Role2: {
        const bool first = rec.dialogEnum == TeachDialogEnum::Dialog_Role1;
        SetShown(first ? teachRole1TX : teachRole2TX, true);
        if (DoDialogAni* d = (first ? teachDialog1 : teachDialog2).get()) d->SetDialogStr(rec.teachWord);
        break;
    }
    case TeachDialogEnum::Dialog_Null:
        SetShown(teachRole1TX, false);
        SetShown(teachRole2TX, false);
        SetShown(teachDialogDaTF, false);
        SetShown(teachDialogErTF, false);
        break;
    }
}

bool PanelTeach::SetTeachEnum(TeachEnum step, int chapterI, Transform* btn) {
    // With teaching cancelled no step will end, so the request for Teach_Move starts the task
    // animation itself.
    if (InitSet::self && InitSet::self->beCancleTeach) {
        if (step == TeachEnum::Teach_Move && GamePanel::self) GamePanel::self->setStartTaskAni();
        return false;
    }
    // A different step is closed and counted before the new one is looked up, so even a call that
    // returns false may have ended the old step. SetEndTeach depends on this.
    if (teachEnum != TeachEnum::Teach_Null && teachEnum != step) setHideTeach();
    // The records count chapters from 1: chapter 0 is looked up as 1.
    TeachControl* rec = TeachMgr::CheckTeach(step, chapterI + 1);
    if (!rec || !TeachMgr::self) return false;
    // Opening the shown step again refreshes it: its button is back home first, and its pause is held once.
    if (teachEnum == step) {
        // The button must be home before its parent is read again further down. Otherwise
        // teachParent would be saved as its home and the button would never leave the overlay.
        if (TeachControl* old = ShownRecord(); old && old->teachBtn && old->teachBtnParent)
            old->teachBtn->SetParent(old->teachBtnParent.get(), true);
    }
    shownRecordI_ = static_cast<int>(rec - TeachMgr::self->teachControl.data());

    InitTeach(step);
    teachEnum = step;
    bePointHidden = false;
    gameObject().SetActive(true);
    SetShown(teachP, true);
    if (Image* bg = teachBG.get()) bg->color = Color(0.f, 0.f, 0.f, step == TeachEnum::Teach_FlyModelMove ? 0.f : 0.8f);
    // Refreshing a step that already holds the pause must not take it again, since closing
    // releases it only once.
    if (rec->beStopTime && !pausedByStep_) {
        TimeScale::SetPause(true);
        pausedByStep_ = true;
    }
    ShowText(*rec);
    SetShown(teachFingerFlyTF, step == TeachEnum::Teach_FlyModelMove);
    SetShown(teachPKOpenTF, step == TeachEnum::教学_对战模式);
    SetShown(teachPKFingerTF, step == TeachEnum::教学_对战点击屏幕);
    SetShown(teachFingerTX, rec->beTeachFinger);
    SetTeachFingerDic(rec->fingerDic, rec->beFingerLight);

    teachBtn = btn;
    if (rec->beTeachBtn && btn) {
        rec->teachBtn = btn;
        // The old parent is saved before the move; it is the only record of where the button
        // belongs.
        rec->teachBtnParent = btn->parent();
        SetShown(teachParent, true);
        if (teachParent) btn->SetParent(teachParent.get(), true);
        btn->gameObject().SetActive(true);
        if (auto* finger = dynamic_cast<RectTransform*>(teachFingerTX.get()))
            finger->SetAnchoredPosition(Vector2(rec->fingerPos.x, rec->fingerPos.y));
    } else {
        rec->teachBtn = nullptr;
        rec->teachBtnParent = nullptr;
    }

    // A negative value means the timer is off; this also drops what an earlier step left running.
    limitLeft_ = blockLeft_ = -1.f;
    if (rec->limitTime > 0.f && rec->teachLimit == TeachLimit::Limit_Time) {
        SetShown(btnTeackTF, true);
        // Read after the step has taken its pause. At time scale 0 the scaled delta is 0, so such
        // a timer would never run out and has to count real time. The choice is kept for the whole
        // step.
        const bool paused = Time::timeScale() == 0.f;
        limitLeft_ = rec->limitTime;
        limitReal_ = paused;
        // With a limit of 3 and a click delay of 1, taps cannot end the step during the first
        // second, and it ends by itself after three.
        if (rec->clickDelayTime > 0.f) {
            beClickDelay = true;
            blockLeft_ = rec->clickDelayTime;
            blockReal_ = paused;
        }
    } else {
        // A step that teaches a button it was not given would hold the screen with nothing to press: a tap on
        // the overlay ends it instead.
        SetShown(btnTeackTF, rec->beTeachBtn && !btn);
    }
    if (rec->bePlayAudio && rec->audioClip_teach && SoundEffectMgr::self)
        SoundEffectMgr::self->SetPlayEffectAC(rec->audioClip_teach);
    return true;
}

void PanelTeach::Update() {
    if (teachEnum == TeachEnum::Teach_Null) return;
    if (blockLeft_ >= 0.f) {
        blockLeft_ -= blockReal_ ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (blockLeft_ <= 0.f) {
            blockLeft_ = -1.f;
            beClickDelay = false;
        }
    }
    if (limitLeft_ >= 0.f) {
        limitLeft_ -= limitReal_ ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (limitLeft_ <= 0.f) {
            // Switched off before the step ends, because SetEndTeach may open a following step
            // with a limit of its own; clearing it afterwards would wipe that one.
            limitLeft_ = -1.f;
            SetEndTeach(teachEnum);
        }
    }
}

// The regular close. Unlike OnDisable it counts the step as seen, so it has to run while teachEnum
// still names that step.
void PanelTeach::setHideTeach() {
    if (TeachControl* rec = ShownRecord()) {
        TeachMgr::setTeachTimes(teachEnum, 1);
        if (rec->beTeachBtn && rec->teachBtn && rec->teachBtnParent)
            rec->teachBtn->SetParent(rec->teachBtnParent.get(), true);
        rec->teachBtn = nullptr;
        rec->teachBtnParent = nullptr;
    } else if (teachEnum != TeachEnum::Teach_Null) {
        // The table changed under the shown step; it is still counted once.
        TeachMgr::setTeachTimes(teachEnum, 1);
    }
    if (pausedByStep_) TimeScale::SetPause(false);
    pausedByStep_ = false;
    shownRecordI_ = -1;
    beClickDelay = false;
    limitLeft_ = blockLeft_ = -1.f;
    bePointHidden = false;
    teachEnum = TeachEnum::Teach_Null;
    teachBtn = nullptr;
    if (GamePanel::self && GamePanel::self->beTeachMove) GamePanel::self->beTeachMove = false;
    // Hiding comes last: teachEnum is already Teach_Null, so OnDisable returns at once and
    // releases nothing a second time.
    gameObject().SetActive(false);
}

void PanelTeach::StartFlySection() {
    if (FollowC* plane = FollowC::self) plane->SetState(FollowC::StateEnum::FlyShoot_Ready);
    if (GamePanel* hud = GamePanel::self) {
        hud->SetFlyPanel(true);
        hud->SetFlyStart();
    }
}

void PanelTeach::SetEndTeach(TeachEnum step) {
    // Only the step on screen can be ended. A late or repeated call finds another step or none and
    // is ignored, so the follow-up does not run twice.
    if (teachEnum == TeachEnum::Teach_Null || step != teachEnum) return;
    switch (step) {
    case TeachEnum::Teach_Word1:
    case TeachEnum::Teach_SaveAnimal2:
        setHideTeach();
        if (GamePanel::self) GamePanel::self->setStartTaskAni();
        break;
    // Normally SetTeachEnum has closed this step even when it returns false. With teaching
    // cancelled it returns before that, teachEnum still equals step, and the close happens here.
    // If the next step did open, the task animation waits for that one to end.
    case TeachEnum::Teach_SaveAnimal1:
        // The switch closes step 8; without a record for step 9 the overlay is closed here.
        if (!SetTeachEnum(TeachEnum::Teach_SaveAnimal2, SelectedChapter(), nullptr) && teachEnum == step)
            setHideTeach();
        if (teachEnum == TeachEnum::Teach_Null && GamePanel::self) GamePanel::self->setStartTaskAni();
        break;
    case TeachEnum::Teach_TryRole1:
        if (!SetTeachEnum(TeachEnum::Teach_TryRole2, SelectedChapter(), nullptr) && teachEnum == step) setHideTeach();
        break;
    case TeachEnum::Teach_TryRole2:
        // Closed first, so the step's pause and button are given back before the other panel
        // opens.
        setHideTeach();
        PanelTryUseRole::OpenPanel(RoleType::T_Tank, 4, false, false, nullptr, false);
        break;
    case TeachEnum::Teach_FlyModelMove:
        setHideTeach();
        // If a dialogue opens, its own end starts the flight; the direct call is for the case
        // where none does.
        if (!PanelStoryDialog::OpenPanel(SelectedChapter(), DialogPath::Path_FlyMoveTeach)) StartFlySection();
        break;
    case TeachEnum::Teach_FlyMoveWord:
        setHideTeach();
        StartFlySection();
        break;
    default:
        setHideTeach();
        break;
    }
}

void PanelTeach::BtnTeach() {
    if (teachEnum == TeachEnum::Teach_Null) return;
    if (TapCompletesLine(teachEnum)) {
        for (const auto& [role, dialog] :
             {std::pair{teachRole1TX, teachDialog1}, std::pair{teachRole2TX, teachDialog2}}) {
            DoDialogAni* d = dialog.get();
            // The first tap only completes a line still being typed. This works during the click
            // delay too, which blocks just the ending of the step.
            if (Shown(role) && d && d->showDialogAni) {
                d->SetDialogOver();
                return;
            }
        }
    }
    if (!beClickDelay) SetEndTeach(teachEnum);
}

// Ends nothing but the flight movement step. The end of the same drag calls this again and by then
// finds that step gone.
void PanelTeach::SetDrag() {
    if (teachEnum == TeachEnum::Teach_FlyModelMove && !beClickDelay) SetEndTeach(teachEnum);
}

void PanelTeach::SetEndDrag() {
    SetDrag();
}

void PanelTeach::SetPointTeachBtn(bool bePoint, TeachEnum teachenum) {
    if (teachEnum != TeachEnum::Teach_Move || teachenum != TeachEnum::Teach_Move) return;
    // Hides the content while teachEnum stays set, so the step is still current and can come back
    // when bePoint is false.
    bePointHidden = bePoint;
    SetShown(teachP, !bePoint);
    SetShown(teachFingerTX, !bePoint);
}

// Lends the finger to a button of any panel by making it that button's child; a call with show
// false fetches it back. Showing with a null parent leaves the finger where it is and changes only
// its direction, light and flags.
void PanelTeach::SetFreeTeach(Transform* parent, Vector3 pos, bool show, TeachFingerDic direction) {
    Transform* finger = teachFingerTX.get();
    if (show) {
        freeTeachParent = parent;
        if (finger && parent) {
            finger->SetParent(parent, false);
            finger->gameObject().SetActive(true);
            finger->SetLocalPosition(Vector3(pos.x, pos.y, 0.f));
        }
        SetTeachFingerDic(direction, true);
        beShowFreeTeach = true;
        return;
    }
    freeTeachParent = nullptr;
    // A finger already under this panel is not moved, so closing a hint that was never shown
    // leaves a step's finger in place.
    if (finger && finger->parent() != &transform()) {
        finger->SetParent(&transform(), false);
        finger->SetLocalPosition(Vector3(pos.x, pos.y, 0.f));
    }
    beShowFreeTeach = false;
}

void PanelTeach::SetTeachFingerDic(TeachFingerDic direction, bool light) {
    SetShown(teachLightTF, light);
    RectTransform* f = teachFinger.get();
    if (!f) return;
    // One finger image serves all four corners. Unrotated it stands for left-down; half a turn
    // about Y swaps left and right, half a turn about X swaps up and down, and right-up needs
    // both.
    switch (direction) {
    case TeachFingerDic::F_LeftDown:
        f->SetLocalEulerAngles(Vector3(0.f, 0.f, 0.f));
        break;
    case TeachFingerDic::F_RightDown:
        f->SetLocalEulerAngles(Vector3(0.f, 180.f, 0.f));
        break;
    case TeachFingerDic::F_LeftUp:
        f->SetLocalEulerAngles(Vector3(180.f, 0.f, 0.f));
        break;
    case TeachFingerDic::F_RightUp:
        f->SetLocalEulerAngles(Vector3(180.f, 180.f, 0.f));
        break;
    }
}
