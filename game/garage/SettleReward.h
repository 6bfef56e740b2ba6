#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/ChapterMgr.h"

#include <vector>

// The reward slots of a result screen: what a level pays, its grant and the slots' pop-in. On the chapter and PK
// screens slot 0 holds coins, 1 fragments, 2 diamonds and 3 flowers.
class SettleReward : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> rewardItems;
    std::vector<eng::Ref<eng::Image>> rewardImgs;
    std::vector<eng::Ref<eng::Text>> rewardNums;
    std::vector<eng::Ref<eng::GameObject>> particles;
    eng::Ref<eng::GameObject> flowerEffect;
    // One per slot, made when the component wakes.
    std::vector<GameItem> gameItems;

    void Awake() override;

    // Computes and grants the chapter rewards of Data.selectChapterI; call before progress advances.
    void GetRewardData();
    // Computes and grants a PK duel's rewards; diamonds come with every third win in a row.
    void GetRewardDataOnPK(bool success);
    // Grants every filled slot once more.
    void GetRewardDouble();
    // Pops the filled slots in and returns how long the sequence lasts.
    float showDetials();
    void hideTransform();
    void InitGameItems();

    // The coin bonus in percent of the VIP tiers held and the coin card.
    static int GetCoinPercent();

    static void Register(eng::TypeBuilder<SettleReward>& t);

private:
    void SetSlot(int i, int shownCount);
    eng::Routine PopIn(int i, float delay);
    void PoppedIn(int i);
};
