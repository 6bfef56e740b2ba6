#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/level/ChapterMgr.h"

class SpriteNumber;
class TaskShow;

// The goal counter at the top of the level's screen: one group per goal type (and one for endless), redrawn
// every frame; a number that changes pops.
class TopTaskShow : public eng::Behaviour {
public:
    eng::Ref<TaskShow> taskShow;
    eng::Ref<eng::Transform> resuceBossTF;
    eng::Ref<eng::Transform> resuceAnimalAllTF;
    eng::Ref<eng::Transform> resuceAnimalWaveTF;
    eng::Ref<eng::Transform> limitTimeTF;
    eng::Ref<eng::Transform> reachEndTF;
    eng::Ref<eng::Transform> endLessWaveTF;
    eng::Ref<SpriteNumber> limitTimeNum;
    eng::Ref<SpriteNumber> waveNums;
    eng::Ref<SpriteNumber> allAnimalNums;
    eng::Ref<SpriteNumber> targetAnimalNums;
    eng::Ref<SpriteNumber> endLessWaveNum;
    int wavenum = 0;
    int targetanimalnum = 0;
    ChapterMgr::ChapterContrl chapterContrl;

    void OnEnable() override;
    void Update() override;

private:
    void Draw();
};
