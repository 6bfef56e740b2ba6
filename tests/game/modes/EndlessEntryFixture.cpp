#include "tests/game/modes/EndlessEntryFixture.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/level/BtnEndless.h"
#include "game/level/PanelTeach.h"
#include "game/level/StoryDialogMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

#include <algorithm>

using namespace eng;

void EndlessEntryFixture::SetUp() {
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
    data = Data::self;
    UiMgr::self->HideMenuPanels(true);
    std::fill(StoryDialogMgr::beShowDialogFlag.begin(), StoryDialogMgr::beShowDialogFlag.end(), 1);
    if (!PanelTeach::self) {
        GameObject* teach = w.Create("PanelTeach", &UiMgr::self->uiCanvas->transform());
        teach->AddComponent<PanelTeach>();
        teach->SetActive(false);
    }
    ASSERT_TRUE(w.LoadScene("Data"));
    data->objectPool = GameObject::Find("ObjectPool")->GetComponent<Pool>();
    if (data->_savePlayers[0].level <= 0) data->_savePlayers[0].level = 1;
    data->curPlayerI = 0;
    GameObject* btn = w.Create("BtnEndless");
    btn->AddComponent<BtnEndless>()->btnWujin();
    // The entry lays the road once the scene is in, behind the loading panel.
    ASSERT_TRUE(w.RunUntil(
        [&] {
            mgr = Player::self && GamePanel::bePanelActive() ? EndLessModeMgr::Instance() : nullptr;
            return mgr && !mgr->loadedRoadList.empty();
        },
        900))
        << w.log().Dump();
}
