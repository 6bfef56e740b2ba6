#pragma once

// The one owner of the engine's time scale. Pop-ups pause the game while they are open; requests are counted so
// that overlapping pop-ups keep the game frozen until the last of them lets go.
class TimeScale {
public:
    // Pause requests not yet released; never negative.
    static int pauseNum;
    // The scale applied while nothing holds the game paused.
    static float normalTimeScale;

    // true adds a request and freezes the game; false releases one (a release with none pending does nothing).
    static void SetPause(bool isPause);
    // Applied at once when the game runs, or when the last pause ends.
    static void SetNormalTimeScale(float timeScale);
    static bool GetCurIsPause();
};
