#pragma once
#include "engine/animation/Animator.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

// A bare world with the central state and a world pool, for the small effect behaviours.
class BehaviourFixture : public ::testing::Test {
protected:
    BehaviourFixture();

    // A template built here: one object with the given components and children.
    static eng::PrefabRef Template(const std::string& path, nlohmann::json components = nlohmann::json::array(),
                                   nlohmann::json children = nlohmann::json::array());
    // Live (shown) copies of a template in the world pool.
    int Live(const eng::PrefabRef& tpl) const;
    // An animator on a new object with states of the given lengths (looping or not), the first being the entry;
    // the int "StateI" picks a state by its index.
    eng::Animator* MakeAnimator(const std::string& name, const nlohmann::json& states,
                                eng::Transform* parent = nullptr);
    // A static box of scenery whose top is at y = top.
    void Ground(float top);

    TestWorld w;
    Data* data = nullptr;
    Pool* pool = nullptr;
};
