/*
 * Connects nine chapter buttons to one handler, which plays a sound and passes the click to the
 * PanelSelectChapter, or to its ChaptersMap for left and right. Start binds the handler, while
 * OnEnable decides again at each enabling whether the treasure button is shown. Without a hub
 * panel a click does nothing and makes no sound.
 */
#include "game/garage/BtnControlSelectChapter.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/ChaptersMap.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/ui/EventTriggerListener.h"

using namespace eng;

void BtnControlSelectChapter::Start() {
    for (const auto& b : {btnStart, btnBack, btnTank, btnPlane, btnLeft, btnRight, btnFindTreasure, btnVip, btnGift})
        if (EventTriggerListener* l = EventTriggerListener::Get(b.get()))
            l->onClick = BindLive(this, &BtnControlSelectChapter::OnButtonClick);
}

void BtnControlSelectChapter::OnEnable() {
    // Hidden only when InitSet exists and has BeDisappearLottery set; with no InitSet the button
    // is shown.
    if (GameObject* b = btnFindTreasure.get()) b->SetActive(!(InitSet::self && InitSet::self->BeDisappearLottery));
}

void BtnControlSelectChapter::OnButtonClick(GameObject* go) {
    PanelSelectChapter* hub = panelSelectChapter.get();
    if (!go || !hub) return;
    SoundEffectMgr* s = SoundEffectMgr::self;
    // Returns before the shared sound below, so a click plays one sound, not two.
    if (go == btnStart.get()) {
        if (s) s->SetPlayEffectAC(s->E_Btn_Click);
        hub->BtnStart();
        return;
    }
    if (s) s->SetPlayEffectAC(s->E_Btn_Back);
    if (go == btnBack.get())
        hub->BtnBack();
    else if (go == btnTank.get())
        hub->BtnSelectTank();
    else if (go == btnPlane.get())
        hub->BtnSelectPlane();
    else if (go == btnVip.get())
        hub->BtnVip();
    else if (go == btnLeft.get() || go == btnRight.get()) {
        // Both arrows need the map, so they share this branch; without a map the click only makes
        // its sound.
        if (ChaptersMap* m = hub->chapterMap.get()) go == btnLeft.get() ? m->BtnLeft() : m->BtnRight();
    } else if (go == btnFindTreasure.get())
        hub->BtnFindTreasure();
    else if (go == btnGift.get())
        hub->BtnGift();
}

void BtnControlSelectChapter::Register(TypeBuilder<BtnControlSelectChapter>& t) {
    using B = BtnControlSelectChapter;
    t.field("panelSelectChapter", &B::panelSelectChapter)
        .field("btnStart", &B::btnStart)
        .field("btnBack", &B::btnBack)
        .field("btnTank", &B::btnTank)
        .field("btnPlane", &B::btnPlane)
        .field("btnLeft", &B::btnLeft)
        .field("btnRight", &B::btnRight)
        .field("btnFindTreasure", &B::btnFindTreasure)
        .field("btnVip", &B::btnVip)
        .field("btnGift", &B::btnGift);
}
