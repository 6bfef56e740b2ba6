#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class Biont;

// A marker on a gun part: it only finds its actor.
class SetGunTFRotate : public eng::Behaviour {
public:
    eng::Ref<Biont> myBiont;

    void Awake() override;
    static void Register(eng::TypeBuilder<SetGunTFRotate>& t);
};
