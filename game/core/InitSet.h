/*
 * Gathers the switches as plain public fields of one behaviour, so a build is configured by data.
 * The bools all start false.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/BuildChannnel.h"
#include "game/core/VersionType.h"

#include <string>

// The build and test switches, all set on the boot scene's object and read through `self`.
class InitSet : public eng::Behaviour {
public:
    // Null before Awake and after the holder is destroyed, so readers test it first.
    static InitSet* self;

    // Empties the whole saved store at each start while it is set.
    bool beClearAllData = false;
    bool setChapter = false;
    int setChapterI = 0;
    bool passAllChapter = false;
    bool beCancleTeach = false;
    bool beCancleDialog = false;
    bool beUnTryRole = false;
    bool popUpPayment = false;
    bool beTestGiftInShop = false;
    bool beTestBWC = false;
    bool beCloseBWC = false;
    bool beShowLabourDay = false;
    bool showGift = false;
    // Used only when showGift is set.
    std::string showGiftStr;
    bool BeDisappearLottery = false;
    bool beDisappear001 = false;
    bool beDisappearEndLess = false;
    int LimitLuckNum = 0;
    bool beNewADVersion = false;
    bool showLog = false;
    // Selects the item table: 悠悠村 reads Items_ZID, all other channels read Items.
    BuildChannnel buildChannel = BuildChannnel::通用;
    VersionType versionType = VersionType::Nomal;
    bool beInter = false;
    bool beTestRankReward = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<InitSet>& t);
};
