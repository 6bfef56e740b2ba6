/*
 * Boot brings the game to its main menu, closes the menu's panels, creates the objects a chapter
 * needs and fills the shared Data with a starting loadout. Play relies on that: it writes to data,
 * opens the chapter's goal panel and then steps the world frame by frame, with the player acting
 * before each step. A failed assertion in Boot returns early and leaves the rest of the setup
 * undone.
 */
#include "tests/game/level/ChapterPlayFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ItemManager.h"
#include "game/core/Pool.h"
#include "game/core/TimeScale.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/level/PanelLevelGoal.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

using namespace eng;

ChapterPlayFixture::~ChapterPlayFixture() {
    // The pause count is static and outlives the world, so a test ending while paused would hand
    // its pause to the next one.
    TimeScale::pauseNum = 0;
}

void ChapterPlayFixture::Boot() {
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
    data = Data::self;
    ASSERT_NE(data, nullptr);
    // Leaving the title screen for the chapter hub: the menu and its pop-ups go.
    std::vector<Transform*> panels = UiMgr::self->uiCanvas->transform().children();
    for (Transform* t : panels) {
        const std::string& n = t->gameObject().name();
        // rfind from position 0 matches only a prefix, so "PanelLoading" and "PanelShowTips" stay
        // active with whatever follows those words in the name.
        if (n.rfind("Panel", 0) == 0 && n.rfind("PanelLoading", 0) != 0 && n.rfind("PanelShowTips", 0) != 0)
            t->gameObject().SetActive(false);
    }
    if (!ItemManager::GetInstance) {
        GameObject* items = w.Create("ItemManager");
        items->AddComponent<ItemManager>();
        Object::DontDestroyOnLoad(items);
    }
    GameObject* energy = w.Create("EnargyMgr");
    energy->AddComponent<EnargyMgr>()->curEnargy = 5;
    Object::DontDestroyOnLoad(energy);
    w.Create("PanelSelectChapter", &UiMgr::self->uiCanvas->transform())->AddComponent<PanelSelectChapter>();
    ASSERT_TRUE(w.LoadScene("Data"));
    data->objectPool = GameObject::Find("ObjectPool")->GetComponent<Pool>();
    data->curPlayerI = 0;
    data->curFollowCI = 0;
    data->_savePlayers[0].level = 1;
    data->_saveFollowC[0].level = 1;
    w.Step();
}

bool ChapterPlayFixture::Play(int chapter, ScriptedPlayer& player, float seconds,
                              const std::function<void()>& everyFrame) {
    data->selectChapterI = chapter;
    PanelLevelGoal::OpenPanel(chapter);
    w.Step();
    // Sixty frames make a second: the default 600 seconds allow 36000 steps.
    const int frames = static_cast<int>(seconds * 60.f);
    int frame = 0;
    for (; frame < frames && !player.over(); ++frame) {
        if (everyFrame) everyFrame();
        player.Tick();
        w.Step();
    }
    player.Release();
    played = static_cast<float>(frame) / 60.f;
    return player.over();
}
