/*
 * Makes the particle types known to the registry by name, ParticleSystem listing its fields in its
 * own Register function.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {

void RegisterParticleTypes() {
    // The numbers must follow the order of the enumerators in ParticleStopAction.
    EnumTable<ParticleStopAction>::Set({{"None", 0}, {"Disable", 1}, {"Destroy", 2}, {"Callback", 3}});
    TypeRegistry::Register<ParticleBurst>("ParticleBurst", [](TypeBuilder<ParticleBurst>& t) {
        t.field("time", &ParticleBurst::time).field("count", &ParticleBurst::count);
    });
    TypeRegistry::Register<ParticleSystem>("ParticleSystem");
}

} // namespace eng
