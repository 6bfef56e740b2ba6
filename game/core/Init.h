#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/core/InitGame.h"

// The older start-up loader, with the fields of InitGame: the intro only by the stored flag, no step reports and
// no click delay, and a bar that starts loading "UIScene" and then holds just below 99 % without going further.
class Init : public InitGame {
public:
    void Awake() override;
    // Always jumps to the bar.
    void BtnBack() override;

    static void Register(eng::TypeBuilder<Init>& t);

protected:
    bool IntroSeen() const override;
    void HoldBarAtStart() override;
    void ReportStep(int) override {}
    void AdvanceLoad() override;
};
