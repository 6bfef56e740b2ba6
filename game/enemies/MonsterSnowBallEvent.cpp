/*
 * Passes the model's animation event to the camera, if the ball is visible.
 */
#include "game/enemies/MonsterSnowBallEvent.h"

#include "game/level/CameraMgr.h"

void MonsterSnowBallEvent::playShake() {
    CameraMgr* cam = CameraMgr::self;
    if (cam && cam->IsInCameraView(transform().position())) cam->shakeScreen(ShakeType::shakeType3);
}
