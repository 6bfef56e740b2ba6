#pragma once

// The energy purchase prompt. Only its opening is here so far; openings are counted.
class PanelHeartTips {
public:
    static int openCalls;

    static void OpenPanel();
};
