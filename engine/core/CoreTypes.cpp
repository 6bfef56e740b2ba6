/*
 * Enters the two transform types in the type registry under fixed names and declares Transform the
 * base of RectTransform.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

void RegisterCoreTypes() {
    TypeRegistry::Register<Transform>("Transform");
    TypeRegistry::Register<RectTransform>("RectTransform", [](TypeBuilder<RectTransform>& t) { t.base<Transform>(); });
}

} // namespace eng
