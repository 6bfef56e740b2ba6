/*
 * Takes the player from opening a chapter's goal panel to loading its level. The static open finds
 * the shared instance, which then refreshes its child widgets and picks between the advert and the
 * vehicle suggestion. Every button click lands in one handler that passes the work to the
 * suggestion's buttons, the card control or the start. The start is a chain of gates in a fixed
 * order: repair, energy, cards, then closing the panels and loading. The number shown comes from
 * the argument given on opening, while the level loaded comes from Data::selectChapterI.
 */
#include "game/level/PanelLevelGoal.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/ItemManager.h"
#include "game/garage/CardControl.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/level/ChapterMgr.h"
#include "game/level/GoalPush.h"
#include "game/level/LevelTarget.h"
#include "game/level/PanelTeach.h"
#include "game/level/RoleStartChecks.h"
#include "game/services/ADControl.h"
#include "game/services/LogData.h"
#include "game/services/TarvicManager.h"
#include "game/ui/SpriteNumber.h"

using namespace eng;

PanelLevelGoal* PanelLevelGoal::self = nullptr;

namespace {

void SetShown(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Follows the chain from the suggestion to its button control and gives null if a link is missing,
// so callers need only one test.
pushBtnContrl* PushButtons(GoalPush* push) {
    PushRoleShow* show = push ? push->pushRoleShow.get() : nullptr;
    return show ? show->pushBtnContrl_.get() : nullptr;
}

} // namespace

void PanelLevelGoal::Awake() {
    self = this;
    AddEventListener({btnStart, btnBack, btnUnLock, btnUpLv, btnRepair, btnCard1, btnCard2, btnCard3});
    SetControlPhoneBack();
    // Without a TarvicManager the day counts as normal; exactly one of the two goal layouts is
    // switched on.
    const bool holiday = TarvicManager::self && TarvicManager::self->beLaborDay;
    SetShown(nomalTarget_LabourDay.get(), holiday);
    SetShown(nomalTarget.get(), !holiday);
}

void PanelLevelGoal::OnDestroy() {
    // A newer instance may already have put itself into self in its Awake; the old one must not
    // clear that.
    if (self == this) self = nullptr;
}

void PanelLevelGoal::OpenPanel(int chapterI) {
    if (FindPanel(self, panelName))
        self->openPanel(chapterI);
    else
        Log::Error("PanelLevelGoal: no panel template \"", panelName, "\"");
}

bool PanelLevelGoal::bePanelActive() {
    return IsShown(self);
}

void PanelLevelGoal::openPanel(int chapterI) {
    gameObject().SetActive(true);
    chapterId = chapterI;
    GoalPush* push = goalPush.get();
    // The advert and the vehicle suggestion exclude each other, so both branches set both objects;
    // a panel opened again may have been left in the other state.
    if (ADControl::BeShowVIVOAD()) {
        if (vivoADContent) vivoADContent->gameObject().SetActive(true);
        if (push) push->gameObject().SetActive(false);
        if (ADControl::instance) ADControl::instance->ShowNative(40, vivoADContent.get(), [](bool) {});
    } else {
        if (vivoADContent) vivoADContent->gameObject().SetActive(false);
        if (push) push->gameObject().SetActive(true);
    }
    // Chapters are counted from 0 but shown from 1, so chapter 0 reads 1. The sum is made in 64
    // bits because adding 1 to the largest int would overflow.
    if (SpriteNumber* n = chapterNum.get()) n->setNumber(static_cast<int>(static_cast<long long>(chapterId) + 1));
    if (LevelTarget* t = levelTarget.get()) t->showDetials();
    if (push) push->showPushDetails();
    if (LevelTarget* t = levelTarget_LabourDay.get()) t->showDetials();
    Data* d = Data::self;
    // Missing save data is treated like -1, nothing passed: the finger points at the start and the
    // cards stay hidden unless passAllChapter is set. With 0, the cards show and no finger is
    // requested.
    const int passed = d ? d->savePassChapterI : -1;
    if (passed == -1 && PanelTeach::self && btnStartTF)
        PanelTeach::self->SetFreeTeach(btnStartTF.get(), Vector3(0.f, 0.f, 0.f), true, TeachFingerDic::F_RightUp);
    const bool allPassed = InitSet::self && InitSet::self->passAllChapter;
    if (CardControl* cards = cardControl.get()) cards->gameObject().SetActive(passed >= 0 || allPassed);
}

void PanelLevelGoal::exitPanel() {
    if (ADControl::BeShowVIVOAD() && ADControl::instance) ADControl::instance->HideNative();
    gameObject().SetActive(false);
}

void PanelLevelGoal::OnButtonClick(GameObject* go) {
    if (!go) return;
    // The start returns early because it has its own click sound; whatever gets past here plays
    // the back sound.
    if (go == btnStart.get()) {
        PlayBtnClickSound();
        BtnStart(true, true);
        return;
    }
    PlayBtnBackSound();
    pushBtnContrl* push = PushButtons(goalPush.get());
    CardControl* cards = cardControl.get();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnUnLock.get()) {
        if (push) push->BtnUnLock();
    } else if (go == btnRepair.get()) {
        if (push) push->BtnRepair();
    } else if (go == btnUpLv.get()) {
        if (push) push->BtnUpLv();
    } else if (go == btnCard1.get()) {
        if (cards) cards->SetUseCard(0);
    } else if (go == btnCard2.get()) {
        if (cards) cards->SetUseCard(1);
    } else if (go == btnCard3.get()) {
        if (cards) cards->SetUseCard(2);
    }
}

// The finger is taken back before the checks, so it is gone even when one of them stops the start.
void PanelLevelGoal::BtnStart(bool showRepairTank, bool showRepairPlane) {
    if (PanelTeach::self)
        PanelTeach::self->SetFreeTeach(btnStartTF.get(), Vector3(0.f, 0.f, 0.f), false, TeachFingerDic::F_RightUp);
    // The repair check comes before the energy is spent, so a start stopped by a broken vehicle
    // costs nothing.
    if (!RoleStartChecks::CheckRepair(showRepairTank, showRepairPlane, true)) return;
    if (!RoleStartChecks::SpendEnergy()) return;
    Data* d = Data::self;
    if (CardControl* cards = cardControl.get()) {
        struct Card {
            bool chosen;
            int item;
            bool Data::*flag;
        };
        // Each row ties a choice to its item id and to the Data flag it raises. With only the
        // shield chosen, the loop uses one item 103 and sets beUseCardShield.
        const Card chosen[] = {{cards->beUseCardCoin, 102, &Data::beUseCardAddCoin},
                               {cards->beUseCardShield, 103, &Data::beUseCardShield},
                               {cards->beUseCardTime, 104, &Data::beUseCardAddTime}};
        ItemManager* items = ItemManager::GetInstance;
        for (const Card& c : chosen) {
            if (!c.chosen) continue;
            // A card that is no longer held gives no effect.
            const bool used =
                items && items->UseItem(c.item, 1,
                                        LogData(ItemTypeEnum::Item_Buy, c.item, 1, CostTypeEnum::Cost_Diamond, c.item));
            // The member access c.flag binds tighter than ->*, so this writes the Data field that
            // the row points to. Flags are only raised here, not cleared.
            if (d && used) d->*c.flag = true;
        }
    }
    RoleStartChecks::LogStart();
    exitPanel();
    // The mode is set before loadGameLevel is called, so it is already in place when loading
    // begins.
    if (d) d->curGameMode = GameMode::普通模式;
    if (PanelSelectChapter::self) PanelSelectChapter::self->exitPanel();
    if (ChapterMgr::self)
        ChapterMgr::self->loadGameLevel(d ? d->selectChapterI : 0);
    else
        Log::Error("PanelLevelGoal: no ChapterMgr; the level cannot load");
}

void PanelLevelGoal::Register(TypeBuilder<PanelLevelGoal>& t) {
    using P = PanelLevelGoal;
    t.base<PanelBase>()
        .field("chapterNum", &P::chapterNum)
        .field("goalPush", &P::goalPush)
        .field("levelTarget", &P::levelTarget)
        .field("levelTarget_LabourDay", &P::levelTarget_LabourDay)
        .field("nomalTarget", &P::nomalTarget)
        .field("nomalTarget_LabourDay", &P::nomalTarget_LabourDay)
        .field("cardControl", &P::cardControl)
        .field("btnStartTF", &P::btnStartTF)
        .field("btnStart", &P::btnStart)
        .field("btnBack", &P::btnBack)
        .field("btnUnLock", &P::btnUnLock)
        .field("btnUpLv", &P::btnUpLv)
        .field("btnRepair", &P::btnRepair)
        .field("btnCard1", &P::btnCard1)
        .field("btnCard2", &P::btnCard2)
        .field("btnCard3", &P::btnCard3)
        .field("vivoADContent", &P::vivoADContent)
        .method("exitPanel", &P::exitPanel);
}
