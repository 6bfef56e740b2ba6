#include "game/garage/CardControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/ItemManager.h"

void CardControl::SetUseCard(int card) {
    bool* flags[] = {&beUseCardCoin, &beUseCardShield, &beUseCardTime};
    if (card < 0 || card >= 3 || card >= static_cast<int>(cardItems.size())) return;
    ItemManager* items = ItemManager::GetInstance;
    const Item* item = items ? items->GetItem(cardItems[card]) : nullptr;
    if (!item || item->Count <= 0) {
        *flags[card] = false;
        return;
    }
    *flags[card] = !*flags[card];
}

void CardControl::Register(eng::TypeBuilder<CardControl>& t) {
    t.field("cardItems", &CardControl::cardItems);
}
