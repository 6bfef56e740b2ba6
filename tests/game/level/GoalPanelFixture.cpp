/*
 * Boots the game to its main menu and turns that into a known starting point for the goal panel
 * tests. Boot must run first in a test: it sets data, energy and hub, which are null until then,
 * and adds the teach panel and item manager if they are absent. The other methods tap objects by
 * path, set or read card counts, and count repair prompts from the recorded panel events.
 */
#include "tests/game/level/GoalPanelFixture.h"

#include "game/core/ItemManager.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelGameRepair.h"
#include "game/garage/PanelHeartTips.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelTeach.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"
#include "tests/support/UiDriver.h"

using namespace eng;

GoalPanelFixture::GoalPanelFixture() {
    // A static counter, so openings from an earlier test would otherwise be counted in this one.
    PanelHeartTips::openCalls = 0;
}

// Counts show events and not panels, so the same prompt shown for the tank and then for the plane
// gives 2.
int GoalPanelFixture::Repairs() const {
    return panels.Count("panel-show", PanelGameRepair::panelName);
}

GoalPanelFixture::~GoalPanelFixture() {
    TimeScale::pauseNum = 0;
}

void GoalPanelFixture::Boot() {
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
    data = Data::self;
    ASSERT_NE(data, nullptr);
    UiMgr::self->HideMenuPanels(true);
    if (!PanelTeach::self) {
        GameObject* teach = w.Create("PanelTeach", &UiMgr::self->uiCanvas->transform());
        teach->AddComponent<PanelTeach>();
        teach->SetActive(false);
    }
    // The catalogue's object goes with the boot scene; the garage keeps one of its own.
    if (!ItemManager::GetInstance) {
        GameObject* items = w.Create("ItemManager");
        items->AddComponent<ItemManager>();
        // Kept into the level the start enters, as the energy counter below, so what it spent can be counted.
        Object::DontDestroyOnLoad(items);
    }
    // The boot scene's energy counter, which lives across scene loads.
    energy = EnargyMgr::self;
    ASSERT_NE(energy, nullptr);
    // Tests count down from this 5: one start leaves 4.
    energy->curEnargy = 5;
    hub = w.Create("PanelSelectChapter", &UiMgr::self->uiCanvas->transform())->AddComponent<PanelSelectChapter>();
    ASSERT_NE(ChapterMgr::self, nullptr);
    // Nine default entries, valid indexes 0 to 8, replace whatever boot loaded; tests change
    // single entries afterwards.
    ChapterMgr::self->chaptersCtrl.assign(9, ChapterMgr::ChapterContrl{});
    data->curPlayerI = 0;
    data->curFollowCI = 0;
    // The first tank and plane start unbroken, so a start is stopped for repair only where a test
    // sets Hp to 0.
    for (auto* rec : {&data->_savePlayers[0], &data->_saveFollowC[0]}) {
        rec->level = 1;
        rec->Hp = rec->MaxHp = 100;
    }
    w.Step();
}

std::string GoalPanelFixture::PathOf(const Transform* t) {
    std::string path;
    for (; t; t = t->parent())
        path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path;
}

void GoalPanelFixture::Tap(const GameObject* go) {
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(UiDriver::ClickPath(w, PathOf(go))) << PathOf(go);
    w.RunFor(0.6f);
}

void GoalPanelFixture::HoldItem(int id, int count) {
    Item* item = ItemManager::GetInstance ? ItemManager::GetInstance->GetItem(id) : nullptr;
    ASSERT_NE(item, nullptr) << id;
    // Sets the count and does not add to it.
    item->Count = count;
}

int GoalPanelFixture::Held(int id) const {
    Item* item = ItemManager::GetInstance ? ItemManager::GetInstance->GetItem(id) : nullptr;
    // -1 tells an item that cannot be found from one of which none are held.
    return item ? item->Count : -1;
}
