#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/level/TeachMgr.h"

// Directions of the tutorial's pointing finger.
enum class TeachFingerDic { F_LeftDown = 0, F_RightDown = 1, F_LeftUp = 2, F_RightUp = 3 };

// The tutorial overlay. Only its open test, the step on show, the free hint finger and the step hooks the HUD
// and the tank call are here so far; the start-up loader sets `self`.
class PanelTeach : public eng::Behaviour {
public:
    static PanelTeach* self;

    TeachEnum teachEnum = TeachEnum::Teach_Null;
    bool beShowFreeTeach = false;
    eng::Ref<eng::Transform> freeTeachParent;
    // The pointing hand of the move step, hidden while the finger is on the stick.
    bool bePointHidden = false;
    int endTeachCalls = 0;

    void Awake() override;
    void OnDestroy() override;

    // True when the overlay exists and its object is active.
    static bool bePanelActive();
    // Shows a step pointing at teachBtn; true when it opened. Steps need the overlay's content, so none opens yet.
    static bool OpenPanel(TeachEnum teachEnum, eng::Transform* teachBtn, int chapterI);
    // Ends the step on show when it is `step`.
    void SetEndTeach(TeachEnum step);
    void SetFreeTeach(eng::Transform* parent, eng::Vector3 pos, bool show, TeachFingerDic direction);
    void SetPointTeachBtn(bool bePoint, TeachEnum teachenum);
};
