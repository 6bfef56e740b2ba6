#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

// The plane screens' button strip. Redraw requests are kept until the strip itself is in.
class PlaneBtnContrl : public eng::Behaviour {
public:
    std::vector<bool> showBtnCalls;

    void showBtn(bool beHideUpLVBtn) { showBtnCalls.push_back(beHideUpLVBtn); }
};
