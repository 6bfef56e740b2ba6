#pragma once
#include "tests/game/player/LevelFixture.h"

class EndLessModeMgr;

// The shipped game booted and the endless run entered from its start button, as the goal panel does, with the
// road laid.
class EndlessEntryFixture : public LevelFixture {
protected:
    void SetUp() override;
    EndLessModeMgr* mgr = nullptr;
};
