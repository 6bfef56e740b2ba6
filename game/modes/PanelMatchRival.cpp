/*
 * Plays the rival search as a timed show and then starts the PK level. openPanel resets the state
 * and draws the search time; Update runs the clock and, when the time is up, starts DelayAppear,
 * which has BattleModeManager get a rival, shows it and raises beRivalAppear. Update sees that
 * flag and calls DelayStart, which closes the panel and loads the level. The flags link the
 * routines with Update, which clears them before acting so that a step runs once per opening.
 */
#include "game/modes/PanelMatchRival.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/RoleCostData.h"
#include "game/level/ChapterMgr.h"
#include "game/modes/BattleModeManager.h"
#include "game/services/TarvicManager.h"
#include "game/ui/SpriteNumber.h"

#include <algorithm>

using namespace eng;

PanelMatchRival* PanelMatchRival::self = nullptr;

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void PlayEffect(AssetRef<AudioClip> SoundEffectMgr::*clip) {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->*clip);
}

// PK ratings are asked for tanks; without the cost table the rating shows as 0.
int FightOf(int roleI, int level) {
    return RoleCostData::self ? RoleCostData::self->getRoleFight(RoleType::T_Tank, roleI, level) : 0;
}

} // namespace

void PanelMatchRival::Awake() {
    self = this;
    SetControlPhoneBack();
}

void PanelMatchRival::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelMatchRival::OpenPanel() {
    if (FindPanel(self, panelName))
        self->openPanel();
    else
        Log::Error("PanelMatchRival: no panel template \"", panelName, "\"");
}

bool PanelMatchRival::bePanelActive() {
    return IsShown(self);
}

void PanelMatchRival::openPanel() {
    gameObject().SetActive(true);
    ShowDetial(false);
    if (SpriteNumber* n = downCountNum.get()) n->setNumber(5);
    curTime = 0.f;
    // The upper bound is exclusive for integers, so this gives 2 or 3 seconds.
    matchRivalTM = Random::Range(2, 4);
    beMatchRival = true;
    if (Transform* card = rivalTF.get()) card->gameObject().SetActive(false);
    if (RawImage* img = rivalImg.get()) img->texture = matchRivalImg;
    Show(rivalFindEffect, true);
    Show(rivalAppearEffect, false);
    beRivalAppear = false;
    // Must be true before the routine starts, or its loop would end at once without a sound.
    beShowFindRivalAC = true;
    StartRoutine(ShowFindRivalAC());
}

void PanelMatchRival::exitPanel() {
    gameObject().SetActive(false);
}

std::string PanelMatchRival::CardOf(int roleI) const {
    // Tested before the cast, which would turn a negative index into a huge one. A bad index costs
    // just the picture: the warning is logged and the match goes on.
    if (roleI < 0 || roleI >= static_cast<int>(playerCardImg.size())) {
        Log::Warning("PanelMatchRival: no card texture for tank ", roleI);
        return {};
    }
    return playerCardImg[static_cast<size_t>(roleI)];
}

void PanelMatchRival::ShowDetial(bool beChange) {
    (void)beChange;
    canClick = true;
    // Set before the Data check, so the name appears even without save data.
    if (Text* t = playerNameTX.get()) t->text = TarvicManager::GetNickName();
    Data* d = Data::self;
    if (!d) return;
    const int player = d->curPlayerI;
    if (RawImage* img = playerImg.get()) img->texture = CardOf(player);
    const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Tank, player);
    // A tank without a save record is rated at level 0.
    if (SpriteNumber* n = playerFightNum.get()) n->setNumber(FightOf(player, rec ? rec->level : 0));
}

void PanelMatchRival::Update() {
    // Real time, like the waits below: the search must end even under a pause left by the screen before.
    curTime += Time::unscaledDeltaTime();
    // The cast drops the fraction: 0.5 s gives 5.5 and shows 5, 2.2 s gives 3.8 and shows 3. The
    // longest default course, 3 + 0.6 + 1 seconds, ends at 1.4 and shows 1; the floor holds the 1
    // if a step takes longer.
    if (SpriteNumber* n = downCountNum.get()) n->setNumber(static_cast<int>(std::max(6.f - curTime, 1.f)));
    if (beMatchRival && curTime >= static_cast<float>(matchRivalTM)) {
        // Cleared first, otherwise the next frame would start DelayAppear again.
        beMatchRival = false;
        beShowFindRivalAC = false;
        StartRoutine(DelayAppear());
    }
    if (beRivalAppear) {
        beRivalAppear = false;
        DelayStart();
    }
}

Routine PanelMatchRival::ShowFindRivalAC() {
    while (beShowFindRivalAC) {
        co_await WaitRealSeconds{1.f};
        // The search may have ended during the wait; without this second look one more search
        // sound would play over the rival's appearance.
        if (!beShowFindRivalAC) break;
        PlayEffect(&SoundEffectMgr::E_PK_Find);
    }
}

Routine PanelMatchRival::DelayAppear() {
    Show(rivalFindEffect, false);
    Show(rivalAppearEffect, true);
    // Cleared before the effect and filled after it, so that ShowRival works with what GetRival
    // leaves.
    if (BattleModeManager* mgr = BattleModeManager::Instance()) mgr->ClearRivalData();
    co_await WaitRealSeconds{appearTM};
    Show(rivalAppearEffect, false);
    // Looked up again: the manager may have gone during the wait.
    if (BattleModeManager* mgr = BattleModeManager::Instance()) mgr->GetRival();
    ShowRival();
    // Gives the player a second to see the rival before Update starts the level.
    co_await WaitRealSeconds{1.f};
    beRivalAppear = true;
}

void PanelMatchRival::ShowRival() {
    PlayEffect(&SoundEffectMgr::E_PK_Match);
    BattleModeManager* mgr = BattleModeManager::mInstance;
    Transform* card = rivalTF.get();
    // No rival hides the card but does not stop the match: DelayAppear goes on and the level still
    // loads.
    if (!mgr || !mgr->mRivalData) {
        if (card) card->gameObject().SetActive(false);
        return;
    }
    const BattleObjData& rival = *mgr->mRivalData;
    if (card) card->gameObject().SetActive(true);
    if (Text* t = rivalNameTX.get()) t->text = rival.name;
    if (RawImage* img = rivalImg.get()) img->texture = CardOf(rival.roleI);
    if (SpriteNumber* n = rivalFightNum.get()) n->setNumber(FightOf(rival.roleI, rival.level));
}

void PanelMatchRival::DelayStart() {
    exitPanel();
    Data* d = Data::self;
    // Set before loadGameLevel, so that the load already runs in PK mode.
    if (d) d->curGameMode = GameMode::对战模式;
    if (PanelSelectChapter::self) PanelSelectChapter::self->exitPanel();
    if (ChapterMgr::self && d)
        ChapterMgr::self->loadGameLevel(d->selectChapterI);
    else
        Log::Error("PanelMatchRival: no chapter manager; the PK scene cannot load");
}

// Registers the layout references and settings by name. The search flags and timers are left out,
// since openPanel sets them on each opening.
void PanelMatchRival::Register(TypeBuilder<PanelMatchRival>& t) {
    using P = PanelMatchRival;
    t.base<PanelBase>()
        .field("downCountNum", &P::downCountNum)
        .field("playerFightNum", &P::playerFightNum)
        .field("rivalFightNum", &P::rivalFightNum)
        .field("playerNameTX", &P::playerNameTX)
        .field("rivalNameTX", &P::rivalNameTX)
        .field("playerImg", &P::playerImg)
        .field("rivalImg", &P::rivalImg)
        .field("rivalTF", &P::rivalTF)
        .field("rivalFindEffect", &P::rivalFindEffect)
        .field("rivalAppearEffect", &P::rivalAppearEffect)
        .field("appearTM", &P::appearTM)
        .field("matchRivalImg", &P::matchRivalImg)
        .field("playerCardImg", &P::playerCardImg)
        .field("chapterId", &P::chapterId)
        .method("exitPanel", &P::exitPanel)
        .method("ShowRival", &P::ShowRival)
        .method("DelayStart", &P::DelayStart);
}
