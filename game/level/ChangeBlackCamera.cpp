/*
 * Plays a list of timed switches on the level's skill camera, then ends as destroyType says.
 * OnEnable rewinds to the first step, so a reused object plays the whole list again.
 */
#include "game/level/ChangeBlackCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"

using namespace eng;

void ChangeBlackCamera::Step::Register(TypeBuilder<Step>& t) {
    t.field("delayTime", &Step::delayTime).field("isShow", &Step::isShow);
}

void ChangeBlackCamera::Register(TypeBuilder<ChangeBlackCamera>& t) {
    t.field("steps", &ChangeBlackCamera::steps).field("destroyType", &ChangeBlackCamera::destroyType);
}

void ChangeBlackCamera::OnEnable() {
    curStepI = 0;
    // An empty list is due at once, so Update goes straight to the ending.
    curDelayTime = steps.empty() ? 0.f : steps[0].delayTime + Tool::time;
}

void ChangeBlackCamera::Update() {
    if (Tool::time < curDelayTime) return;
    if (curStepI < static_cast<int>(steps.size())) {
        if (CameraMgr* cam = CameraMgr::self) cam->SetSkillCamera(steps[static_cast<size_t>(curStepI)].isShow);
        ++curStepI;
        // The next delay counts from when this step actually ran: a step due at 10.5 but run at
        // 10.52 puts a following delay of 1 at 11.52. After the last step the due time stays in
        // the past, so the ending comes on the next Update.
        if (curStepI < static_cast<int>(steps.size()))
            curDelayTime = steps[static_cast<size_t>(curStepI)].delayTime + Tool::time;
        return;
    }
    switch (destroyType) {
    case DestroyType::Hide:
        gameObject().SetActive(false);
        break;
    case DestroyType::RecycleOrDestroy:
        Pool::SetRecycleOrDestroy(&gameObject());
        break;
    case DestroyType::Null:
        break;
    }
}
