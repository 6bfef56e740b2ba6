#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/core/Biont.h"

// An actor that only makes itself known when it starts.
class LE : public Biont {
public:
    static LE* self;

    void Start() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<LE>& t);
};
