#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// A 3-2-1 countdown on the real clock, whatever the time scale. When it ends it hides itself and lets go of one
// pause, held by whoever showed it, and the level music starts again.
class CountDown : public eng::Behaviour {
public:
    // The transform of the text that shows the digit.
    eng::Ref<eng::Transform> CountDownText;

    void OnEnable() override;

    static void Register(eng::TypeBuilder<CountDown>& t);

private:
    eng::Routine Count();
    void Show(const char* digit);
};
