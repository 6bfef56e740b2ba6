#pragma once

// The endless results. Only the opening is here so far; openings are counted.
class PanelEndLessSettle {
public:
    static int openCalls;

    static void OpenPanel();
};
