/*
 * Makes animation usable by name: it sets the names of the two update modes, registers the
 * Animator component, and hands the resource system the function that loads an animator
 * controller.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

void RegisterAnimationTypes() {
    EnumTable<AnimatorUpdateMode>::Set({{"Normal", static_cast<int>(AnimatorUpdateMode::Normal)},
                                        {"UnscaledTime", static_cast<int>(AnimatorUpdateMode::UnscaledTime)}});
    TypeRegistry::Register<Animator>("Animator");
    Resources::RegisterLoader<AnimatorController>(AnimatorController::Load);
}

} // namespace eng
