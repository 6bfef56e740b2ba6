#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

// The gift-code panel. Only its close is here so far.
class CDKeyPanel : public eng::Behaviour {
public:
    void closePanel();

    static void Register(eng::TypeBuilder<CDKeyPanel>&) {}
};
