#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

// A sprite drawn in the rect: whole, nine-sliced, tiled or partly filled. Content names the
// kind "imageType", since "type" names the component.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    AssetRef<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;

    // Always within 0..1, however it was set (content included).
    float fillAmount() const;
    void SetFillAmount(float amount);
    // Sizes the rect to the sprite (anchors drawn together so the size is the sprite's).
    void SetNativeSize() override;

    static void Register(TypeBuilder<Image>& t);

private:
    float fillAmount_ = 1.f;
};

} // namespace eng
