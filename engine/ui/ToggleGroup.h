#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace eng {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one once any
// was on (the on toggle cannot be clicked off).
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With allowSwitchOff false and no toggle on, turns the first on; with several on, keeps the first.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

    static void Register(TypeBuilder<ToggleGroup>& t);

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace eng
