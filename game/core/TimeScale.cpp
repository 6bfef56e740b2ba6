/*
 * Drives the engine's time scale from one shared count of pause requests.
 */
#include "game/core/TimeScale.h"

#include "engine/core/Time.h"

int TimeScale::pauseNum = 0;
float TimeScale::normalTimeScale = 1.f;

void TimeScale::SetPause(bool isPause) {
    if (isPause) {
        ++pauseNum;
        eng::Time::SetTimeScale(0.f);
        return;
    }
    if (pauseNum <= 0) {
        pauseNum = 0;
        return;
    }
    // After two pauses, the first release leaves the game frozen and the second restores the
    // normal scale.
    if (--pauseNum == 0) eng::Time::SetTimeScale(normalTimeScale);
}

// While paused, only the stored value changes.
void TimeScale::SetNormalTimeScale(float timeScale) {
    normalTimeScale = timeScale;
    if (pauseNum == 0) eng::Time::SetTimeScale(normalTimeScale);
}

bool TimeScale::GetCurIsPause() {
    return pauseNum != 0;
}
