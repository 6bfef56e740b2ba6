#pragma once
#include "game/sdk/ICommon.h"

// The editor has no pages; it shows a placeholder record number.
class Common_Editor : public ICommon {
public:
    std::string getGameLicense() override { return "备案号-PC测试"; }
};
