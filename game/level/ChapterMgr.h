#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

// The chapter manager. Only the chapter table's strength levels and the wave being spawned are here so far.
class ChapterMgr : public eng::Behaviour {
public:
    struct ChapterContrl {
        int chapterLv = 1;
    };

    static ChapterMgr* self;

    int CurResucedEnemyWaveNum = 0;
    std::vector<ChapterContrl> chaptersCtrl;

    void Awake() override;
    void OnDestroy() override;
};
