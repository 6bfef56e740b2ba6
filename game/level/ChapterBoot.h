#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Enters a chapter straight from the boot scene, as the chapter map's start button would: waits for the title
// screen, leaves it, loads the world pool's scene and enters chapter index `chapterI` by its table row.
class ChapterBoot : public eng::Behaviour {
public:
    int chapterI = 0;

    void Start() override;

private:
    eng::Routine BootThenEnter();
};
