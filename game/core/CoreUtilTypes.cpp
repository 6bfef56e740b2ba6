/*
 * Registers the pool, table, catalogue, sound and actor components with the type registry, plus
 * the two hurt enums that hits carry. Most entries need only a name; Pool.Target is a plain struct
 * and lists its fields in place.
 */
#include "game/core/CoreUtilTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Biont.h"
#include "game/core/Bitch.h"
#include "game/core/DelayRecycleOrDestroy.h"
#include "game/core/ItemManager.h"
#include "game/core/LE.h"
#include "game/core/LightBullet.h"
#include "game/core/LockDoor.h"
#include "game/core/ParticleAutoRecycleOrDestroy.h"
#include "game/core/Pool.h"
#include "game/core/PoolSign.h"
#include "game/core/ReadXml.h"
#include "game/core/ShowMemoryInfo.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/ToolUpdate.h"

using namespace eng;

void RegisterCoreUtilTypes() {
    TypeRegistry::Register<ToolUpdate>("ToolUpdate");
    // Registered under the outer class and a dot, with both of its fields named here; a new member
    // needs its own line.
    TypeRegistry::Register<Pool::Target>("Pool.Target", [](TypeBuilder<Pool::Target>& t) {
        t.field("Obj", &Pool::Target::Obj).field("preSpawnNum", &Pool::Target::preSpawnNum);
    });
    TypeRegistry::Register<Pool>("Pool");
    TypeRegistry::Register<PoolSign>("PoolSign");
    // The registered name leaves out the namespace, so it must stay unique among all registered
    // types.
    TypeRegistry::Register<Quenby::Pooling::DelayRecycleOrDestroy>("DelayRecycleOrDestroy");
    TypeRegistry::Register<Quenby::Pooling::ParticleAutoRecycleOrDestroy>("ParticleAutoRecycleOrDestroy");
    TypeRegistry::Register<ReadXml>("ReadXml");
    TypeRegistry::Register<ItemManager>("ItemManager");
    TypeRegistry::Register<SoundEffectMgr>("SoundEffectMgr");
    // The numbers restate the values of HurtType; inserting an enumerator there without changing
    // this table would make a name stand for a different hurt.
    EnumTable<HurtType>::Set({{"NON", 0},
                              {"Red", 1},
                              {"Stun", 2},
                              {"Forzen", 3},
                              {"SpecialHurt", 4},
                              {"Immobilize", 5},
                              {"Fly", 6},
                              {"HardHurt", 7},
                              {"Down", 8}});
    EnumTable<HurtEffectType>::Set({{"Normal", 0}});
    TypeRegistry::Register<Biont>("Biont");
    TypeRegistry::Register<LE>("LE");
    TypeRegistry::Register<Bitch>("Bitch");
    TypeRegistry::Register<ShowMemoryInfo>("ShowMemoryInfo");
    TypeRegistry::Register<LightBullet>("LightBullet");
    TypeRegistry::Register<LockDoor>("LockDoor");
}
