#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

#include <string>

class ShowCostBtn;

// The treasure hunt's entry panel: the normal hunt (kind 0, one reward) and the special hunt (kind 1, several),
// each with its price, its daily counter against the shared cap and a free draw earned by videos.
class PanelLucky : public PanelBase {
public:
    static PanelLucky* self;
    static constexpr const char* panelName = "Lucky";
    static constexpr int kNomal = 0;
    static constexpr int kSpecial = 1;

    static int curNomalLuckLimitNum;
    static int curSpeicalLuckLimitNum;
    static float lastNomalLuckDayTm;
    static float lastSpeicalLuckDayTm;
    static bool beNewDay;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnFind;
    eng::Ref<eng::GameObject> btnSpecialFind;
    eng::Ref<eng::GameObject> btnPercentNomal;
    eng::Ref<eng::GameObject> btnPercentSpecial;
    eng::Ref<ShowCostBtn> nomalReward;
    eng::Ref<ShowCostBtn> specialReward;
    eng::Ref<eng::Text> nomalLimitNum;
    eng::Ref<eng::Text> specialLimitNum;
    eng::Ref<eng::GameObject> costShowNomal;
    eng::Ref<eng::GameObject> costFreeNomal;
    eng::Ref<eng::GameObject> costShowSpecial;
    eng::Ref<eng::GameObject> costFreeSpecial;

    static void OpenPanel();
    static bool bePanelActive();
    // Reads both day counters; both start over on a new local day of the normal counter.
    static void ReadLimitNums();
    static bool CheckNomalLuckLimitNum();
    static bool CheckSpeicalLuckLimitNum();
    static bool CheckLimit(int kind) { return kind == kNomal ? CheckNomalLuckLimitNum() : CheckSpeicalLuckLimitNum(); }
    static void AddLuckLimitNum(int kind);
    static std::string CapTip(int kind);
    // The kind's limit line: the cap tip, or the draws left today.
    static std::string LimitText(int kind);
    static bool HasFree(int kind);
    // Takes the kind's price when it can still be paid, with its consumption record; false, taking nothing,
    // when it cannot.
    static bool PayCost(int kind);
    // The result panel for the kind, drawing the kind's rewards.
    static void OpenResult(int kind);

    void updateLimitNum();
    void BtnFind(int kind);
    void StartLucky(int kind);
    void OnClickToShowPercent(int kind);
    void BtnBack() override;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelLucky>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
