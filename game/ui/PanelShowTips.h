#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

// The toast layer: short messages and two celebration animations, each a copy from the UI pool that goes back
// there when it has played. Several can be on screen at once, all starting at the same anchor. The layer is
// shown while it holds items and hides itself when the last one is gone.
class PanelShowTips : public eng::Behaviour {
public:
    // Every item starts at this rectangle's anchored x and y.
    eng::Ref<eng::RectTransform> rectTrans;
    eng::PrefabRef showRoleUpLvAni;
    eng::PrefabRef showWordTips;
    eng::PrefabRef flowerChangePropAni;
    // The items shown now, oldest first.
    std::vector<eng::Ref<eng::GameObject>> specialAniList;

    void Update() override;

    // Shows a toast at once, over the ones still on screen.
    void ShowWordTips(const std::string& word);
    void ShowRoleUpLvAni();
    void ShowFlowerChangePropAni();
    // Takes every item away now; their end actions do not run.
    void HideAll();

    static void Register(eng::TypeBuilder<PanelShowTips>& t);

private:
    // Spawns a copy of the template under the layer at the anchor and shows the layer; null without a pool.
    eng::GameObject* SpawnItem(const eng::PrefabRef& prefab);
    void ShowAni(const eng::PrefabRef& prefab);
    // The end action of an item: out of the list and back to the pool.
    void Release(const eng::Ref<eng::GameObject>& item);
};
