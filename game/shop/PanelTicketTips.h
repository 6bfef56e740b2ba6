#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/services/LogmentItemEnum.h"
#include "game/ui/PanelBase.h"

#include <functional>
#include <string>

// The ticket-shortage prompt: sells the missing lottery tickets for coins or diamonds, or, when those are short
// too, the currency pack for money first. The caller's action runs once the tickets are bought.
class PanelTicketTips : public PanelBase {
public:
    static PanelTicketTips* self;
    static constexpr const char* panelName = "PanelTicketTips";

    eng::Ref<eng::Text> tipWord;
    eng::Ref<eng::Text> needTicketNum;
    eng::Ref<eng::Text> needCostNum;
    eng::Ref<eng::Image> ticketImg;
    eng::Ref<eng::Image> costImg;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBuy;

    int needTicket = 0;
    LogmentItemEnum needTicketType = LogmentItemEnum::Item_Ticket_Grand;
    int shortTicket = 0;
    int needCost = 0;
    LogmentItemEnum needCostType = LogmentItemEnum::Item_Coins;
    int chargeId = 0;
    bool beBuyRMB = false;
    std::function<void()> callBack;

    // The price of one ticket and what pays it; false for an item that is not a lottery ticket.
    static bool TicketPrice(LogmentItemEnum ticket, LogmentItemEnum& currency, int& price);
    static void OpenPanel(int needTicket, LogmentItemEnum needTicketType, std::function<void()> callBack);
    static bool bePanelActive();
    // A price of a lottery that cannot be paid: the ticket prompt for a ticket kind (the caller's action runs
    // once they are bought), the currency-shortage prompt for coins or diamonds (which sells the pack and starts
    // nothing). Other kinds are refused with a logged error.
    static void AskForCost(Constant::T_IitemType kind, int amount, std::function<void()> onPaid);

    void BtnBuy();
    void BtnBack() override;
    void exitPanel();

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelTicketTips>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void Draw();
    void BuyTicket();
};
