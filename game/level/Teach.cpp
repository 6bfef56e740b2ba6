/*
 * Leads the first chapter's tutorial from moving to attacking. A trigger contact by the player
 * calls SetTeach, which ends the move step and opens the attack step after a delay; isCollider
 * blocks further contacts until the next enabling.
 */
#include "game/level/Teach.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/level/PanelTeach.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"

using namespace eng;

void Teach::Register(TypeBuilder<Teach>& t) {
    t.method("SetTeach", &Teach::SetTeach);
}

void Teach::OnEnable() {
    isCollider = false;
}

void Teach::OnTriggerEnter(Collider& other) {
    if (isCollider) return;
    Data* d = Data::self;
    // Both the layer and a Player component are required, so other objects on that layer do not
    // use up the trigger.
    if (!d || other.gameObject().layer() != d->playerLayer || !other.gameObject().GetComponent<Player>()) return;
    SetTeach();
    isCollider = true;
}

void Teach::SetTeach() {
    Data* d = Data::self;
    // SetTeach is also registered by name and can run without a contact, so it checks the chapter
    // itself.
    if (!d || d->selectChapterI != 0) return;
    if (PanelTeach::self) PanelTeach::self->SetEndTeach(TeachEnum::Teach_Move);
    Tool::SetCoroutine(
        this,
        [] {
            // Data and the HUD are looked up again when the delay ends, as either may have gone by
            // then; without a button the step gets a null target.
            Data* data = Data::self;
            GamePanel* hud = GamePanel::self;
            Transform* btn = hud && hud->attackBtn ? &hud->attackBtn->transform() : nullptr;
            PanelTeach::OpenPanel(TeachEnum::Teach_Attack, btn, data ? data->selectChapterI : 0);
        },
        kAttackDelay, false);
}
