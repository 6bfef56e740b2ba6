/*
 * Describes the spawn rooms and the land monsters they go with to the engine's type tables.
 * RegisterRooms enters the room enum and the nested wave records, and RegisterMonsters enters the
 * enemies with LandEnemy as their base. RegisterSpawnerTypes is the single entry point and runs
 * both, rooms first.
 */
#include "game/enemies/SpawnerTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/EnemyClass.h"
#include "game/enemies/EnemyCreat.h"
#include "game/enemies/EnemyInitial.h"
#include "game/enemies/LandEnemy.h"
#include "game/enemies/MonsterFlag.h"
#include "game/enemies/MonsterSnowBall.h"
#include "game/enemies/MonsterSnowBallEvent.h"
#include "game/enemies/SnowBall.h"

using namespace eng;

namespace {

// Works from the inside out: the entry records come first, then the wave, then the room that holds
// the waves.
void RegisterRooms() {
    // Hand-written numbers that have to stay in step with EnemyCreatType.
    EnumTable<EnemyCreatType>::Set({{"Lock", 0}, {"Freedom", 1}});
    TypeRegistry::Register<EnemyClass>("EnemyClass", [](TypeBuilder<EnemyClass>& t) {
        t.field("Obj", &EnemyClass::Obj)
            .field("isSpecialEnemy", &EnemyClass::isSpecialEnemy)
            .field("isDeadCreat", &EnemyClass::isDeadCreat)
            .field("NextTime", &EnemyClass::NextTime)
            .field("CreatPositionOfView", &EnemyClass::CreatPositionOfView)
            .field("IsLeft", &EnemyClass::IsLeft);
    });
    // Its keys differ from those of EnemyClass for similar settings: "enemyObj" and "beDeadCreat"
    // here, "Obj" and "isDeadCreat" there. Data written for one record does not fit the other.
    TypeRegistry::Register<EnemyInitial>("EnemyInitial", [](TypeBuilder<EnemyInitial>& t) {
        t.field("enemyObj", &EnemyInitial::enemyObj)
            .field("NextTime", &EnemyInitial::NextTime)
            .field("beDeadCreat", &EnemyInitial::beDeadCreat)
            .field("CreatPositionOfViewX", &EnemyInitial::CreatPositionOfViewX)
            .field("CreatPositionOfViewY", &EnemyInitial::CreatPositionOfViewY)
            .field("movePaths", &EnemyInitial::movePaths);
    });
    // The registered name carries the outer class and a dot, because BossClass is nested in
    // EnemyCreat; Wave below follows the same pattern.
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

// Each LandEnemy subclass lists only what it adds; base<LandEnemy>() links it to the inherited
// part.
void RegisterMonsters() {
    TypeRegistry::Register<MonsterFlag>("MonsterFlag", [](TypeBuilder<MonsterFlag>& t) {
        t.base<LandEnemy>()
            .field("isMainFlgMonster", &MonsterFlag::isMainFlgMonster)
            .field("haichongsing", &MonsterFlag::haichongsing)
            .field("walkaudio", &MonsterFlag::walkaudio);
    });
    // Besides its fields it exposes playShake as a method, so that it can be found by the text
    // "playShake". Renaming the C++ function alone does not change that key.
    TypeRegistry::Register<MonsterSnowBall>("MonsterSnowBall", [](TypeBuilder<MonsterSnowBall>& t) {
        t.base<LandEnemy>()
            .field("baseDamage", &MonsterSnowBall::baseDamage)
            .field("addDamage", &MonsterSnowBall::addDamage)
            .field("moveAudio", &MonsterSnowBall::moveAudio)
            .field("shakeCamera", &MonsterSnowBall::shakeCamera)
            .method("playShake", &MonsterSnowBall::playShake);
    });
    // Has a method entry but no fields and no base link. It shares the key "playShake" with
    // MonsterSnowBall, each type binding its own function.
    TypeRegistry::Register<MonsterSnowBallEvent>("MonsterSnowBallEvent", [](TypeBuilder<MonsterSnowBallEvent>& t) {
        t.method("playShake", &MonsterSnowBallEvent::playShake);
    });
    // SnowBall declares no data of its own, so the base link is its whole description.
    TypeRegistry::Register<SnowBall>("SnowBall", [](TypeBuilder<SnowBall>& t) { t.base<LandEnemy>(); });
}

} // namespace

void RegisterSpawnerTypes() {
    RegisterRooms();
    RegisterMonsters();
}
