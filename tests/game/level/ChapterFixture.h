#pragma once
#include "game/core/Data.h"
#include "game/level/ChapterMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

// The shipped game booted past its title screen with the world pool's scene loaded, ready to enter a chapter
// the way the goal panel does. Chapter rows are pointed at the test level, which stands in for their scenes.
class ChapterFixture : public ::testing::Test {
protected:
    void Boot();
    // Row `chapter` becomes a `type` goal played in the test level; the plane is a plane template.
    ChapterMgr::ChapterContrl& UseTestLevel(int chapter, ChapterTargetType type);
    // Enters the chapter through loadGameLevel and runs until its HUD is open.
    void Enter(int chapter);
    // Runs the drive-in, speaks the plane's line as the companion would, and runs until play has started.
    void StartPlay();

    ChapterMgr* mgr() const { return ChapterMgr::self; }

    TestWorld w;
    Data* data = nullptr;
};
