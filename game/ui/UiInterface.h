#pragma once
#include "engine/core/GameObject.h"

#include <any>
#include <vector>

// What a panel of the by-name framework answers to.
class UiInterface {
public:
    virtual ~UiInterface() = default;
    virtual void OpenPanel(const std::vector<std::any>& objs) = 0;
    virtual void ExitPanel() = 0;
    virtual void OnButtonClick(eng::GameObject* obj) = 0;
    virtual void BtnBack() = 0;
};
