#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/SpriteNumber.h"

#include <utility>
#include <vector>

// The shop's gift tab: nine packs and VIP tiers, the ones still for sale first, the bought ones at the end.
class GiftScrollView : public eng::Behaviour {
public:
    // The pay points shown, in order.
    std::vector<int> sdkIds = {3, 4, 25, 26, 27, 5, 15, 21, 24};

    // One element per slot.
    std::vector<eng::Ref<eng::GameObject>> showItemObj;
    std::vector<eng::Ref<eng::Image>> itemImgs;
    std::vector<eng::Ref<eng::GameObject>> btnBuyTF;
    std::vector<eng::Ref<eng::GameObject>> alreadyBuyTF;
    std::vector<eng::Ref<SpriteNumber>> priceNum;
    // One picture per entry of sdkIds, same order.
    std::vector<eng::AssetRef<eng::Sprite>> itemImgSprs;
    // The badges of the packs below one yuan (entries 5 and 21).
    eng::Ref<eng::Transform> specialpriceTF;
    eng::Ref<eng::Transform> specialPrice001TF;
    eng::Vector3 initPos;
    // Per slot: the pay point it shows and 1 when that is bought.
    std::vector<std::pair<int, int>> curSdkId;

    void Awake() override;
    void OnEnable() override;

    // Whether the entry is still for sale.
    static bool ForSale(int sdkId);
    void ShowGift();
    void BtnBuy(int slot);

    static void Register(eng::TypeBuilder<GiftScrollView>& t);

private:
    void OnClick(eng::GameObject* go);
    void PlaceBadge(eng::Transform* badge, bool show, size_t slot);
    bool SlotShown(int sdkId) const;
};
