#pragma once

// The supreme VIP tier's offer. Only its opening is here so far; openings are counted.
class PanelVip_ZhiZun {
public:
    static int openCalls;

    // With gamesuccesspop it was opened by a level win.
    static void OpenPanel(bool gamesuccesspop, bool beStrong);
};
