#include "game/core/CoreUtilTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/DelayRecycleOrDestroy.h"
#include "game/core/ItemManager.h"
#include "game/core/ParticleAutoRecycleOrDestroy.h"
#include "game/core/Pool.h"
#include "game/core/PoolSign.h"
#include "game/core/ReadXml.h"
#include "game/core/ToolUpdate.h"

using namespace eng;

void RegisterCoreUtilTypes() {
    TypeRegistry::Register<ToolUpdate>("ToolUpdate");
    TypeRegistry::Register<Pool::Target>("Pool.Target", [](TypeBuilder<Pool::Target>& t) {
        t.field("Obj", &Pool::Target::Obj).field("preSpawnNum", &Pool::Target::preSpawnNum);
    });
    TypeRegistry::Register<Pool>("Pool");
    TypeRegistry::Register<PoolSign>("PoolSign");
    TypeRegistry::Register<Quenby::Pooling::DelayRecycleOrDestroy>("DelayRecycleOrDestroy");
    TypeRegistry::Register<Quenby::Pooling::ParticleAutoRecycleOrDestroy>("ParticleAutoRecycleOrDestroy");
    TypeRegistry::Register<ReadXml>("ReadXml");
    TypeRegistry::Register<ItemManager>("ItemManager");
}
