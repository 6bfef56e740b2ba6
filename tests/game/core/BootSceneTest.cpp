#include "engine/core/Log.h"
#include "game/core/CommonObj.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/ItemManager.h"
#include "game/core/ReadXml.h"
#include "game/core/SoundEffectMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

// The shipped boot scene wakes every manager of the game state cleanly and they stay across loads.
TEST(BootSceneTest, ManagersWakeWithoutErrorsAndStayAcrossLoads) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Boot"));
    w.Step(2);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << w.log().Dump();
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), 0) << w.log().Dump();
    ASSERT_NE(Data::self, nullptr);
    ASSERT_NE(InitSet::self, nullptr);
    ASSERT_NE(CommonObj::self, nullptr);
    ASSERT_NE(Constant::self, nullptr);
    ASSERT_NE(SoundEffectMgr::self, nullptr);
    ASSERT_NE(ItemManager::GetInstance, nullptr);
    // The editor values: every tank and plane has its base numbers, the catalogue and tables are read.
    EXPECT_EQ(Data::self->PlayerPropertys.size(), static_cast<size_t>(Data::MaxPlayer));
    EXPECT_EQ(Data::self->FollowCPropertys.size(), static_cast<size_t>(Data::MaxFollowC));
    EXPECT_NE(ItemManager::GetInstance->GetItem(100), nullptr);
    EXPECT_FALSE(ReadXml::All_Player_Datas.empty());

    ASSERT_TRUE(w.LoadScene("Boot"));
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << w.log().Dump();
    EXPECT_NE(Data::self, nullptr);
    EXPECT_NE(CommonObj::self, nullptr);
}
