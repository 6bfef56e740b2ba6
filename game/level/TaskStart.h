#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/ChapterMgr.h"

#include <string>
#include <vector>

class SpriteNumber;
class TaskShow;

// The goal banner at the start of a chapter level: the goal's marker and number and its lines of text. It hides
// itself when its animation has played and then asks the HUD for the used-card tips.
class TaskStart : public eng::Behaviour {
public:
    // The banner lines of one goal type; for Resuce_Boss two lines per boss, in ChapterBossEnum order.
    struct TaskWord {
        ChapterTargetType chapterType = ChapterTargetType::Resuce_Animal;
        std::vector<std::string> taskwords;
    };

    eng::Ref<TaskShow> taskShow;
    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::GameObject> task_ResuceAnimals;
    eng::Ref<eng::GameObject> task_ResuceAnimalWave;
    eng::Ref<eng::GameObject> task_LimitTime;
    eng::Ref<eng::GameObject> task_ResuceBoss;
    eng::Ref<eng::GameObject> task_ReachEnd;
    eng::Ref<SpriteNumber> resuceAnimalsNum;
    eng::Ref<SpriteNumber> resuceAnimalWaveNum;
    eng::Ref<SpriteNumber> limitTimeNum;
    eng::Ref<eng::Image> resuceBossImg;
    std::vector<eng::Ref<eng::Text>> taskWordTX;
    std::vector<TaskWord> taskWords;
    eng::Ref<eng::GameObject> nomalContent;
    eng::Ref<eng::GameObject> adContent;

    void OnEnable() override;
    void Update() override;

    void ShowTaskStart(const ChapterMgr::ChapterContrl& chapter);
    void ShowTaskWord(const ChapterMgr::ChapterContrl& chapter);
};
