/*
 * Keeps a number and the row of images it is drawn into, and leaves the drawing to the shared
 * digit bank. setNumber draws directly, while Update compares nums with curnums to catch a value
 * set in the field or one that came before the bank existed.
 */
#include "game/ui/SpriteNumber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "game/ui/SpriterNumberMgr.h"

using namespace eng;

void SpriteNumber::Awake() {
    Transform& tf = transform();
    if (tf.childCount() == 0) return;
    NumImage.clear();
    for (int i = 0; i < tf.childCount(); ++i) {
        GameObject& child = tf.GetChild(i)->gameObject();
        // A cell holds its image one level down.
        Image* image = child.GetComponent<Image>();
        if (!image) image = child.GetComponentInChildren<Image>(true);
        // Added even when no image was found, so positions in the list keep matching the child
        // order.
        NumImage.emplace_back(image);
    }
}

void SpriteNumber::Update() {
    // Without a bank the number waits, so the first frame that finds one draws it.
    if (NumImage.empty() || nums == curnums || !SpriterNumberMgr::self) return;
    curnums = nums;
    Draw();
}

void SpriteNumber::setNumber(int num) {
    nums = num;
    // curnums is left untouched, so a number set while there is no bank still differs in Update
    // and is drawn later.
    if (!NumImage.empty()) Draw();
}

void SpriteNumber::setNumber(float num) {
    setNumber(eng::Mathf::TruncToInt(num));
}

void SpriteNumber::setNumber(double num) {
    setNumber(eng::Mathf::TruncToInt(num));
}

void SpriteNumber::Draw() {
    if (SpriterNumberMgr* bank = SpriterNumberMgr::self)
        bank->SetImageNumber(nums, NumImage, color, beCell, beShowZero);
}

void SpriteNumber::Register(TypeBuilder<SpriteNumber>& t) {
    t.field("color", &SpriteNumber::color)
        .field("beCell", &SpriteNumber::beCell)
        .field("beShowZero", &SpriteNumber::beShowZero)
        .field("nums", &SpriteNumber::nums);
}
