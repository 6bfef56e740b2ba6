#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

#include <vector>

// A tab group: the selected tab shows its selected look, every other tab its unselected one.
class SelectButton : public eng::Behaviour {
public:
    struct S_Button {
        eng::Ref<eng::Button> btnItem;
        std::vector<eng::Ref<eng::GameObject>> selectObj;
        std::vector<eng::Ref<eng::GameObject>> unSelectObj;
    };

    std::vector<S_Button> buttonList;

    void InitButtonList();
    void SetSelectButton(eng::GameObject* obj);
    void SetSelectButton(int index);

    static void Register(eng::TypeBuilder<SelectButton>& t);
};
