#pragma once

// The story dialogue. Only the loader and saver of its keys are here so far; calls are counted.
class StoryDialogMgr {
public:
    static int loadCalls;
    static int saveCalls;

    static void GetDialogFlag();
    static void SaveDialogFlag();
};
