#include "game/enemies/SpawnerTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/EnemyClass.h"
#include "game/enemies/EnemyCreat.h"
#include "game/enemies/EnemyInitial.h"

using namespace eng;

namespace {

void RegisterRooms() {
    EnumTable<EnemyCreatType>::Set({{"Lock", 0}, {"Freedom", 1}});
    TypeRegistry::Register<EnemyClass>("EnemyClass", [](TypeBuilder<EnemyClass>& t) {
        t.field("Obj", &EnemyClass::Obj)
            .field("isSpecialEnemy", &EnemyClass::isSpecialEnemy)
            .field("isDeadCreat", &EnemyClass::isDeadCreat)
            .field("NextTime", &EnemyClass::NextTime)
            .field("CreatPositionOfView", &EnemyClass::CreatPositionOfView)
            .field("IsLeft", &EnemyClass::IsLeft);
    });
    TypeRegistry::Register<EnemyInitial>("EnemyInitial", [](TypeBuilder<EnemyInitial>& t) {
        t.field("enemyObj", &EnemyInitial::enemyObj)
            .field("NextTime", &EnemyInitial::NextTime)
            .field("beDeadCreat", &EnemyInitial::beDeadCreat)
            .field("CreatPositionOfViewX", &EnemyInitial::CreatPositionOfViewX)
            .field("CreatPositionOfViewY", &EnemyInitial::CreatPositionOfViewY);
    });
    TypeRegistry::Register<EnemyCreat::BossClass>("EnemyCreat.BossClass", [](TypeBuilder<EnemyCreat::BossClass>& t) {
        t.field("Obj", &EnemyCreat::BossClass::Obj)
            .field("enemyCreatPosition", &EnemyCreat::BossClass::enemyCreatPosition);
    });
    TypeRegistry::Register<EnemyCreat::Wave>("EnemyCreat.Wave", [](TypeBuilder<EnemyCreat::Wave>& t) {
        t.field("Enemys", &EnemyCreat::Wave::Enemys).field("BossEnemys", &EnemyCreat::Wave::BossEnemys);
    });
    TypeRegistry::Register<EnemyCreat>("EnemyCreat", [](TypeBuilder<EnemyCreat>& t) {
        t.field("DoorTFs", &EnemyCreat::DoorTFs)
            .field("enemyCreateType", &EnemyCreat::enemyCreateType)
            .field("enemyCreatHigh", &EnemyCreat::enemyCreatHigh)
            .field("FirstEnemyCreatTm", &EnemyCreat::FirstEnemyCreatTm)
            .field("EnemyWaves", &EnemyCreat::EnemyWaves)
            .field("isEndAttackRoom", &EnemyCreat::isEndAttackRoom);
    });
}

} // namespace

void RegisterSpawnerTypes() {
    RegisterRooms();
}
