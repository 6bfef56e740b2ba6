#pragma once
#include <string>

// A common-interface implementation: the compliance and account pages of the maker's SDK.
class ICommon {
public:
    virtual ~ICommon() = default;
    // Starts the account-deletion flow; its answer goes as `methodName` to the scene object `objectName`.
    // False when refused (no answer will come).
    virtual bool AccountCancellation(const std::string&, const std::string&) { return false; }
    // Opens a web page; closing it answers as above.
    virtual bool OpenWebPagePort(const std::string&, const std::string&, const std::string&) { return false; }
    // The game's publication record number.
    virtual std::string getGameLicense() { return {}; }
    virtual void ShowPersionInfo(const std::string&) {}
    virtual void ShowSDKInfo() {}
};
