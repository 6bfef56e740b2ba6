/*
 * These tests load the role, weapon and skill tables through ReadXml and check the static lists
 * that it fills. The shipped files are tested as they are; for the other cases BrokenTables copies
 * them to a temporary folder, changes one, and gives the world that folder as its assets. Loading
 * runs in a fixed order, one role, five weapons, then three skills, and ends at the first bad
 * file. Since the lists are static they outlive each world, so tests that count records clear them
 * first.
 */
#include "engine/core/GameObject.h"
#include "game/core/ReadXml.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace eng;
namespace fs = std::filesystem;

namespace {

void ClearTables() {
    ReadXml::All_Player_Datas.clear();
    ReadXml::All_Weapon_Datas.clear();
    ReadXml::All_PlayerSkill_Datas.clear();
}

// A copy of the shipped tables, with one file replaced or removed.
class BrokenTables {
public:
    BrokenTables(const std::string& file, const std::string* text) {
        // The parent folder must exist first, because the recursive copy creates only the last
        // folder of its target path.
        fs::create_directories(dir_.path() / "Resources");
        fs::copy(fs::path(TANKGAME_ASSETS_DIR) / "Resources" / "AllDatas", dir_.path() / "Resources" / "AllDatas",
                 fs::copy_options::recursive);
        const fs::path target = dir_.path() / "Resources" / "AllDatas" / file;
        // A null text means that the file is deleted, which differs from an empty text: that would
        // leave an empty file behind.
        if (text)
            std::ofstream(target, std::ios::trunc) << *text;
        else
            fs::remove(target);
    }
    // The options only name the folder, which belongs to this object, so it must be declared
    // before the world that uses it and thus outlive it.
    TestWorldOptions options() const {
        TestWorldOptions o;
        o.assetsDir = dir_.path();
        return o;
    }

private:
    TempDir dir_;
};

} // namespace

TEST(TablesTest, TheShippedTablesFillEveryRecord) {
    ClearTables();
    TestWorld w;
    // Adding the component is enough to load the tables; no step of the world is needed.
    ReadXml* r = w.Create("ReadXml")->AddComponent<ReadXml>();
    EXPECT_EQ(ReadXml::self, r);
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << w.log().Dump();
    ASSERT_EQ(ReadXml::All_Player_Datas.size(), 1u);
    ASSERT_EQ(ReadXml::All_Weapon_Datas.size(), 5u);
    ASSERT_EQ(ReadXml::All_PlayerSkill_Datas.size(), 3u);

    const PlayerConfigue& role = ReadXml::All_Player_Datas[0];
    EXPECT_GT(role.MaxAngle, 0);
    ASSERT_EQ(role.Hp.size(), 10u);
    ASSERT_EQ(role.Damage.size(), role.Hp.size());
    // Entry 0 is level 1, hence k + 1 in the messages. Each level must be strictly better than the
    // one before.
    for (size_t k = 1; k < role.Hp.size(); ++k) {
        EXPECT_GT(role.Hp[k], role.Hp[k - 1]) << "level " << k + 1;
        EXPECT_GT(role.Damage[k], role.Damage[k - 1]) << "level " << k + 1;
    }
    for (int n = 0; n < 5; ++n) {
        const WeaponConfigue& wpn = ReadXml::All_Weapon_Datas[n];
        // Weapon ids count from 1 while the list counts from 0, so the files must be loaded in the
        // order of their ids.
        EXPECT_EQ(wpn.weaponI, n + 1);
        EXPECT_FALSE(wpn.name.empty());
        EXPECT_EQ(wpn.Damage.size(), 10u);
        ASSERT_EQ(wpn.AttackSpeed.size(), 10u);
        for (float s : wpn.AttackSpeed)
            EXPECT_GT(s, 0.f) << "weapon " << n + 1;
    }
    for (const PlayerSkillConfigue& s : ReadXml::All_PlayerSkill_Datas) {
        EXPECT_GT(s.costAngle, 0);
        EXPECT_LE(s.costAngle, role.MaxAngle);
        EXPECT_GT(s.skillCD, 0.f);
        EXPECT_EQ(s.Damage.size(), 10u);
        EXPECT_EQ(s.StunTm.size(), 10u);
        EXPECT_EQ(s.ShieldTm.size(), 10u);
        EXPECT_EQ(s.ShieldReceiveDamage.size(), 10u);
    }
    // Loading again replaces rather than appends.
    EXPECT_TRUE(ReadXml::loadXML());
    EXPECT_EQ(ReadXml::All_Player_Datas.size(), 1u);
    EXPECT_EQ(ReadXml::All_Weapon_Datas.size(), 5u);
    EXPECT_EQ(ReadXml::All_PlayerSkill_Datas.size(), 3u);
}

TEST(TablesTest, ValuesAreReadInDocumentOrderAndOnlyFromLevelElements) {
    // The root's name is not checked, and the numbers may have spaces around them or a plus sign:
    // " 6 " reads as 6 and "+30" as 30. The note element is skipped, and the levels keep their
    // written order, 100, 300, 200, without sorting.
    const std::string role = R"(<anyName MaxAngle="120" AngleAddWithCombo="-3" MinDistanceOfTank=" 6 ">
        <level Hp="100" Damage="10"/><note Hp="999" Damage="999"/><level Hp="300" Damage="+30"/>
        <level Hp="200" Damage="20"/></anyName>)";
    const std::string skill = R"(<skill costAngle="40" skillCD="7.5" SkillType="2">
        <level Damage="5" StunTm="2" ShieldTm="3" ShieldReceiveDamage="90"/></skill>)";
    {
        // The surrounding block ends this world and its folder before the second pair is made.
        BrokenTables tables("RoleDatas/role_1.xml", &role);
        TestWorld w(tables.options());
        ASSERT_TRUE(ReadXml::loadXML()) << w.log().Dump();
        const PlayerConfigue& r = ReadXml::All_Player_Datas.at(0);
        EXPECT_EQ(r.MaxAngle, 120);
        EXPECT_EQ(r.AngleAddWithCombo, -3);
        EXPECT_EQ(r.MinDistanceOfTank, 6.f);
        EXPECT_EQ(r.Hp, (std::vector<int>{100, 300, 200}));
        EXPECT_EQ(r.Damage, (std::vector<int>{10, 30, 20}));
    }
    BrokenTables tables("SkillDatas/Skill_2.xml", &skill);
    TestWorld w(tables.options());
    ASSERT_TRUE(ReadXml::loadXML()) << w.log().Dump();
    // Skill_2 is the second skill file and so has index 1.
    const PlayerSkillConfigue& s = ReadXml::All_PlayerSkill_Datas.at(1);
    EXPECT_EQ(s.costAngle, 40);
    EXPECT_FLOAT_EQ(s.skillCD, 7.5f);
    EXPECT_EQ(s.playerSkillType, 2);
    EXPECT_EQ(s.StunTm, (std::vector<float>{2.f}));
}

TEST(TablesTest, ABadTableIsReportedByNameAndStopsTheLoadingThere) {
    // StunTm has to be a whole number although it is kept as a float, so 1.5 is refused; skillCD,
    // in contrast, accepts 7.5.
    const std::string fractionStun = R"(<skill costAngle="40" skillCD="7" SkillType="2">
        <level Damage="5" StunTm="1.5" ShieldTm="3" ShieldReceiveDamage="90"/></skill>)";
    const std::string noMaxAngle =
        R"(<role AngleAddWithCombo="5" MinDistanceOfTank="4"><level Hp="1" Damage="1"/></role>)";
    const std::string notXml = "<weapon id=\"3\" name=\"x\"><level hurt=\"1\"";
    const std::string badSpeed = R"(<weapon id="4" name="x"><level hurt="1" attack_speed="fast"/></weapon>)";
    const std::string noName = R"(<weapon id="1"><level hurt="1" attack_speed="1"/></weapon>)";
    struct Case {
        std::string file;
        const std::string* text; // null: the file is missing
        std::string names;       // in the error
        // A part of the error text that tells the cause. Levels are counted from 1 there, so the
        // first level element is "level 1".
        std::string why;
        // How many records were loaded before the bad file. With Weapon_3 broken that is 1 role, 2
        // weapons and no skill; with Skill_2 broken it is 1 role, all 5 weapons and 1 skill.
        size_t roles, weapons, skills;
    };
    const Case cases[] = {
        {"WeaponDatas/Weapon_3.xml", nullptr, "AllDatas/WeaponDatas/Weapon_3", "missing", 1, 2, 0},
        {"WeaponDatas/Weapon_3.xml", &notXml, "AllDatas/WeaponDatas/Weapon_3", "not well-formed", 1, 2, 0},
        {"WeaponDatas/Weapon_4.xml", &badSpeed, "AllDatas/WeaponDatas/Weapon_4", "attack_speed of level 1", 1, 3, 0},
        {"WeaponDatas/Weapon_1.xml", &noName, "AllDatas/WeaponDatas/Weapon_1", "name", 1, 0, 0},
        {"SkillDatas/Skill_2.xml", &fractionStun, "AllDatas/SkillDatas/Skill_2", "StunTm of level 1", 1, 5, 1},
        {"RoleDatas/role_1.xml", &noMaxAngle, "AllDatas/RoleDatas/role_1", "MaxAngle", 0, 0, 0},
    };
    for (const Case& c : cases) {
        ClearTables();
        BrokenTables tables(c.file, c.text);
        TestWorld w(tables.options());
        w.Create("ReadXml")->AddComponent<ReadXml>();
        // Exactly one error also proves that loading ended there, with no further complaints from
        // later files.
        ASSERT_EQ(w.log().Count(LogLevel::Error, c.names), 1) << c.file << "\n" << w.log().Dump();
        EXPECT_EQ(w.log().Count(LogLevel::Error, c.why), 1) << c.file << "\n" << w.log().Dump();
        EXPECT_EQ(ReadXml::All_Player_Datas.size(), c.roles) << c.file;
        EXPECT_EQ(ReadXml::All_Weapon_Datas.size(), c.weapons) << c.file;
        EXPECT_EQ(ReadXml::All_PlayerSkill_Datas.size(), c.skills) << c.file;
        // What did not load reads as the defaults.
        EXPECT_EQ(ReadXml::GetPlayerConfigue().MaxAngle, c.roles ? ReadXml::All_Player_Datas[0].MaxAngle : 100);
        // The getters return a default record when the entry was not loaded. Only the Skill_2 case
        // has all five weapons, so only there does this one have damage values.
        EXPECT_TRUE(ReadXml::GetWeaponConfigue(4).Damage.empty() == (c.weapons < 5)) << c.file;
        EXPECT_TRUE(ReadXml::GetPlayerSkillConfigue(2).Damage.empty()) << c.file;
    }
    ClearTables();
}
