#pragma once

// The endless results. Openings are counted until the screen itself is in.
class PanelEndLessSettle {
public:
    static int openCalls;

    static void OpenPanel();
};
