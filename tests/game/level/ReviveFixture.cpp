/*
 * Stages deaths for the revive tests and works the panel they open. SetUp leaves coins, a finished
 * death tutorial and the current pause count behind, so a test can compare against that starting
 * point. KillTank goes through the game's own damage path, while KillPlane writes the fallen state
 * itself; the UI helpers then address the panel by its full scene path.
 */
#include "tests/game/level/ReviveFixture.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/TimeScale.h"
#include "game/level/TeachMgr.h"
#include "tests/support/UiDriver.h"

using namespace eng;

void ReviveFixture::SetUp() {
    Enter();
    StartPlay();
    TeachMgr::setTeachTimes(TeachEnum::Teach_Dead_UP, TeachMgr::kFinished);
    data->saveCoin = kCoins;
    pausesBefore = TimeScale::pauseNum;
}

void ReviveFixture::KillTank() {
    // An earlier revive's shield would turn the hit away.
    tank()->curShieldBuffTime = 0.f;
    tank()->SetReceiveAttack(tank()->curHp + 1, Vector3::zero());
    ASSERT_TRUE(tank()->isDead);
    ASSERT_TRUE(w.RunUntil([] { return PanelGameRelive::bePanelActive(); }, 120)) << w.log().Dump();
}

FollowC* ReviveFixture::AddPlane() {
    GameObject* go = w.Create("Plane");
    auto* plane = go->AddComponent<FollowC>();
    plane->maxHp = plane->curHp = 300;
    data->curFollowCI = 0;
    Data::SavePlayer& rec = data->_saveFollowC[0];
    // A record below level 1 is raised to 1; a higher saved level stays.
    if (rec.level <= 0) rec.level = 1;
    rec.MaxHp = 300;
    return plane;
}

void ReviveFixture::KillPlane(FollowC* plane) {
    plane->curHp = 0;
    plane->isDead = true;
    data->_saveFollowC[0].Hp = 0;
    PanelGameRelive::OpenPanel();
}

std::string ReviveFixture::Panel(const std::string& child) const {
    std::string path;
    // Walks up to the root, putting each name in front: a panel P under GameUI/UICanvas turns
    // Frame/BtnRepair into GameUI/UICanvas/P/Frame/BtnRepair.
    for (const Transform* t = &panel()->transform(); t; t = t->parent())
        path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path + "/" + child;
}

void ReviveFixture::Tap(const std::string& child) {
    ASSERT_TRUE(UiDriver::ClickPath(w, Panel(child))) << child;
    // Half a second between taps, as a finger would take; a following tap comes as a fresh one.
    w.Step(30);
}

bool ReviveFixture::Shown(const std::string& child) const {
    GameObject* g = GameObject::Find(Panel(child));
    return g && g->activeInHierarchy();
}
