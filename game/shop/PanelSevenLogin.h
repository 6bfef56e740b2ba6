#pragma once

// The seven-day login. Only the loader and saver of its keys are here so far; calls are counted.
class PanelSevenLogin {
public:
    static int loadCalls;
    static int saveCalls;

    static void getSevelLoginData();
    static void saveSevenLoginData();
};
