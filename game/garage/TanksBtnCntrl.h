#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

// The tank screens' button strip. Redraw requests are kept until the strip itself is in.
class TanksBtnCntrl : public eng::Behaviour {
public:
    std::vector<bool> showBtnCalls;

    void showBtn(bool beHideUpLVBtn) { showBtnCalls.push_back(beHideUpLVBtn); }
};
