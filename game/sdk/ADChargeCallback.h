#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace LAdModule {

// The receiver on "AdChargeObj" through which the Java side's information dialog asks for a
// rewarded video ("showAd").
class ADChargeCallback : public eng::Behaviour {
public:
    static constexpr const char* kObjectName = "AdChargeObj";

    static ADChargeCallback* ins;
    bool autoDestroy = false;

    // The single receiver, made once.
    static ADChargeCallback* newInstance();

    void Awake() override;
    void OnDestroy() override;
    void showAd();

    static void Register(eng::TypeBuilder<ADChargeCallback>& t);
};

} // namespace LAdModule
