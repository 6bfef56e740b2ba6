/*
 * Boots the game inside the test's own world, takes it from the title screen into a level, and
 * gives tests helpers to find HUD objects, place targets and quiet the companion plane. Enter
 * calls BootToThePool, which fills in `data`; the helpers that use `data` or the level's objects
 * need that to have run first. StartPlay comes after Enter and waits until play has begun.
 */
#include "tests/game/player/LevelFixture.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiPointer.h"
#include "game/core/Pool.h"
#include "game/enemies/Enemy.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelTeach.h"
#include "game/level/StoryDialogMgr.h"
#include "game/player/FollowC.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

#include <algorithm>

using namespace eng;

LevelFixture::LevelFixture() = default;

void LevelFixture::BootToThePool(int role) {
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
    data = Data::self;
    ASSERT_NE(data, nullptr);
    // Leaving the title screen for a level: the menu and its pop-ups go.
    UiMgr::self->HideMenuPanels(true);
    // The story has been seen: these levels are played for their flow, not for their dialogues.
    std::fill(StoryDialogMgr::beShowDialogFlag.begin(), StoryDialogMgr::beShowDialogFlag.end(), 1);
    // The tutorial overlay's content is not shipped yet: a bare overlay stands in, hidden.
    if (!PanelTeach::self) {
        // Parented under the UI canvas and switched off, and made only when no overlay exists yet,
        // so a second one is never added.
        GameObject* teach = w.Create("PanelTeach", &UiMgr::self->uiCanvas->transform());
        teach->AddComponent<PanelTeach>();
        teach->SetActive(false);
    }
    ASSERT_TRUE(w.LoadScene("Data"));
    GameObject* pool = GameObject::Find("ObjectPool");
    ASSERT_NE(pool, nullptr);
    data->objectPool = pool->GetComponent<Pool>();
    data->curPlayerI = role;
    // A record at level 0 or below is raised to 1; a higher saved level is kept.
    if (data->_savePlayers[role].level <= 0) data->_savePlayers[role].level = 1;
}

void LevelFixture::Enter(int role, int chapter, const std::string& scene) {
    BootToThePool(role);
    // A failed ASSERT leaves only the function it stands in, so without this check a failed boot
    // would carry on here with `data` possibly null.
    if (::testing::Test::HasFatalFailure()) return;
    data->selectChapterI = chapter;
    if (beforeLevel) beforeLevel();
    ASSERT_TRUE(w.LoadScene(scene));
    ASSERT_NE(tank(), nullptr) << w.log().Dump();
    ASSERT_TRUE(GamePanel::bePanelActive()) << w.log().Dump();
}

void LevelFixture::StartPlay() {
    ASSERT_TRUE(w.RunUntil([] { return ChapterMgr::self && ChapterMgr::self->GameStart; }, 900)) << w.log().Dump();
    // The early chapters offer a tank to try as play starts; these levels are played on with the tank they began with.
    if (PanelTryUseRole::bePanelActive()) PanelTryUseRole::self->BtnBack();
    w.Step();
}

std::string LevelFixture::Hud(const std::string& child) const {
    std::string path;
    // Climbs from the HUD to the root, putting each parent's name in front: a HUD "B" under "A"
    // gives "A/B", then "A/B/child".
    for (const Transform* t = &hud()->transform(); t; t = t->parent())
        path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path + "/" + child;
}

Vector2 LevelFixture::HudPoint(const std::string& child) const {
    auto p = UiPointer::ScreenCenterOf(Hud(child));
    EXPECT_TRUE(p.has_value()) << Hud(child);
    // ASSERT needs a void function, so a missing object is recorded as a failure and the caller
    // still gets (0, 0).
    return p ? *p : Vector2(0.f, 0.f);
}

Enemy* LevelFixture::AddTarget(const std::string& name, float z, int hp) {
    GameObject* go = w.Create(name);
    go->SetLayer(LayerMask::NameToLayer("Enemy"));
    go->transform().SetPosition(Vector3(0.f, 0.f, z));
    auto* box = go->AddComponent<BoxCollider>();
    // Two units high and centred at 1, the box spans y 0 to 2 above the object's position,
    // matching the height set below; 0.75 is half its width.
    box->size = Vector3(1.5f, 2.f, 1.5f);
    box->center = Vector3(0.f, 1.f, 0.f);
    auto* e = go->AddComponent<Enemy>();
    e->curHp = e->maxHp = hp;
    e->MyTFHeigh = 2.f;
    e->myTFWidth = 0.75f;
    GameObject* aim = w.Create("Aim", &go->transform());
    aim->transform().SetLocalPosition(Vector3(0.f, 1.f, 0.f));
    e->shoottarpos = &aim->transform();
    e->Update();
    return e;
}

void LevelFixture::StartPlayWithoutTargets(int role) {
    Enter(role);
    StartPlay();
    for (const char* n : {"Target0", "Target1", "Target2"})
        eng::GameObject::Find(n)->SetActive(false);
    data->curGroundEnemyBionts.clear();
    HoldPlane();
}

void LevelFixture::HoldPlane() {
    FollowC* plane = FollowC::self;
    if (!plane) return;
    // The wait comes first because standby stops the plane's own logic, which would otherwise hold
    // it short of its place.
    ASSERT_TRUE(w.RunUntil([&] { return plane->isenteralready; }, 600));
    plane->setisstandby(true);
}

void LevelFixture::ListOnce(Enemy* e) {
    auto& list = data->curGroundEnemyBionts;
    for (const auto& b : list)
        if (b.get() == e) return;
    list.emplace_back(e);
}

void LevelFixture::RemoveLevelPlane() {
    if (FollowC* plane = FollowC::self) {
        // Cleared before the destruction, so nothing can reach the dying plane through `self`.
        FollowC::self = nullptr;
        Object::DestroyImmediate(&plane->gameObject());
    }
}
