/*
 * Zeroes the three progress counters at each enabling, while the registered ChapterId and
 * resuceType keep their values.
 */
#include "game/level/ResuceAnimal.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

void ResuceAnimal::Register(TypeBuilder<ResuceAnimal>& t) {
    t.field("ChapterId", &ResuceAnimal::ChapterId).field("resuceType", &ResuceAnimal::resuceType);
}

void ResuceAnimal::OnEnable() {
    CurResucedEnemyWaves = CurResucedEnemyNum = CurResucedSpecialEnemys = 0;
}
