/*
 * Creates the user, log and analytics implementations on first use and keeps them in static
 * pointers until Reset. The editor check runs only while a pointer is empty, so an implementation
 * placed there beforehand is used as it is.
 */
#include "game/sdk/VelkorControl.h"

#include "engine/device/Application.h"
#include "game/sdk/Analy_Editor.h"
#include "game/sdk/Analy_Not.h"
#include "game/sdk/Log_CN.h"
#include "game/sdk/Log_Editor.h"
#include "game/sdk/User_CN.h"
#include "game/sdk/User_Editor.h"

std::shared_ptr<IUser> VelkorControl::mUser;
std::shared_ptr<ILog> VelkorControl::mLog;
std::shared_ptr<IAnaly> VelkorControl::mAnaly;
// Separate from the choice of implementation: the editor reports CN as well until this is changed.
UPlatType VelkorControl::mPlat = UPlatType::CN;

IUser& VelkorControl::getUserImpl() {
    if (!mUser) {
        if (eng::Application::isEditor())
            mUser = std::make_shared<User_Editor>();
        else
            mUser = std::make_shared<User_CN>();
    }
    return *mUser;
}

ILog& VelkorControl::getLogImpl() {
    if (!mLog) {
        if (eng::Application::isEditor())
            mLog = std::make_shared<Log_Editor>();
        else
            mLog = std::make_shared<Log_CN>();
    }
    return *mLog;
}

IAnaly& VelkorControl::getAnalyImpl() {
    if (!mAnaly) {
        // Outside the editor analytics gets Analy_Not, while the user and log modules get their CN
        // versions.
        if (eng::Application::isEditor())
            mAnaly = std::make_shared<Analy_Editor>();
        else
            mAnaly = std::make_shared<Analy_Not>();
    }
    return *mAnaly;
}

// References handed out earlier may dangle after this, so callers must fetch the implementation
// again; the next request makes a new one.
void VelkorControl::Reset() {
    mUser.reset();
    mLog.reset();
    mAnaly.reset();
    mPlat = UPlatType::CN;
}
