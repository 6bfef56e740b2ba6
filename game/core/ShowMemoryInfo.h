#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"

#include <string>

// A debug label: a red text without background over the upper middle of the screen. Nothing fills its buffer,
// so it shows nothing; it is kept for the debug builds that place it.
class ShowMemoryInfo : public eng::Behaviour {
public:
    std::string text;
    eng::Rect labelRect;

    // One GUI pass: the buffer is cleared and the label's place computed from the screen size.
    void OnGUI();

    static void Register(eng::TypeBuilder<ShowMemoryInfo>& t);
};
