#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/SpriteNumber.h"

#include <string>

// An item icon with its count, as reward and gift panels list them. Each of its widgets is optional.
class UIGameItemObj : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> bg;
    eng::Ref<eng::Image> itemIconImg;
    eng::Ref<eng::Text> itemNumText;
    eng::Ref<SpriteNumber> itemNumSprN;
    // The background comes this many game seconds after the icon.
    float delayShowTM = 0.f;
    // The count text; "{0}" stands for the count.
    std::string numStr = "{0}";

    // The icon the item catalogue's lookups give the item id.
    void Init(int itemId, int _num);
    void Init(int itemId, int _num, const eng::AssetRef<eng::Sprite>& sprite);

    // numStr with every "{0}" replaced by the count.
    static std::string FormatCount(const std::string& format, int num);

    static void Register(eng::TypeBuilder<UIGameItemObj>& t);

private:
    eng::Routine ShowBgLater(float seconds);
    eng::RoutineHandle delayRoutine_;
};
