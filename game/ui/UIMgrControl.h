#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/LogmentPathEnum.h"

#include <functional>

// Sits on a panel's object: while the panel is shown it holds a sorting depth, an open analytics page and an
// entry of the back-key stack. Hiding pops the depth counter and the stack from the top, whichever panel is
// hidden, so panels must close in the reverse order of their opening.
class UIMgrControl : public eng::Behaviour {
public:
    LogmentPathEnum pathEnum = LogmentPathEnum::NONE;
    bool beSetDepth = true;
    bool beCloseDeatroy = false;
    // What the back key does for this panel; read when the stack entry runs, not when it is pushed.
    std::function<void()> btnBackCall;

    void SetBtnBack(std::function<void()> back);
    void BtnBack();

    void OnEnable() override;
    void OnDisable() override;

    static void Register(eng::TypeBuilder<UIMgrControl>& t);
};
