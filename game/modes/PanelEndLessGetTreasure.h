#pragma once

// The endless chest screen. Only its opening is here so far; openings are counted.
class PanelEndLessGetTreasure {
public:
    static int openCalls;

    static void OpenPanel();
};
