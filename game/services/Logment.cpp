#include "game/services/Logment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/InitSet.h"

using namespace eng;

Logment* Logment::self = nullptr;

void Logment::Awake() {
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
}

void Logment::OnDestroy() {
    if (self == this) self = nullptr;
}

void Logment::setConsumeLog(ConsumeLog log) {
    if (InitSet::self && InitSet::self->showLog) Log::Debug(log.ToString());
    consumeLogs.push_back(std::move(log));
}

void Logment::setCharge(ChargeLog log) {
    if (InitSet::self && InitSet::self->showLog)
        Log::Debug("ChargeLog sdkId=", log.sdkId, " level=", log.level, " item=", static_cast<int>(log.itemEnum));
    chargeLogs.push_back(log);
}

void Logment::setPageGoto(const PageLog& log) {
    if (InitSet::self && InitSet::self->showLog)
        Log::Debug("界面跳转:初始界面-", log.OriPage, ",目标界面-", log.GoalPage);
}
