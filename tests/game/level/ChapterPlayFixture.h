#pragma once
#include "app/ScriptedPlayer.h"
#include "game/core/Data.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

// The shipped game booted past its title screen with the world pool's scene loaded and the shipped chapter
// table, a starting player (tank and plane 0 at level 1, five energy points) and a chapter hub to open goal
// panels from.
class ChapterPlayFixture : public ::testing::Test {
protected:
    ~ChapterPlayFixture() override;
    void Boot();
    // Opens the goal panel of the 0-based chapter as the hub would, then lets the scripted player play until
    // it has won or lost; false when `seconds` of game time pass first.
    // everyFrame, when given, runs before each frame of play.
    bool Play(int chapter, ScriptedPlayer& player, float seconds = 600.f, const std::function<void()>& everyFrame = {});

    TestWorld w;
    Data* data = nullptr;
    // Game seconds the last Play took.
    float played = 0.f;
};
