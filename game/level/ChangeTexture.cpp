/*
 * Matches a skin's main texture to the facing of a watched parent, checked every frame.
 */
#include "game/level/ChangeTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace eng;

void ChangeTexture::Register(TypeBuilder<ChangeTexture>& t) {
    t.field("parentTF", &ChangeTexture::parentTF)
        .field("texture1", &ChangeTexture::texture1)
        .field("texture2", &ChangeTexture::texture2)
        .field("thisSkin", &ChangeTexture::thisSkin);
}

void ChangeTexture::Update() {
    const Transform* parent = parentTF.get();
    SkinnedMeshRenderer* skin = thisSkin.get();
    if (!parent || !skin) return;
    const float sx = parent->localScale().x;
    // The comparison is exact, so an x scale such as 0.5 picks neither texture and the skin keeps
    // the one it has.
    const AssetRef<Texture>* want = sx == -1.f ? &texture2 : (sx == 1.f ? &texture1 : nullptr);
    if (!want || !*want) return;
    Material& m = skin->material();
    // Assigns only on a change, not on every frame.
    if (m.mainTexture() != want->get()) m.SetMainTexture(*want);
}
