/*
 * Switches a list of objects so that only the chosen one is left active.
 */
#include "game/player/DeformationAnima.h"

#include "engine/core/TypeBuilder.h"

using namespace eng;

void DeformationAnima::SetDeformationAnima(int index) {
    if (index < 0 || index >= static_cast<int>(formAniObjs.size())) return;
    // Hiding comes before showing, so the chosen object ends up active even if it is listed twice;
    // empty entries are skipped.
    for (const Ref<GameObject>& o : formAniObjs)
        if (GameObject* go = o.get()) go->SetActive(false);
    if (GameObject* go = formAniObjs[static_cast<size_t>(index)].get()) go->SetActive(true);
}

void DeformationAnima::Register(TypeBuilder<DeformationAnima>& t) {
    t.field("formAniObjs", &DeformationAnima::formAniObjs)
        .method("SetDeformationAnima", &DeformationAnima::SetDeformationAnima);
}
