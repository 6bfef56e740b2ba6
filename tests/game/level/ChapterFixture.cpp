#include "tests/game/level/ChapterFixture.h"

#include "game/garage/PanelTryUseRole.h"

#include "engine/core/GameObject.h"
#include "game/core/GamePlayers.h"
#include "game/core/Pool.h"
#include "game/level/PanelTeach.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

using namespace eng;

void ChapterFixture::Boot() {
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
    data = Data::self;
    // Leaving the title screen for the chapter map: the menu and its pop-ups go.
    UiMgr::self->HideMenuPanels();
    if (!PanelTeach::self) {
        GameObject* teach = w.Create("PanelTeach", &UiMgr::self->uiCanvas->transform());
        teach->AddComponent<PanelTeach>();
        teach->SetActive(false);
    }
    ASSERT_TRUE(w.LoadScene("Data"));
    data->objectPool = GameObject::Find("ObjectPool")->GetComponent<Pool>();
    data->_savePlayers[0].level = 1;
}

ChapterMgr::ChapterContrl& ChapterFixture::UseTestLevel(int chapter, ChapterTargetType type) {
    ChapterMgr::ChapterContrl& row = mgr()->chaptersCtrl.at(static_cast<size_t>(chapter));
    row.chapterName = "TestLevel";
    row.chapterType = type;
    return row;
}

void ChapterFixture::Enter(int chapter) {
    data->selectChapterI = chapter;
    data->curGameMode = GameMode::普通模式;
    mgr()->loadGameLevel(chapter);
    ASSERT_TRUE(w.RunUntil([] { return GamePanel::bePanelActive(); }, 900)) << w.log().Dump();
}

void ChapterFixture::StartPlay() {
    ASSERT_TRUE(w.RunUntil([] { return Player::self && Player::self->curStateType == Player::StateEnum::Move; }, 900));
    ASSERT_TRUE(w.RunUntil([this] { return mgr()->GameStart; }, 900)) << w.log().Dump();
    // The early chapters offer a tank to try as play starts; these levels are played on with the tank they began with.
    if (PanelTryUseRole::bePanelActive()) PanelTryUseRole::self->BtnBack();
}
