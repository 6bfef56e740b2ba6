/*
 * Fills an item cell with its icon and count, then reveals the background at once or after a
 * delay. The Init without a sprite looks the icon up by item id and hands over to the other one,
 * which writes the count to both the digit pictures and the text when they exist.
 */
#include "game/ui/UIGameItemObj.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/services/LogmentItemEnum.h"

using namespace eng;

// Replaces each "{0}" with the count and copies all other characters unchanged: "x{0}" with 5
// gives "x5". A format without the mark comes back as it is.
std::string UIGameItemObj::FormatCount(const std::string& format, int num) {
    const std::string count = std::to_string(num);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += count;
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

void UIGameItemObj::Init(int itemId, int _num) {
    AssetRef<Sprite> icon;
    // Without a Constant instance the icon stays an empty reference, and the count is still
    // written.
    if (Constant* constant = Constant::self)
        icon = AssetRef<Sprite>(constant->GetItemIcon(static_cast<LogmentItemEnum>(itemId)));
    Init(itemId, _num, icon);
}

void UIGameItemObj::Init(int /*itemId*/, int _num, const AssetRef<Sprite>& sprite) {
    if (Image* icon = itemIconImg.get()) icon->sprite = sprite;
    if (SpriteNumber* number = itemNumSprN.get()) number->setNumber(_num);
    if (Text* text = itemNumText.get()) text->text = FormatCount(numStr, _num);
    GameObject* back = bg.get();
    if (!back) return;
    back->SetActive(false);
    // A new item replaces the pending background of the last one.
    StopRoutine(delayRoutine_);
    delayRoutine_ = {};
    // On an inactive object the delay is skipped and the background is turned on right away.
    if (delayShowTM > 0.f && gameObject().activeInHierarchy())
        delayRoutine_ = StartRoutine(ShowBgLater(delayShowTM));
    else
        back->SetActive(true);
}

Routine UIGameItemObj::ShowBgLater(float seconds) {
    if (Data* data = Data::self)
        co_await data->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
    // The reference is read again after the wait, since the background may have been destroyed in
    // the meantime.
    if (GameObject* back = bg.get()) back->SetActive(true);
}

void UIGameItemObj::Register(TypeBuilder<UIGameItemObj>& t) {
    t.field("bg", &UIGameItemObj::bg)
        .field("itemIconImg", &UIGameItemObj::itemIconImg)
        .field("itemNumText", &UIGameItemObj::itemNumText)
        .field("itemNumSprN", &UIGameItemObj::itemNumSprN)
        .field("delayShowTM", &UIGameItemObj::delayShowTM)
        .field("numStr", &UIGameItemObj::numStr);
}
