/*
 * Switches a tab group by toggling objects: a selection first puts all tabs into their unselected
 * look, then turns over the one tab whose button sits on the given object. Selecting by index is
 * translated into selecting by object, so both ways share that reset.
 */
#include "game/ui/SelectButton.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

namespace {
void ShowAll(const std::vector<Ref<GameObject>>& objs, bool show) {
    for (const Ref<GameObject>& o : objs)
        if (GameObject* go = o.get()) go->SetActive(show);
}
} // namespace

void SelectButton::InitButtonList() {
    for (const S_Button& b : buttonList) {
        ShowAll(b.selectObj, false);
        ShowAll(b.unSelectObj, true);
    }
}

void SelectButton::SetSelectButton(GameObject* obj) {
    InitButtonList();
    for (const S_Button& b : buttonList) {
        Button* btn = b.btnItem.get();
        if (btn && obj && &btn->gameObject() == obj) {
            ShowAll(b.selectObj, true);
            ShowAll(b.unSelectObj, false);
            return;
        }
    }
}

void SelectButton::SetSelectButton(int index) {
    if (index < 0 || index >= static_cast<int>(buttonList.size())) {
        Log::Error("SelectButton: no tab ", index, " on ", gameObject().name());
        return;
    }
    // A tab with an empty button reference passes null, which matches no tab, so the group ends up
    // with nothing selected.
    Button* btn = buttonList[index].btnItem.get();
    SetSelectButton(btn ? &btn->gameObject() : nullptr);
}

void SelectButton::Register(eng::TypeBuilder<SelectButton>& t) {
    t.field("buttonList", &SelectButton::buttonList);
}
