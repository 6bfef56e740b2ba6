#pragma once
#include "game/services/LogmentPathEnum.h"
#include "game/services/PageEnum.h"

#include <string>

// A page change or button press record.
class PageLog {
public:
    PageLog(PageEnum type, const std::string& goalpage, LogmentPathEnum goalPathEnum);

    int type = 0;
    std::string OriPage;
    std::string GoalPage;
    std::string remark;
};
