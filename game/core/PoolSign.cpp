#include "game/core/PoolSign.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

void PoolSign::Awake() {
    localScale = transform().localScale();
}

void PoolSign::OnDisable() {
    transform().SetLocalScale(localScale);
}

void PoolSign::Register(TypeBuilder<PoolSign>&) {}
