/*
 * Publishes the most recently started instance in a static pointer and clears it only when that
 * same instance is destroyed.
 */
#include "game/core/LE.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

LE* LE::self = nullptr;

void LE::Start() {
    self = this;
}

void LE::OnDestroy() {
    if (self == this) self = nullptr;
}

void LE::Register(eng::TypeBuilder<LE>& t) {
    t.base<Biont>();
}
