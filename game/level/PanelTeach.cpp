#include "game/level/PanelTeach.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/InitSet.h"
#include "game/core/TimeScale.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

PanelTeach* PanelTeach::self = nullptr;

void PanelTeach::Awake() {
    self = this;
}

void PanelTeach::OnDestroy() {
    if (self == this) self = nullptr;
}

bool PanelTeach::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

bool PanelTeach::OpenPanel(TeachEnum teachEnum, eng::Transform* teachBtn, int chapterI) {
    if (!self && UiMgr::self)
        if (eng::Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelTeach>();
    return self && self->SetTeachEnum(teachEnum, chapterI, teachBtn);
}

bool PanelTeach::SetTeachEnum(TeachEnum step, int chapterI, eng::Transform* btn) {
    if (InitSet::self && InitSet::self->beCancleTeach) {
        if (step == TeachEnum::Teach_Move && GamePanel::self) GamePanel::self->setStartTaskAni();
        return false;
    }
    if (teachEnum != TeachEnum::Teach_Null && teachEnum != step) setHideTeach();
    const TeachControl* rec = TeachMgr::CheckTeach(step, chapterI + 1);
    if (!rec) return false;
    // Opening the shown step again refreshes it; its pause is held once.
    const bool reopen = teachEnum == step;
    teachEnum = step;
    teachBtn = btn;
    timeLeft_ = rec->teachLimit == TeachLimit::Limit_Time ? rec->limitTime : -1.f;
    // The taught button is shown even where its screen still hides it until the step is over.
    if (rec->beTeachBtn && btn) btn->gameObject().SetActive(true);
    gameObject().SetActive(true);
    if (rec->beStopTime && !reopen) {
        TimeScale::SetPause(true);
        pausedByStep_ = true;
    }
    return true;
}

void PanelTeach::Update() {
    if (teachEnum == TeachEnum::Teach_Null || timeLeft_ < 0.f) return;
    timeLeft_ -= eng::Time::unscaledDeltaTime();
    if (timeLeft_ <= 0.f) setHideTeach();
}

void PanelTeach::setHideTeach() {
    if (teachEnum == TeachEnum::Teach_Null) return;
    TeachMgr::setTeachTimes(teachEnum, 1);
    if (pausedByStep_) TimeScale::SetPause(false);
    pausedByStep_ = false;
    teachEnum = TeachEnum::Teach_Null;
    teachBtn = nullptr;
    timeLeft_ = -1.f;
    gameObject().SetActive(false);
}

void PanelTeach::SetEndTeach(TeachEnum step) {
    if (step != teachEnum || step == TeachEnum::Teach_Null) return;
    ++endTeachCalls;
    setHideTeach();
}

void PanelTeach::SetFreeTeach(eng::Transform* parent, eng::Vector3, bool show, TeachFingerDic) {
    freeTeachParent = show ? parent : nullptr;
    beShowFreeTeach = show;
}

void PanelTeach::SetPointTeachBtn(bool bePoint, TeachEnum teachenum) {
    if (teachEnum != teachenum || teachenum != TeachEnum::Teach_Move) return;
    bePointHidden = bePoint;
}
