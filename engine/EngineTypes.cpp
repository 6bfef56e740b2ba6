/*
 * Gathers the registration of the engine's types into one call that runs each subsystem's own
 * function in turn, core first and UI last; a new subsystem's types join the engine by adding its
 * call to this list.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/device/DeviceTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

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
    RegisterInputTypes();
    RegisterUiTypes();
}

} // namespace eng
