#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/ConsumeLog.h"

#include <vector>

// The analytics sender. Until the log bridge is in, records are kept here (and written to the debug log under
// the showLog switch) rather than sent.
class Logment : public eng::Behaviour {
public:
    static Logment* self;

    void Awake() override;
    void OnDestroy() override;

    void setConsumeLog(ConsumeLog log);

    std::vector<ConsumeLog> consumeLogs;

    static void Register(eng::TypeBuilder<Logment>&) {}
};
