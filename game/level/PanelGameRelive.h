#pragma once

// The revive panel. Only the opening request is here so far: it releases the HUD's joystick and is counted.
class PanelGameRelive {
public:
    static int openCalls;

    static void OpenPanel();
    static bool bePanelActive() { return false; }
};
