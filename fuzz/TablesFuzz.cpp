// The game's XML tables: the first byte picks a table of a copy of the shipped ones, the rest replaces it; then
// the readers (roles, weapons and skills; items; analytics names) load them all and are asked for every record.
#include "engine/core/GameObject.h"
#include "fuzz/FuzzInput.h"
#include "game/core/ItemManager.h"
#include "game/core/ReadXml.h"
#include "game/services/LogmentMgr.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
constexpr std::array<const char*, 12> kTables = {
    "RoleDatas/role_1.xml",
    "WeaponDatas/Weapon_1.xml",
    "WeaponDatas/Weapon_2.xml",
    "WeaponDatas/Weapon_3.xml",
    "WeaponDatas/Weapon_4.xml",
    "WeaponDatas/Weapon_5.xml",
    "SkillDatas/Skill_1.xml",
    "SkillDatas/Skill_2.xml",
    "SkillDatas/Skill_3.xml",
    "Items.xml",
    "Items_ZID.xml",
    "FormId.xml",
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempDir assets;
    const fs::path tables = assets.path() / "Resources" / "AllDatas";
    const fs::path shipped = fs::path(TANKGAME_ASSETS_DIR) / "Resources" / "AllDatas";
    fs::remove_all(tables);
    fs::create_directories(tables.parent_path());
    fs::copy(shipped, tables, fs::copy_options::recursive);
    const FuzzInput input(data, size);
    std::ofstream(tables / kTables[input.selector() % kTables.size()], std::ios::binary | std::ios::trunc)
        << input.rest();

    TestWorldOptions options;
    options.assetsDir = assets.path();
    TestWorld world(options);
    eng::GameObject* go = world.Create("Tables");
    go->AddComponent<ReadXml>();
    go->AddComponent<ItemManager>();
    go->AddComponent<LogmentMgr>();
    world.Step(2);

    for (int i = -1; i <= 6; ++i) {
        (void)ReadXml::GetWeaponConfigue(i);
        (void)ReadXml::GetPlayerSkillConfigue(i);
    }
    (void)ReadXml::GetPlayerConfigue(0);
    for (int id = -1; id < 200; ++id) {
        (void)LogmentMgr::GetLogmentItemName(id);
        (void)LogmentMgr::GetLogmentItemRole(id);
        (void)ItemManager::GetInstance->GetItem(id);
    }
    return 0;
}
