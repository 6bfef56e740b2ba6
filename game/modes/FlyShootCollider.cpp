/*
 * Turns a touch of the trigger into the start of the fly section, then switches itself off so that
 * later contacts cannot start it again.
 */
#include "game/modes/FlyShootCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/modes/FlyShootModel.h"

using namespace eng;

void FlyShootCollider::OnTriggerEnter(Collider&) {
    FlyShootModel* fly = flyShootModel.get();
    if (!fly) {
        Log::Error("FlyShootCollider: ", gameObject().name(), " has no fly section to start (field flyShootModel)");
        gameObject().SetActive(false);
        return;
    }
    // The section goes on before its state is set, so that its OnEnable has claimed self and
    // measured the play area by the time the plane is handed over.
    fly->gameObject().SetActive(true);
    fly->SetFlyModel(FlyModelState::Fly_Start);
    gameObject().SetActive(false);
}
