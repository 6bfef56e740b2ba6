#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/garage/GameItemData.h"

#include <functional>
#include <string>
#include <vector>

class UIGameItemObj;

// The reward-list pop-up: the items just won appear slot by slot, then the tip, then the close button or an
// automatic close; the callback runs once when it closes. Its waits run while the game is paused.
class PanelVideoGet : public eng::Behaviour {
public:
    struct Opening {
        std::string tip;
        std::vector<GameItemData> itemDataList;
        bool beBtn = false;
        std::function<void()> callBack;
    };

    static constexpr const char* panelName = "PanelVideoGet";
    static PanelVideoGet* self;
    // Every opening asked for, in order (the trace of the pop-up).
    static std::vector<Opening> openings;

    eng::Ref<eng::Text> rewardTip;
    eng::Ref<eng::GameObject> rewardTipObj;
    eng::Ref<eng::GameObject> btnClose;
    float delayShowTip = 0.3f;
    float delayShowBtn = 0.5f;
    float delayClosePanel = 1.5f;
    std::vector<eng::Ref<UIGameItemObj>> gameItemList;
    std::string tip;
    std::vector<GameItemData> itemDataList;
    bool beBtn = false;
    std::function<void()> callBack;

    void Awake() override;
    void OnDestroy() override;
    // Found by name, it may go without ever waking.
    ~PanelVideoGet() override;

    static void OpenPanel(const std::string& tip, const std::vector<GameItemData>& itemDataList, bool beBtn,
                          std::function<void()> callBack);
    // The forced video a result screen plays for a listed level: the video's rewards are granted, this list shows
    // what was paid and `then` runs once it is closed. False, with nothing done, when the level has none.
    static bool ShowResultVideo(int level, std::function<void()> then);
    static bool bePanelActive();
    void Refresh();
    void Init() { Refresh(); }
    void OnClickToBtnClose();
    void ExitPanel();

    static void Register(eng::TypeBuilder<PanelVideoGet>& t);

private:
    eng::Routine Sequence(float total);
};
