#pragma once
#include <vector>

// The paths at which a story dialogue may open.
enum class DialogPath {
    Path_ChapterStart = 1,
    Path_ChapterEnd = 2,
    Path_OrvaneProvocation = 3,
    Path_FlySky = 4,
    Path_OrvaneEscape = 5,
    Path_OrvaneAppear = 6,
    Path_FlyMoveTeach = 7,
    Path_EndLessStart = 8,
    Path_PKStart = 9
};

// The story dialogue panel. Only the opening request is here so far; no story entry is defined yet, so it
// never opens. Requests are recorded.
class PanelStoryDialog {
public:
    struct Request {
        int chapterI;
        DialogPath path;
    };
    static std::vector<Request> requests;

    static bool OpenPanel(int chapterI, DialogPath path);
    static bool bePanelActive() { return false; }
};
