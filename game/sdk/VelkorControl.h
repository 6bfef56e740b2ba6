#pragma once
#include "game/sdk/UPlatType.h"

#include <memory>

class IAnaly;
class ILog;
class IUser;

// Chooses each SDK module's implementation once, on its first request: the editor one in the editor, the
// phone one everywhere else.
class VelkorControl {
public:
    static std::shared_ptr<IUser> mUser;
    static std::shared_ptr<ILog> mLog;
    static std::shared_ptr<IAnaly> mAnaly;
    static UPlatType mPlat;

    static IUser& getUserImpl();
    static ILog& getLogImpl();
    static IAnaly& getAnalyImpl();

    // Forgets the choices; the SDK module does it as an engine starts and ends.
    static void Reset();
};
