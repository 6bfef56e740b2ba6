/*
 * Polls the player each frame and turns HP and rage into gauge fills between empty and full.
 * Showing the portrait first resets it to full HP and no rage, and the next Update replaces both
 * with real values. While there is no player the gauges keep what they last showed.
 */
#include "game/ui/HeadIma.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/ReadXml.h"
#include "game/player/Player.h"

using namespace eng;

void HeadIma::OnEnable() {
    if (Image* im = headIma.get(); im && !headSprite.empty()) im->sprite = headSprite[0];
    if (Image* im = curHpIma.get()) im->SetFillAmount(1.f);
    if (Image* im = curAngleIma.get()) im->SetFillAmount(0.f);
}

void HeadIma::Update() {
    Player* player = Player::self;
    if (!player) return;
    if (Image* im = curHpIma.get()) {
        // The casts keep the fraction: 30 of 120 HP fills 0.25. The image is touched only when the
        // fill differs.
        tempFillAmount = static_cast<float>(player->curHp) / static_cast<float>(player->maxHp);
        if (im->fillAmount() != tempFillAmount) im->SetFillAmount(tempFillAmount);
    }
    // Only tanks with a record in the role table have a rage gauge size.
    const int roleI = Data::self ? Data::self->curPlayerI : 0;
    // Guards the table lookup below; the HP gauge has already been updated by then.
    if (roleI < 0 || roleI >= static_cast<int>(ReadXml::All_Player_Datas.size())) return;
    if (Image* im = curAngleIma.get()) {
        const float rage = static_cast<float>(player->curAngry) /
                           static_cast<float>(ReadXml::All_Player_Datas[static_cast<size_t>(roleI)].MaxAngle);
        if (im->fillAmount() != rage) im->SetFillAmount(rage);
    }
}

void HeadIma::Register(eng::TypeBuilder<HeadIma>& t) {
    t.field("headIma", &HeadIma::headIma)
        .field("curHpIma", &HeadIma::curHpIma)
        .field("curAngleIma", &HeadIma::curAngleIma)
        .field("headSprite", &HeadIma::headSprite);
}
