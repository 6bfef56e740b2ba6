#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/LogmentItemEnum.h"
#include "game/ui/PanelBase.h"
#include "game/ui/SelectButton.h"

#include <vector>

// The tabs of the flower exchange.
enum class ExchangeType {
    兑换Brannoc = 0,
    兑换Tumbry = 1,
    兑换道具 = 2,
};

// One offer: a vehicle (tank and plane tabs) or a prop, for a number of flowers.
struct FlowerExchangeData {
    LogmentItemEnum itemEnum = LogmentItemEnum::Item_None;
    int exchangeNum = 1;
    int needNum = 0;
    static void Register(eng::TypeBuilder<FlowerExchangeData>& t);
};

// The offers of one tab, in display order.
struct FlowerExchange {
    ExchangeType exchangeType = ExchangeType::兑换Brannoc;
    std::vector<FlowerExchangeData> flowerExchangeDataList;
    static void Register(eng::TypeBuilder<FlowerExchange>& t);
};

// The widgets of one offer slot; one picture per tab index.
struct ExchangeShowItem {
    eng::Ref<eng::GameObject> exchangeTF;
    eng::Ref<eng::Text> exchangeItemName;
    std::vector<eng::Ref<eng::Image>> exchangeImg;
    eng::Ref<eng::Text> exchangeNeedNum;
    static void Register(eng::TypeBuilder<ExchangeShowItem>& t);
};

// The flower exchange of the flower event: little red flowers earned at level ends are traded for a tank, a
// plane or a prop.
class PanelFlowerExchange : public PanelBase {
public:
    static constexpr const char* panelName = "PanelFlowerExchange";
    static constexpr const char* kShortTip = "您拥有的小红花不足，请继续收集！";
    static PanelFlowerExchange* self;
    // The saved total of flowers awarded in the current login cycle.
    static int getFlowerNumInDay;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnExchange1;
    eng::Ref<eng::GameObject> btnExchange2;
    eng::Ref<eng::GameObject> btnExchangeType1;
    eng::Ref<eng::GameObject> btnExchangeType2;
    eng::Ref<eng::GameObject> btnExchangeType3;
    eng::Ref<eng::Text> flowerExchangeNum;
    eng::Ref<SelectButton> selectButton;
    std::vector<ExchangeShowItem> exchangeItemList;
    std::vector<FlowerExchange> flowerExchangeLists;
    ExchangeType exchangeType = ExchangeType::兑换Brannoc;

    void Awake() override;
    void OnDestroy() override;

    // Flowers for the end of level chapterI: 0 outside the flower event; fewer once many were awarded.
    static int GetFlowerForEndLevel(int chapterI, bool beEndless);
    static void OpenPanel();
    static bool bePanelActive();
    // "您已拥有" + name + "，请兑换其他物品！"
    static std::string OwnedTip(const std::string& name);

    void openPanel();
    void exitPanel();
    void ShowExchangeType();
    void ShowFlowerNum();
    void ShowExchangeItem();
    void HideTFs();
    // The offer at `index` of the first list of that tab long enough; null when there is none.
    const FlowerExchangeData* GetFlowerExchangeData(ExchangeType type, int index) const;
    void DoExchangeItem(int index);
    void BtnExchange(int index);
    void BtnExchangeType(ExchangeType type);
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelFlowerExchange>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    static void Toast(const std::string& word);
};
