/*
 * Runs the red-packet button as a small state machine driven by Update. A tap in state 1 goes
 * through OnButtonClick to SetOpen, which starts state 2; the flight's end sets state 3, and the
 * finished animation leads back to state 0 and opens PanelGiftYSQ. OnEnable restarts the machine
 * and hides the button when there is nothing to offer.
 */
#include "game/shop/BtnYSQ.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/services/ADControl.h"
#include "game/services/Logment.h"
#include "game/services/PageLog.h"
#include "game/services/WatchVideoSite.h"
#include "game/shop/GiftPackCommon.h"
#include "game/shop/PanelGiftYSQ.h"
#include "game/shop/ShowGiftBox.h"

using namespace eng;

namespace {

// Takes a pointer to member, so a caller can name a clip without first checking that the sound
// manager exists.
void PlaySound(const AssetRef<AudioClip> SoundEffectMgr::*clip) {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->*clip);
}

} // namespace

void BtnYSQ::Register(TypeBuilder<BtnYSQ>& t) {
    t.field("partentTrans", &BtnYSQ::partentTrans)
        .field("trans", &BtnYSQ::trans)
        .field("background", &BtnYSQ::background)
        .field("openParticle", &BtnYSQ::openParticle)
        .field("myAnimator", &BtnYSQ::myAnimator)
        .method("SetOpen", &BtnYSQ::SetOpen)
        .method("SetMove", &BtnYSQ::SetMove);
}

void BtnYSQ::Awake() {
    beShowYSQBtn = ShowGiftBox::beShowGiftYSQBtn();
    if (!trans) trans = Ref<RectTransform>(dynamic_cast<RectTransform*>(&transform()));
    // The resting place, kept so that the button can be put back after its flight.
    if (RectTransform* r = trans.get()) initPos = r->anchoredPosition();
    if (Button* b = GetComponent<Button>()) {
        Ref<BtnYSQ> me(this);
        b->onClick.AddListener([me] {
            if (BtnYSQ* btn = me.get()) btn->OnButtonClick(&btn->gameObject());
        });
    }
}

// A missing ADControl counts as no video, but missing save data does not count as a packet already
// taken.
bool BtnYSQ::CanOffer() {
    if (Data::self && Data::self->saveGetGiftYSQFree > 0) return false;
    ADControl* ad = ADControl::instance;
    return ad && (ad->HasAd(WatchVideoSite::压岁钱) || ad->HasAd(WatchVideoSite::压岁钱强制引导视频));
}

void BtnYSQ::OnEnable() {
    beShowYSQBtn = ShowGiftBox::beShowGiftYSQBtn();
    state = 0;
    flying_ = false;
    GiftPackCommon::Show(openParticle, false);
    GiftPackCommon::Show(background, false);
    if (!CanOffer()) gameObject().SetActive(false);
}

void BtnYSQ::OnButtonClick(GameObject*) {
    PlaySound(&SoundEffectMgr::E_Btn_Back);
    if (state == 1) SetOpen();
}

void BtnYSQ::SetOpen() {
    // SetOpen is also registered by name, so it checks the state itself; a second call during the
    // flight changes nothing.
    if (state != 1) return;
    if (PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == TeachEnum::Teach_YSQ)
        PanelTeach::self->SetEndTeach(TeachEnum::Teach_YSQ);
    GiftPackCommon::Show(background, true);
    PlaySound(&SoundEffectMgr::E_Open_ReadPacket);
    state = 2;
}

void BtnYSQ::SetMove() {
    // Update calls this on every frame of state 2; the flag lets only the first call start a
    // tween.
    if (flying_) return;
    flying_ = true;
    RectTransform* me = trans.get();
    RectTransform* target = partentTrans.get();
    Ref<BtnYSQ> self(this);
    auto arrived = [self] {
        BtnYSQ* b = self.get();
        // The tween can finish after the button is gone or was reset by OnEnable, and then it must
        // not push the state on to 3.
        if (!b || b->state != 2) return;
        b->flying_ = false;
        if (Animator* a = b->myAnimator.get()) a->SetBool(kOpenParam, true);
        b->state = 3;
    };
    // Without either transform there is no flight, and the opening starts at once.
    if (!me || !target) {
        arrived();
        return;
    }
    Tweens::MoveAnchored(*me, target->anchoredPosition(), kFlySeconds).OnComplete(arrived);
}

void BtnYSQ::Update() {
    switch (state) {
    case 0:
        if (Animator* a = myAnimator.get()) a->SetBool(kOpenParam, false);
        state = 1;
        break;
    case 2:
        SetMove();
        break;
    case 3:
        GiftPackCommon::Show(openParticle, true);
        state = 4;
        break;
    case 4: {
        Animator* a = myAnimator.get();
        if (a) {
            const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
            // Waits until the opening state itself has played through once; the name check keeps
            // another state's time from counting. Without an animator there is no wait.
            if (info.name != kOpenState || info.normalizedTime < 1.f) break;
        }
        // Everything is put back before the panel opens; the next Update clears the Open parameter
        // and accepts taps again.
        state = 0;
        GiftPackCommon::Show(openParticle, false);
        GiftPackCommon::Show(background, false);
        if (RectTransform* r = trans.get()) r->SetAnchoredPosition(initPos);
        if (Logment::self) Logment::self->setPageGoto(PageLog(PageEnum::Page_Btn, "红包", LogmentPathEnum::Path_YSQ));
        PanelGiftYSQ::OpenPanel(false);
        break;
    }
    default:
        break;
    }
}
