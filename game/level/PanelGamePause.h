#pragma once

// The pause panel. Only the opening request is here so far; it is counted.
class PanelGamePause {
public:
    static int openCalls;

    static void OpenPanel();
};
