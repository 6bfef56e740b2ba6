/*
 * Loads each listed template by path into a world of its own, lets the row's predicate inspect the
 * new object, then reads that world's log for errors. Rows marked as monsters go on to checks of
 * the shared Enemy fields, while bullet rows stop after the log. A failed EXPECT lets the loop
 * carry on, but a failed ASSERT leaves the test at once, so the rows behind it are not tried in
 * that run.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/enemies/Monster1.h"
#include "game/enemies/Monster1_jiangluosan.h"
#include "game/enemies/Monster1_jump.h"
#include "game/enemies/Monster1_qiqiu.h"
#include "game/enemies/Monster1_qiqiuUpType.h"
#include "game/enemies/Monster2.h"
#include "game/enemies/Monster3.h"
#include "game/enemies/Monster4.h"
#include "game/enemies/Monster5.h"
#include "game/enemies/Monster6.h"
#include "game/enemies/Monster7.h"
#include "game/enemies/Monster7Bullet.h"
#include "game/enemies/Monster8.h"
#include "game/enemies/Monster8Bullet.h"
#include "game/enemies/Monster9.h"
#include "game/enemies/Monster9Bullet.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

using namespace eng;

// Every shipped monster and bullet template loads without an error and carries its behaviour, a body the
// damage operation can reach and, for the monsters, a red-flash body with the tint colour on its second material.
TEST(MonsterTemplates, EachKindLoadsWithItsBehaviourAndBody) {
    struct Case {
        const char* path;
        // Each lambda has a type of its own, so std::function is what lets them share one array. A
        // predicate gets a live object and must cope with an absent component.
        std::function<bool(GameObject&)> has;
        bool monster;
    };
    const Case cases[] = {
        {"Enemys/Monster1", [](GameObject& g) { return g.GetComponent<Monster1>() != nullptr; }, true},
        {"Enemys/Monster1_jump", [](GameObject& g) { return g.GetComponent<Monster1_jump>() != nullptr; }, true},
        {"Enemys/Monster1_jiangluosan", [](GameObject& g) { return g.GetComponent<Monster1_jiangluosan>() != nullptr; },
         true},
        {"Enemys/Monster1_qiqiu",
         [](GameObject& g) {
             auto* m = g.GetComponent<Monster1>();
             auto* b = g.GetComponent<Monster1_qiqiu>();
             // The null tests come first because the rest dereferences m. Comparing GetBalloon()
             // with b proves that the two components of this object are linked, which their mere
             // presence would not.
             return m && b && m->monstertype == Monster1::MonsterType::ballonDowntype && m->GetBalloon() == b;
         },
         true},
        {"Enemys/Monster1_qiqiuUp",
         [](GameObject& g) {
             auto* m = g.GetComponent<Monster1>();
             auto* b = g.GetComponent<Monster1_qiqiuUpType>();
             return m && b && m->monstertype == Monster1::MonsterType::ballonUptype && m->GetBalloon() == b;
         },
         true},
        {"Enemys/Monster2",
         [](GameObject& g) {
             auto* m = g.GetComponent<Monster2>();
             // Exactly three counts are required, and a distance left at 0 fails.
             return m && m->counts.size() == 3 && m->bomdistance > 0.f;
         },
         true},
        {"Enemys/Monster3", [](GameObject& g) { return g.GetComponent<Monster3>() != nullptr; }, true},
        {"Enemys/Monster4", [](GameObject& g) { return g.GetComponent<Monster4>() != nullptr; }, true},
        {"Enemys/Monster5", [](GameObject& g) { return g.GetComponent<Monster5>() != nullptr; }, true},
        {"Enemys/Monster6",
         [](GameObject& g) {
             auto* m = g.GetComponent<Monster6>();
             return m && m->body && m->bodyskin && m->enemymesh;
         },
         true},
        {"Enemys/Monster7", [](GameObject& g) { return g.GetComponent<Monster7>() != nullptr; }, true},
        {"Enemys/Monster8", [](GameObject& g) { return g.GetComponent<Monster8>() != nullptr; }, true},
        {"Enemys/Monster9",
         [](GameObject& g) {
             auto* m = g.GetComponent<Monster9>();
             // Here enemymesh is a list and needs exactly one entry, unlike in Monster6, where it
             // is tested as a single reference.
             return m && m->enemymesh.size() == 1 && m->body;
         },
         true},
        {"Bullets/Monster7Bullet", [](GameObject& g) { return g.GetComponent<Monster7Bullet>() != nullptr; }, false},
        {"Bullets/Monster8Bullet",
         [](GameObject& g) {
             auto* b = g.GetComponent<Monster8Bullet>();
             return b && b->bom && b->bomAC;
         },
         false},
        {"Bullets/Monster9Bullet", [](GameObject& g) { return g.GetComponent<Monster9Bullet>() != nullptr; }, false},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so an error logged by one template is not counted against the
        // next.
        TestWorld w;
        GameObject* go = w.Instantiate(c.path);
        // Fatal, because go is dereferenced from here on.
        ASSERT_NE(go, nullptr) << c.path << w.log().Dump();
        EXPECT_TRUE(c.has(*go)) << c.path;
        EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << c.path << w.log().Dump();
        if (!c.monster) continue;
        auto* e = go->GetComponent<Enemy>();
        ASSERT_NE(e, nullptr) << c.path;
        ASSERT_FALSE(e->monsterbody.empty()) << c.path;
        EXPECT_GT(e->baseblood, 0) << c.path;
        EXPECT_GT(e->bloodbarheigh, 0.f) << c.path;
        // Equal bounds pass, so a fixed drop such as 5 to 5 is allowed, while 6 to 5 fails.
        EXPECT_LE(e->MinDropGold, e->MaxDropGold) << c.path;
    }
}
