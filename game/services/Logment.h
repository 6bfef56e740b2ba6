#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/ChargeLog.h"
#include "game/services/ConsumeLog.h"
#include "game/services/PageLog.h"

#include <vector>

// The analytics sender. Until the log bridge is in, records are kept here (and written to the debug log under
// the showLog switch) rather than sent.
class Logment : public eng::Behaviour {
public:
    static Logment* self;

    void Awake() override;
    void OnDestroy() override;

    void setConsumeLog(ConsumeLog log);
    void setCharge(ChargeLog log);
    void setPageGoto(const PageLog& log);

    std::vector<ConsumeLog> consumeLogs;
    std::vector<ChargeLog> chargeLogs;

    static void Register(eng::TypeBuilder<Logment>&) {}
};
