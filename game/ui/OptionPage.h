#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>

// What the about and help pages share: their exit button, their back-stack entry and their closing.
class OptionPage {
public:
    // Binds the child button "BtnExit" of the page, when there is one.
    static void BindExit(eng::Behaviour& page, std::function<void()> exit);
    static void PushBack(std::function<void()> exit);
    static void PopBack();
    static void Close(eng::Behaviour& page, eng::Transform* optionTF);
};
