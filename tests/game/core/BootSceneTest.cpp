#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonObj.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/ItemManager.h"
#include "game/core/ReadXml.h"
#include "game/core/SoundEffectMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Every picture the lookup tables name is a shipped sprite, and the tables cover every kind and role they are
// indexed by.
TEST(BootSceneTest, EveryPictureOfTheLookupTablesLoadsASprite) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Boot"));
    w.Step(2);
    const Constant* c = Constant::self;
    ASSERT_NE(c, nullptr);
    std::vector<std::string> icons;
    for (const auto& icon : c->gameObjIconList)
        icons.push_back(icon.iconSprite);
    struct Table {
        const char* name;
        std::vector<std::string> pictures;
        size_t rows;
    };
    const std::vector<Table> tables = {
        {"gameObjIconList", icons, static_cast<size_t>(Constant::T_IitemType::抽奖券_大抽奖) + 1},
        {"tankNamesImg", c->tankNamesImg, Data::MaxPlayer},
        {"planeNamesImg", c->planeNamesImg, Data::MaxFollowC},
        {"starLvImg", c->starLvImg, 6},
        {"tankDebrisImg", c->tankDebrisImg, Data::MaxPlayer},
        {"planeDebrisImg", c->planeDebrisImg, Data::MaxFollowC},
        {"propCardImg", c->propCardImg, 5},
    };
    for (const Table& t : tables) {
        EXPECT_EQ(t.pictures.size(), t.rows) << t.name;
        for (const std::string& path : t.pictures)
            EXPECT_NE(eng::Resources::Load<eng::Sprite>(path), nullptr) << t.name << ": " << path;
    }
    for (int kind = 0; kind <= static_cast<int>(Constant::T_IitemType::抽奖券_大抽奖); ++kind)
        EXPECT_FALSE(c->GetItemIcon(kind).empty()) << "kind " << kind;
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << w.log().Dump();
}
