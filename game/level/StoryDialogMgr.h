#pragma once

// The story dialogue. Only the loader and saver of its keys (calls are counted) and the run's reset are here so
// far.
class StoryDialogMgr {
public:
    static int loadCalls;
    static int saveCalls;
    static int setInitCalls;

    static void GetDialogFlag();
    static void SaveDialogFlag();
    // Clears the shown-in-this-run mark of every story entry.
    static void SetInit();
};
