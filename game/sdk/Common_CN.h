#pragma once
#include "game/sdk/ICommon.h"

// The phone's pages, through the maker's Java game-centre class. Without the class, or when a call fails,
// each operation answers as the base does.
class Common_CN : public ICommon {
public:
    bool AccountCancellation(const std::string& objectName, const std::string& methodName) override;
    bool OpenWebPagePort(const std::string& url, const std::string& closeCBObjName,
                         const std::string& closeCBMethodName) override;
    std::string getGameLicense() override;
    void ShowPersionInfo(const std::string& nickname) override;
    void ShowSDKInfo() override;
};
