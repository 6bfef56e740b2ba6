#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/UiMgr.h"

#include <vector>

// A number drawn with digit pictures into the images of the widget's direct children, in child order.
// Redraws only when the number changes, and only once the digit bank exists.
class SpriteNumber : public eng::Behaviour {
public:
    UiMgr::NumSpriteEnum color = UiMgr::NumSpriteEnum::Yellow;
    // Each digit image sits in a cell object of its own; showing and hiding act on the cell.
    bool beCell = false;
    bool beShowZero = false;
    // Filled when the widget wakes; empty when it has no children.
    std::vector<eng::Ref<eng::Image>> NumImage;
    int nums = 0;
    // The number the per-frame step drew last.
    int curnums = -1;

    void Awake() override;
    void Update() override;

    // Draws at once (when there are images and a bank).
    void setNumber(int num);
    // Truncated toward zero; NaN draws 0 and values past the int range its largest or smallest.
    void setNumber(float num);
    void setNumber(double num);

    static void Register(eng::TypeBuilder<SpriteNumber>& t);

private:
    void Draw();
};
