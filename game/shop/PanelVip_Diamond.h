#pragma once

// The diamond VIP tier's offer. Only its opening is here so far; openings are counted.
class PanelVip_Diamond {
public:
    static int openCalls;

    static void OpenPanel(bool gamesuccesspop);
};
