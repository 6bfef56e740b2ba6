/*
 * Trades flowers for vehicles or props in a panel with three tabs, and works out how many flowers
 * a finished level awards. The current tab is held in exchangeType: the tab buttons change it and
 * redraw the slots, and the exchange buttons take an offer by its index within that tab.
 * DoExchangeItem spends the flowers through ItemManager first and grants the goods only if that
 * succeeds, then refreshes the flower count. A vehicle won this way is handed to PanelFlowerGet to
 * be shown.
 */
#include "game/shop/PanelFlowerExchange.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/core/ItemManager.h"
#include "game/services/LogData.h"
#include "game/services/LogmentMgr.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelFlowerGet.h"
#include "game/shop/SavedCount.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

#include <climits>

using namespace eng;

PanelFlowerExchange* PanelFlowerExchange::self = nullptr;
int PanelFlowerExchange::getFlowerNumInDay = 0;

namespace {

constexpr int kFlowerId = static_cast<int>(LogmentItemEnum::Item_Prop_Flower);
// The two exchange buttons: only the first two offers of a tab can be taken.
constexpr int kExchangeButtons = 2;

// A missing item manager or a missing flower entry both read as 0 flowers.
int HeldFlowers() {
    ItemManager* items = ItemManager::GetInstance;
    const Item* item = items ? items->GetItem(kFlowerId) : nullptr;
    return item ? item->Count : 0;
}

} // namespace

void FlowerExchangeData::Register(TypeBuilder<FlowerExchangeData>& t) {
    t.field("itemEnum", &FlowerExchangeData::itemEnum)
        .field("exchangeNum", &FlowerExchangeData::exchangeNum)
        .field("needNum", &FlowerExchangeData::needNum);
}

void FlowerExchange::Register(TypeBuilder<FlowerExchange>& t) {
    t.field("exchangeType", &FlowerExchange::exchangeType)
        .field("flowerExchangeDataList", &FlowerExchange::flowerExchangeDataList);
}

void ExchangeShowItem::Register(TypeBuilder<ExchangeShowItem>& t) {
    t.field("exchangeTF", &ExchangeShowItem::exchangeTF)
        .field("exchangeItemName", &ExchangeShowItem::exchangeItemName)
        .field("exchangeImg", &ExchangeShowItem::exchangeImg)
        .field("exchangeNeedNum", &ExchangeShowItem::exchangeNeedNum);
}

void PanelFlowerExchange::Register(TypeBuilder<PanelFlowerExchange>& t) {
    t.base<PanelBase>()
        .field("btnBack", &PanelFlowerExchange::btnBack)
        .field("btnExchange1", &PanelFlowerExchange::btnExchange1)
        .field("btnExchange2", &PanelFlowerExchange::btnExchange2)
        .field("btnExchangeType1", &PanelFlowerExchange::btnExchangeType1)
        .field("btnExchangeType2", &PanelFlowerExchange::btnExchangeType2)
        .field("btnExchangeType3", &PanelFlowerExchange::btnExchangeType3)
        .field("flowerExchangeNum", &PanelFlowerExchange::flowerExchangeNum)
        .field("selectButton", &PanelFlowerExchange::selectButton)
        .field("exchangeItemList", &PanelFlowerExchange::exchangeItemList)
        .field("flowerExchangeLists", &PanelFlowerExchange::flowerExchangeLists)
        .field("exchangeType", &PanelFlowerExchange::exchangeType)
        .method("BtnBack", &PanelFlowerExchange::BtnBack)
        .method("BtnExchange", &PanelFlowerExchange::BtnExchange);
}

void PanelFlowerExchange::Awake() {
    self = this;
    AddEventListener({btnBack, btnExchange1, btnExchange2, btnExchangeType1, btnExchangeType2, btnExchangeType3});
    SetControlPhoneBack();
}

void PanelFlowerExchange::OnDestroy() {
    if (self == this) self = nullptr;
}

int PanelFlowerExchange::GetFlowerForEndLevel(int chapterI, bool) {
    // Outside the event this returns before the saved total is read or written.
    if (!TarvicManager::self || !TarvicManager::self->beLaborDay) return 0;
    const int total = SavedCount::Read("getFlowerNumInDay", 0, 0, INT_MAX);
    // The award grows by one for every five chapters: chapterI 12 gives base 2 and so 3 or 4
    // flowers. Negative chapters count as 0.
    const int base = (chapterI < 0 ? 0 : chapterI) / 5;
    // Both ends count: base + 1 or base + 2.
    int n = Random::Range(base + 1, base + 3);
    // The total before this award decides the cut: up to 50 the award is whole, from 51 to 100 it
    // is halved, and above that it is divided by three. Integer division can leave nothing, as 1 /
    // 2 and 2 / 3 both give 0.
    if (total > 100)
        n /= 3;
    else if (total > 50)
        n /= 2;
    // The comparison is turned round so that the sum cannot overflow; the total stays at INT_MAX
    // instead. This records the award but adds no flowers to the items, so the caller has to use
    // the returned number.
    getFlowerNumInDay = total > INT_MAX - n ? INT_MAX : total + n;
    GamePrefs::SetInt("getFlowerNumInDay", getFlowerNumInDay);
    return n;
}

bool PanelFlowerExchange::bePanelActive() {
    return IsShown(self);
}

void PanelFlowerExchange::OpenPanel() {
    if (PanelFlowerExchange* panel = FindPanel(self, panelName))
        panel->openPanel();
    else
        Log::Error("PanelFlowerExchange: no panel \"", panelName, "\" under the UI canvas");
}

void PanelFlowerExchange::openPanel() {
    gameObject().SetActive(true);
    // exchangeType is not reset here, so the panel reopens on the tab that was selected last.
    ShowExchangeType();
    ShowFlowerNum();
}

void PanelFlowerExchange::exitPanel() {
    gameObject().SetActive(false);
}

std::string PanelFlowerExchange::OwnedTip(const std::string& name) {
    return "您已拥有" + name + "，请兑换其他物品！";
}

void PanelFlowerExchange::HideTFs() {
    for (const ExchangeShowItem& slot : exchangeItemList)
        if (GameObject* g = slot.exchangeTF.get()) g->SetActive(false);
}

void PanelFlowerExchange::ShowExchangeType() {
    // ShowExchangeItem only switches slots on, so all must be hidden first; otherwise a tab with
    // fewer offers would keep slots of the previous tab.
    HideTFs();
    if (SelectButton* tabs = selectButton.get()) tabs->SetSelectButton(static_cast<int>(exchangeType));
    ShowExchangeItem();
}

void PanelFlowerExchange::ShowExchangeItem() {
    const int tab = static_cast<int>(exchangeType);
    for (const FlowerExchange& list : flowerExchangeLists) {
        // Only the first list of the current tab is drawn; the return below ends the search. If no
        // list matches, the slots stay hidden.
        if (list.exchangeType != exchangeType) continue;
        const auto& offers = list.flowerExchangeDataList;
        if (offers.size() > exchangeItemList.size())
            Log::Error("PanelFlowerExchange: tab ", tab, " has ", offers.size(), " offers but only ",
                       exchangeItemList.size(), " slots; the rest are not shown");
        // Bounded by both sizes: three offers with two slots draw two, and one offer with two
        // slots leaves the second hidden.
        for (size_t i = 0; i < offers.size() && i < exchangeItemList.size(); ++i) {
            const ExchangeShowItem& slot = exchangeItemList[i];
            if (GameObject* g = slot.exchangeTF.get()) g->SetActive(true);
            if (Text* name = slot.exchangeItemName.get())
                name->text = LogmentMgr::GetLogmentItemName(offers[i].itemEnum);
            if (Text* need = slot.exchangeNeedNum.get()) need->text = std::to_string(offers[i].needNum);
            // Each slot holds one picture per tab, and only the one whose position equals the
            // tab's enum value is left on.
            for (size_t k = 0; k < slot.exchangeImg.size(); ++k)
                if (Image* img = slot.exchangeImg[k].get()) img->gameObject().SetActive(static_cast<int>(k) == tab);
        }
        return;
    }
}

void PanelFlowerExchange::ShowFlowerNum() {
    if (Text* text = flowerExchangeNum.get()) text->text = std::to_string(HeldFlowers());
}

const FlowerExchangeData* PanelFlowerExchange::GetFlowerExchangeData(ExchangeType type, int index) const {
    // Checked before the cast to size_t, which would turn a negative index into a huge one.
    if (index < 0) return nullptr;
    for (const FlowerExchange& list : flowerExchangeLists)
        if (list.exchangeType == type && list.flowerExchangeDataList.size() > static_cast<size_t>(index))
            return &list.flowerExchangeDataList[static_cast<size_t>(index)];
    return nullptr;
}

void PanelFlowerExchange::Toast(const std::string& word) {
    if (UiMgr::self)
        if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowWordTips(word);
}

void PanelFlowerExchange::DoExchangeItem(int index) {
    const FlowerExchangeData* found = GetFlowerExchangeData(exchangeType, index);
    if (!found) return;
    // A copy: the grants below may redraw lists.
    const FlowerExchangeData offer = *found;
    ItemManager* items = ItemManager::GetInstance;
    const int forItem = static_cast<int>(offer.itemEnum);
    const LogData log(ItemTypeEnum::Item_Buy, forItem, offer.needNum, CostTypeEnum::Cost_Diamond, kFlowerId);
    // The prop tab grants one item per exchange and needs no vehicle record, so it is finished
    // before the role lookup below.
    if (exchangeType == ExchangeType::兑换道具) {
        // The order matters: a negative price is refused before UseItem sees it, and AddItem runs
        // only once UseItem has reported success, so no prop is given without payment.
        if (items && offer.needNum >= 0 && items->UseItem(kFlowerId, offer.needNum, log)) {
            items->AddItem(forItem, 1);
            if (UiMgr::self)
                if (PanelShowTips* tips = UiMgr::self->panelShowTips.get()) tips->ShowFlowerChangePropAni();
        } else {
            Toast(kShortTip);
        }
        ShowFlowerNum();
        return;
    }
    const std::optional<Role> role = LogmentMgr::GetLogmentItemRole(offer.itemEnum);
    Data* d = Data::self;
    // The record is looked up only when both the role and the save data exist, so a non-null rec
    // also proves that role and d can be used further down.
    const Data::SavePlayer* rec = role && d ? d->GetSavePlayer(role->roleType, role->roleI) : nullptr;
    if (!rec) {
        Log::Error("PanelFlowerExchange: offer ", index, " of tab ", static_cast<int>(exchangeType), " (item ", forItem,
                   ") is not a vehicle; nothing is exchanged");
        return;
    }
    // A level above 0 means that the vehicle is already owned. This is tested before UseItem, so
    // no flowers are spent on a vehicle the player has.
    if (rec->level > 0) {
        Toast(OwnedTip(LogmentMgr::GetLogmentItemName(offer.itemEnum)));
    } else if (items && offer.needNum >= 0 && items->UseItem(kFlowerId, offer.needNum, log)) {
        // Raising the level by one from 0 is what makes the vehicle owned; a second exchange of
        // the same offer then ends in the branch above.
        d->UpRoleLv(role->roleType, role->roleI, 1);
        PanelFlowerGet::OpenPanel(*role);
    } else {
        Toast(kShortTip);
    }
    // Redrawn after the exchange, since UseItem may have changed the number held.
    ShowFlowerNum();
}

void PanelFlowerExchange::BtnExchange(int index) {
    if (index >= 0 && index < kExchangeButtons) DoExchangeItem(index);
}

void PanelFlowerExchange::BtnExchangeType(ExchangeType type) {
    // Set before the redraw, which reads the tab from this member.
    exchangeType = type;
    ShowExchangeType();
}

void PanelFlowerExchange::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    // The exchange buttons pass the zero-based offer index, so the first button takes offer 0 of
    // whichever tab is selected.
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnExchange1.get())
        BtnExchange(0);
    else if (go == btnExchange2.get())
        BtnExchange(1);
    else if (go == btnExchangeType1.get())
        BtnExchangeType(ExchangeType::兑换Brannoc);
    else if (go == btnExchangeType2.get())
        BtnExchangeType(ExchangeType::兑换Tumbry);
    else if (go == btnExchangeType3.get())
        BtnExchangeType(ExchangeType::兑换道具);
}

void PanelFlowerExchange::BtnBack() {
    exitPanel();
}
