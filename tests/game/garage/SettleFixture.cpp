/*
 * Boots the real game for a test and hands over its live singletons. Boot waits for the title,
 * hides its panels, then adds a tutorial panel or energy manager if none exists. After that, Own
 * writes straight into the shared save data, and Tap clicks through the UI by path.
 */
#include "tests/game/garage/SettleFixture.h"

#include "game/core/TimeScale.h"
#include "game/garage/EnargyMgr.h"
#include "game/level/PanelTeach.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"
#include "tests/support/UiDriver.h"

using namespace eng;

SettleFixture::~SettleFixture() {
    // The count is static and outlives the world, so the next test must start from zero.
    TimeScale::pauseNum = 0;
}

void SettleFixture::Boot() {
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
    energy = EnargyMgr::self;
    if (!energy) {
        energy = w.Create("EnargyMgr")->AddComponent<EnargyMgr>();
        Object::DontDestroyOnLoad(&energy->gameObject());
    }
    w.Step();
}

std::string SettleFixture::PathOf(const Transform* t) {
    std::string path;
    // Walks up to the root, putting each parent's name in front.
    for (; t; t = t->parent())
        path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path;
}

void SettleFixture::Tap(const GameObject* go) {
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(UiDriver::ClickPath(w, PathOf(go))) << PathOf(go);
    w.RunFor(0.6f);
}

void SettleFixture::Own(RoleType type, int i, int level) {
    Data::SavePlayer* rec = data->GetSavePlayer(type, i);
    ASSERT_NE(rec, nullptr);
    rec->level = level;
    // Both values are set, so durability starts full at 100 of 100.
    rec->Hp = rec->MaxHp = 100;
}
