#pragma once

// The online reward. Only the loader of its claimed flag is here so far; calls are counted.
class PanelOnlineReward {
public:
    static int loadCalls;

    static void getOnlineRewardData();
};
