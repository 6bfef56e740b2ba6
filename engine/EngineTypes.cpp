#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/device/DeviceTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterDeviceTypes();
    RegisterAnimationTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterParticleTypes();
    RegisterTweenTypes();
    RegisterPhysicsTypes();
}

} // namespace eng
