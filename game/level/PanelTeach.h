#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/level/TeachMgr.h"

// The tutorial overlay. It opens one step at a time when the tutorial table allows it, pauses for the steps that
// ask for it, counts every close, and lends its finger as a free hint; its layout and chains are not in yet. The
// start-up loader sets `self`.
class PanelTeach : public eng::Behaviour {
public:
    static constexpr const char* panelName = "PanelTeach";
    static PanelTeach* self;

    TeachEnum teachEnum = TeachEnum::Teach_Null;
    bool beShowFreeTeach = false;
    eng::Ref<eng::Transform> freeTeachParent;
    // The pointing hand of the move step, hidden while the finger is on the stick.
    bool bePointHidden = false;
    int endTeachCalls = 0;
    // The button the shown step points at, none when it has none.
    eng::Ref<eng::Transform> teachBtn;

    void Awake() override;
    void OnDestroy() override;
    // A timed step closes by itself once its seconds of real time have run, paused game or not.
    void Update() override;

    // True when the overlay exists and its object is active.
    static bool bePanelActive();
    // Shows a step pointing at teachBtn for the 0-based chapter; true when it opened.
    static bool OpenPanel(TeachEnum teachEnum, eng::Transform* teachBtn, int chapterI);
    bool SetTeachEnum(TeachEnum teachEnum, int chapterI, eng::Transform* teachBtn);
    // Ends the step on show when it is `step`.
    void SetEndTeach(TeachEnum step);
    void SetFreeTeach(eng::Transform* parent, eng::Vector3 pos, bool show, TeachFingerDic direction);
    void SetPointTeachBtn(bool bePoint, TeachEnum teachenum);

private:
    // Closes the shown step: counts it once, releases the pause it took, hides the overlay.
    void setHideTeach();
    bool pausedByStep_ = false;
    // Real seconds left of a timed step; below zero for a step that waits for its button.
    float timeLeft_ = -1.f;
};
