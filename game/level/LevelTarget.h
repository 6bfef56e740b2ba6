#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/ChapterMgr.h"

#include <string>

// The goal text and reward icons of the chapter goal panel, for the selected chapter.
class LevelTarget : public eng::Behaviour {
public:
    eng::Ref<eng::Text> targetTX;
    eng::Ref<eng::Transform> rewardCoinsTF;
    eng::Ref<eng::Transform> rewardDiamondTF;
    eng::Ref<eng::Transform> rewardDebrisTF;
    eng::Ref<eng::Image> rewardDebrisImg;

    void showDetials();
    // Writes the goal of the chapter Data::selectChapterI; a chapter missing from the table is logged.
    void showLevelTarget();
    void showChapterReward();

    // The goal in words, e.g. "坚守阵地45.5秒".
    static std::string GoalText(const ChapterMgr::ChapterContrl& chapter);

    static void Register(eng::TypeBuilder<LevelTarget>& t);
};
