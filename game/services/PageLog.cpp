/*
 * Fills in kind and goal page; OriPage and remark start empty.
 */
#include "game/services/PageLog.h"

PageLog::PageLog(PageEnum type, const std::string& goalpage, LogmentPathEnum)
    : type(static_cast<int>(type)), GoalPage(goalpage) {}
