#pragma once

// The gold VIP tier's offer. Only its opening is here so far; openings are counted.
class PanelVip_Gold {
public:
    static int openCalls;

    static void OpenPanel(bool gamesuccesspop);
};
