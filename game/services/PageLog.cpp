#include "game/services/PageLog.h"

#include "game/services/LogmentMgr.h"

PageLog::PageLog() : OriPage(LogmentMgr::GetLogmentPathName(LogmentMgr::getCurUIPath())) {}

PageLog::PageLog(PageEnum type_, const std::string& goalpage, LogmentPathEnum goalPathEnum)
    : type(static_cast<int>(type_)), OriPage(LogmentMgr::GetLogmentPathName(LogmentMgr::getCurUIPath())),
      GoalPage(goalpage), remark(LogmentMgr::GetLogmentPathName(goalPathEnum)) {}
