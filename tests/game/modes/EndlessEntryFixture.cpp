#include "tests/game/modes/EndlessEntryFixture.h"

#include "engine/core/GameObject.h"
#include "game/level/BtnEndless.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"

using namespace eng;

void EndlessEntryFixture::SetUp() {
    BootToThePool(0);
    if (HasFatalFailure()) return;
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
