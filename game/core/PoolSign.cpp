/*
 * Remembers a pooled copy's clean scale and restores it whenever the copy is disabled.
 */
#include "game/core/PoolSign.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

void PoolSign::SetCleanScale(const Vector3& scale) {
    localScale = scale;
    hasCleanScale = true;
}

void PoolSign::Awake() {
    // A scale given before the copy woke is kept, because the local one may have changed since.
    if (!hasCleanScale) SetCleanScale(transform().localScale());
}

void PoolSign::OnDisable() {
    transform().SetLocalScale(localScale);
}

void PoolSign::Register(TypeBuilder<PoolSign>&) {}
