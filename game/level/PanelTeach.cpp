#include "game/level/PanelTeach.h"

#include "engine/core/GameObject.h"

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

bool PanelTeach::OpenPanel(TeachEnum, eng::Transform*, int) {
    return false;
}

void PanelTeach::SetEndTeach(TeachEnum step) {
    if (step != teachEnum || step == TeachEnum::Teach_Null) return;
    ++endTeachCalls;
    teachEnum = TeachEnum::Teach_Null;
    gameObject().SetActive(false);
}

void PanelTeach::SetFreeTeach(eng::Transform* parent, eng::Vector3, bool show, TeachFingerDic) {
    freeTeachParent = show ? parent : nullptr;
    beShowFreeTeach = show;
}

void PanelTeach::SetPointTeachBtn(bool bePoint, TeachEnum teachenum) {
    if (teachEnum != teachenum || teachenum != TeachEnum::Teach_Move) return;
    bePointHidden = bePoint;
}
