#pragma once
#include "game/services/LogmentPathEnum.h"
#include "game/services/PageEnum.h"

#include <string>

// A page change or button press (log type 8). The origin is the page on top of the UI path stack when the
// record is built.
class PageLog {
public:
    // Only the origin; the caller fills the rest with the setters.
    PageLog();
    PageLog(PageEnum type, const std::string& goalpage, LogmentPathEnum goalPathEnum);

    void SetPageLogType(PageEnum pageType) { type = static_cast<int>(pageType); }
    void SetGoalPage(const std::string& goalpage) { GoalPage = goalpage; }
    void SetRemark(const std::string& text) { remark = text; }

    int type = 0;
    std::string OriPage;
    std::string GoalPage;
    // The name of a page chosen by the caller.
    std::string remark;
};
