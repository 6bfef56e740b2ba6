/*
 * Runs the in-game HUD: it lays out the controls for the current mode, turns stick and button
 * input into Player and FollowC actions, and drives cooldowns, hints, lessons, pause, win and
 * return. Enabling resets the session through Opening; Update then opens the start dialog once
 * and, outside battle mode, feeds movement, attack, cooldowns and hints. The skill methods and the
 * overlays share the cooldown lists, of which only entry 0 counts down. Data's beBtnDisable locks
 * skills, combination and pause together.
 */
#include "game/ui/GamePanel.h"

#include "game/garage/CardControlEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/core/Tool.h"
#include "game/enemies/SpecialEnemy.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelSelectTank.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelGamePause.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/PanelTeach.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TaskShow.h"
#include "game/level/TeachMgr.h"
#include "game/modes/FlyRunPanel.h"
#include "game/modes/PanelBattlePlay.h"
#include "game/player/CombinationLab.h"
#include "game/player/FollowC.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/services/ADControl.h"
#include "game/services/BaiduInit.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameDoubleHit.h"
#include "game/ui/GoRight.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/UiMgr.h"

#include <algorithm>

using namespace eng;

GamePanel* GamePanel::self = nullptr;
const std::string GamePanel::panelName = "GamePanel";

namespace {

void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

template <class C> void ShowOf(const Ref<C>& c, bool on) {
    if (C* p = c.get()) p->gameObject().SetActive(on);
}

// False without a Data instance, so callers then take their normal-mode branch.
bool Mode(GameMode m) {
    return Data::self && Data::self->curGameMode == m;
}

bool CancelTeach() {
    return InitSet::self && InitSet::self->beCancleTeach;
}

bool TeachStepShown(TeachEnum step) {
    return PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == step;
}

// An empty list reads as 0, the same as a ready skill, so the methods that release a skill must
// test for an empty list themselves.
float Entry0(const std::vector<float>& v) {
    return v.empty() ? 0.f : v[0];
}

void PlaySkillClip(int i) {
    UiMgr* ui = UiMgr::self;
    if (!ui || ui->playerSkillAudios.empty() || !SoundEffectMgr::self) return;
    const auto& clips = ui->playerSkillAudios[0].audioClips;
    if (i >= 0 && i < static_cast<int>(clips.size())) SoundEffectMgr::self->SetPlayEffectAC(clips[i]);
}

// Takes a pointer to member, so the clip is read only once the manager is known to exist.
void Effect(const AssetRef<AudioClip> SoundEffectMgr::*clip) {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->*clip);
}

} // namespace

// ---- opening, cooldown lists and per-frame input ----

void GamePanel::Awake() {
    self = this;
    if (GameObject* b = btnCombination.get()) {
        btnCombinationTF = dynamic_cast<RectTransform*>(&b->transform());
        // The layout position is saved before anything moves the button; SetTeachBtnTransform
        // later brings it back here.
        if (btnCombinationTF) initBtnTransformPos = btnCombinationTF->anchoredPosition3D();
    }
    beHasTeachBtnTransform = PlayerPrefs::GetInt("beHasTeachBtnTransform", 0) == 1;
    BindButtons();
}

void GamePanel::BindButtons() {
    // AddListener adds to what is there, so a second pass would make one press act twice.
    if (bound_) return;
    bound_ = true;
    Ref<GamePanel> me(this);
    auto bind = [&](int i, auto call) {
        if (i < static_cast<int>(playerSkillBtn.size()))
            if (Button* b = playerSkillBtn[i].get()) b->onClick.AddListener(std::move(call));
    };
    bind(0, BindLive(this, &GamePanel::SetReleaseSkills, 0));
    bind(1, BindLive(this, &GamePanel::SetFollowCReleaseSkills, 0));
    bind(2, BindLive(this, &GamePanel::SetFlySkill));
    // Button 3 stands in for button 0 during a combination and shares its handler and cooldown
    // entry.
    bind(3, BindLive(this, &GamePanel::SetReleaseSkills, 0));
    if (GameObject* a = attackBtn.get()) {
        EventTriggerListener* l = EventTriggerListener::Get(a);
        // The listener sits on the button's object, not on the panel, so it holds a Ref and checks
        // it on each press.
        l->onDown = [me](GameObject*) {
            if (GamePanel* p = me.get()) p->AttackBtnDown();
        };
        l->onUp = [me](GameObject*) {
            if (GamePanel* p = me.get()) p->AttackBtnUp();
        };
    }
    if (GameObject* pause = pauseObj.get())
        if (Button* b = pause->GetComponent<Button>()) b->onClick.AddListener(BindLive(this, &GamePanel::stopGame));
    if (GameObject* comb = btnCombination.get())
        if (Button* b = comb->GetComponent<Button>())
            b->onClick.AddListener(BindLive(this, &GamePanel::BtnCombination));
}

void GamePanel::OnDestroy() {
    // Only the registered instance clears self, so the late end of an old panel does not
    // unregister a newer one.
    if (self == this) self = nullptr;
}

GamePanel::~GamePanel() {
    // The same check for a panel deleted without OnDestroy, which would otherwise leave self
    // dangling.
    if (self == this) self = nullptr;
}

void GamePanel::OpenPanel() {
    // While self is not set, the panel is looked up by name and registered here. If that fails
    // too, nothing opens.
    if (!self && UiMgr::self)
        if (Transform* t = UiMgr::self->GetPanel(panelName))
            if (GamePanel* p = t->gameObject().GetComponent<GamePanel>()) self = p;
    if (self) self->gameObject().SetActive(true);
}

bool GamePanel::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void GamePanel::OnEnable() {
    Opening();
}

bool GamePanel::SkillBtnShown(int i) const {
    if (i < 0 || i >= static_cast<int>(playerSkillBtn.size())) return false;
    Button* b = playerSkillBtn[i].get();
    return b && b->gameObject().activeSelf();
}

bool GamePanel::SkillBtnEnabled(int i) const {
    if (i < 0 || i >= static_cast<int>(playerSkillBtn.size())) return false;
    Button* b = playerSkillBtn[i].get();
    return b && b->enabled();
}

void GamePanel::SetSkillBtnShown(int i, bool on) {
    if (i >= 0 && i < static_cast<int>(playerSkillBtn.size())) ShowOf(playerSkillBtn[i], on);
}

void GamePanel::SetFill(int i, float fill) {
    if (i < 0 || i >= static_cast<int>(playerSkillCDTmImage.size())) return;
    // The per-frame cooldown pass comes through here, so an unchanged fill is not written again.
    if (Image* im = playerSkillCDTmImage[i].get(); im && im->fillAmount() != fill) im->SetFillAmount(fill);
}

void GamePanel::Opening() {
    Data* d = Data::self;
    Show(flyShootPanel, false);
    if (Mode(GameMode::对战模式)) {
        Show(nomalPanel, false);
        ShowOf(battlePanel, true);
        ShowOf(taskShow, false);
        Show(attackBtn, false);
        Show(taskTopShow, false);
        Show(pauseObj, false);
    } else {
        Show(nomalPanel, true);
        ShowOf(battlePanel, false);
        ShowOf(taskShow, true);
        Show(taskTopShow, true);
        Show(pauseObj, true);
        // Reads the tank and plane now selected, so both must be chosen before the panel is
        // enabled.
        RebuildSkillCD();
        const int chapter = d ? d->selectChapterI : 0;
        const bool endless = Mode(GameMode::无尽模式);
        // Attack is held back only at chapter index 0 outside endless mode, until its lesson is
        // over or lessons are cancelled. The skill buttons below follow the same rule with their
        // own lesson.
        const bool attackReady =
            TeachMgr::CheckTeachOver(TeachEnum::Teach_Attack) || CancelTeach() || chapter > 0 || endless;
        Show(attackBtn, attackReady);
        beTeachBtnTransform = false;
        Show(btnCombinationBG, false);
        // Shown at once only when the button's introduction has been played before; otherwise
        // SetTeachBtnTransform brings it in.
        ShowOf(combinationLab, CheckShowBtnCombination() && beHasTeachBtnTransform);
        const bool skillsReady =
            TeachMgr::CheckTeachOver(TeachEnum::Teach_Tank1_Skill) || CancelTeach() || chapter > 0 || endless;
        SetSkillBtnShown(0, skillsReady);
        SetSkillBtnShown(1, skillsReady);
        // Buttons 3 and 2 start hidden: BtnCombination shows the first and SetFlyPanel the second.
        SetSkillBtnShown(3, false);
        SetSkillBtnShown(2, false);
    }
    if (PlayerCombinationMgr* m = PlayerCombinationMgr::Instance()) m->InitCombination();
    ShowOf(BossComePanel, false);
    beGameWinAni = false;
    SpecialEnemy::ShowShoesAudioNum = 0;
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && UiMgr::self)
        s->SetPlayBgAC(Mode(GameMode::对战模式) ? UiMgr::self->BossBgAudio : UiMgr::self->gameBgAudio);
    ShowOf(bossHp, false);
    beTeachMove = false;
    ShowOf(skillTipAni, false);
    StoryDialogMgr::SetInit();
    beTeachFlySkill = false;
    beStoryDialog = false;
    if (d) {
        // -1 means there is no role to put back. OnDisable copies any other value into curPlayerI
        // or curFollowCI.
        d->tryLastPlayerI = -1;
        d->tryLastFollowCI = -1;
        d->curReviveNum = 0;
        d->passGameUseTime = 0.f;
        // Skills, combination and pause start locked and stay so until this is cleared, as the end
        // of the button's introduction does.
        d->beBtnDisable = true;
        d->bePlayerShieldStartTime = false;
        if (Mode(GameMode::无尽模式)) ++d->EnterEndLessModelNum;
        d->EndLessBossWave = 0;
        d->endLessAttackEnemy = 0;
        d->isEndLessReward = false;
    }
    if (ADControl* ad = ADControl::instance) {
        ad->bePushVideoByTankDebirs = true;
        ad->bePushVideoByPlaneDebirs = true;
    }
}

void GamePanel::OnDisable() {
    Data* d = Data::self;
    if (!d) return;
    // Puts back the role that was replaced during the run. With tryLastPlayerI 2 and curPlayerI 5,
    // curPlayerI returns to 2 and the marker to -1.
    if (d->tryLastPlayerI != -1 && d->tryLastPlayerI != d->curPlayerI) {
        d->curPlayerI = d->tryLastPlayerI;
        d->tryLastPlayerI = -1;
    }
    if (d->tryLastFollowCI != -1 && d->tryLastFollowCI != d->curFollowCI) {
        d->curFollowCI = d->tryLastFollowCI;
        d->tryLastFollowCI = -1;
    }
    // The mode lasts for one session, so endless or battle play must set it again before the panel
    // is next enabled.
    d->curGameMode = GameMode::普通模式;
}

void GamePanel::Update() {
    Data* d = Data::self;
    // Runs on the first update after each enable. The position saved here is the base for
    // SetDisAppear and SetAppear, so it must be taken before either of them moves the panel.
    if (!beStoryDialog) {
        initPos = transform().position();
        beStoryDialog = true;
        if (Mode(GameMode::无尽模式))
            PanelStoryDialog::OpenPanel(-1, DialogPath::Path_EndLessStart);
        else if (Mode(GameMode::对战模式))
            PanelStoryDialog::OpenPanel(-1, DialogPath::Path_PKStart);
        else
            PanelStoryDialog::OpenPanel(d ? d->selectChapterI : 0, DialogPath::Path_ChapterStart);
    }
    Player* player = Player::self;
    // Battle mode stops here: movement, attack, cooldowns and the play timer below belong to the
    // other modes.
    if (Mode(GameMode::对战模式) || !player) return;
    if (player->gameObject().activeInHierarchy() && !PanelGameSuccess::bePanelActive() &&
        !PanelGameFail::bePanelActive()) {
        Joystick* stick = joystick.get();
        const bool held = stick && stick->isClick;
        // Direction is only left or right, and a knob level with RingX counts as right. Without a
        // joystick both flags are false.
        const bool right = stick && stick->KnobX() >= stick->RingX();
        player->SetControlMove(held, right);
    }
    // The attack button is sampled once per attackBtnCD, and the player gets its state at that
    // moment. With attackBtnCD 0.5 and frames of 0.25, two frames count down and the third samples
    // again.
    if (tempAttackBtnCD <= 0.f) {
        player->SetControlAttack(isAttackBtnDown);
        tempAttackBtnCD = attackBtnCD;
    } else {
        tempAttackBtnCD -= Tool::deltaTime;
    }
    ShowSkillCD();
    PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    // Play time stands still after a win or a loss and during the combination animation.
    if (d && !d->isGameWin && !d->isGameOver && !(comb && comb->beCombinaAni)) d->passGameUseTime += Time::deltaTime();
    showFreeTeach();
}

void GamePanel::GetSkillCD() {
    RebuildSkillCD();
}

void GamePanel::RebuildSkillCD() {
    Data* d = Data::self;
    // The lists are refilled in pairs, so a full cooldown and its remaining time share an index,
    // and 0 remaining means ready. Without Data or the role's properties a pair stays empty, which
    // blocks that skill.
    playerSkillCD.clear();
    playerSkillIsInCD.clear();
    followCSkillCD.clear();
    followCSkillIsInCD.clear();
    followCFlySkilCD.clear();
    followCFlyShillIsInCD.clear();
    if (!d) return;
    if (const Data::PlayerProperty* p = d->GetPlayerProperty(RoleType::T_Tank, d->curPlayerI))
        for (const auto& s : p->SkillPropertys) {
            // minSkillCD is a floor: if it were 1, a configured 0.5 would become 1 while 3 would
            // stay 3.
            playerSkillCD.push_back(std::max(s.SkillCD, minSkillCD));
            playerSkillIsInCD.push_back(0.f);
        }
    if (const Data::PlayerProperty* p = d->GetPlayerProperty(RoleType::T_Plane, d->curFollowCI))
        for (const auto& s : p->SkillPropertys) {
            // The plane's normal and fly skills take the same length from the config but count
            // down apart, so using one leaves the other ready.
            const float cd = std::max(s.SkillCD, minSkillCD);
            followCSkillCD.push_back(cd);
            followCFlySkilCD.push_back(cd);
            followCSkillIsInCD.push_back(0.f);
            followCFlyShillIsInCD.push_back(0.f);
        }
}

void GamePanel::ShowSkillCD() {
    const float dt = Tool::deltaTime;
    auto step = [dt](std::vector<float>& left) {
        if (left.empty()) return;
        // A step may end below 0, and the next frame then sets exactly 0, which the release
        // methods compare with. From 0.25 with frames of 0.5 the value goes to -0.25, then to 0.
        if (left[0] > 0.f)
            left[0] -= dt;
        else
            left[0] = 0.f;
    };
    // A full cooldown of 0 shows the overlay empty: the skill is always ready.
    auto ratio = [](const std::vector<float>& left, const std::vector<float>& full) {
        const float f = Entry0(full);
        return f > 0.f ? Entry0(left) / f : 0.f;
    };
    step(playerSkillIsInCD);
    const float tank = ratio(playerSkillIsInCD, playerSkillCD);
    // The overlay shows the share still to wait: 2 seconds left of 8 fill 0.25. A disabled button
    // is covered completely.
    SetFill(0, SkillBtnEnabled(0) ? tank : 1.f);
    SetFill(3, SkillBtnEnabled(1) ? tank : 1.f);
    step(followCSkillIsInCD);
    SetFill(1, SkillBtnEnabled(1) ? ratio(followCSkillIsInCD, followCSkillCD) : 1.f);
    step(followCFlyShillIsInCD);
    SetFill(2, SkillBtnEnabled(2) ? ratio(followCFlyShillIsInCD, followCFlySkilCD) : 1.f);
    showSkillTipAni();
}

bool GamePanel::CheckShowBtnCombination() {
    Data* d = Data::self;
    if (!d) return false;
    // The combination needs a tank index from 4 to 6 and, at chapter index 0, a finished attack
    // lesson. Endless mode then allows it, normal mode leaves out the chapters listed below, and
    // other modes refuse. Tank 5 in normal chapter 8 passes, in chapter 7 it does not.
    if (d->curPlayerI < 4 || d->curPlayerI > 6) return false;
    const int c = d->selectChapterI;
    if (!TeachMgr::CheckTeachOver(TeachEnum::Teach_Attack) && c <= 0) return false;
    if (d->curGameMode == GameMode::无尽模式) return true;
    if (d->curGameMode != GameMode::普通模式) return false;
    return c != 4 && c != 7 && c != 11 && c != 16 && c != 22;
}

void GamePanel::AttackBtnDown() {
    // Only stores the state; Update hands it to the player at the next sample.
    isAttackBtnDown = true;
    if (PanelTeach::self) PanelTeach::self->SetEndTeach(TeachEnum::Teach_Attack);
}

void GamePanel::AttackBtnUp() {
    isAttackBtnDown = false;
}

void GamePanel::SetAttack() {
    // Skips the sampling in Update and orders an attack at once.
    if (Player::self) Player::self->SetControlAttack(true);
}

void GamePanel::SetJoySticMove() {
    // Ends the drag by code, so a finger still on the stick does not keep the tank moving into a
    // pause or a win.
    if (Joystick* j = joystick.get()) j->OnEndDrag();
}

void GamePanel::showFreeTeach() {
    Data* d = Data::self;
    const bool started = ChapterMgr::self && ChapterMgr::self->GameStart;
    const bool held = joystick && joystick->isClick;
    // Holding the stick, attack mode, a win or a run that has not started takes the idle hint
    // away.
    if ((d && d->isAttackMode) || !started || (d && d->isGameWin) || held) {
        SetFreeTeachClose();
        return;
    }
    // Another lesson has the finger now. The idle time is kept, not reset, and goes on counting
    // afterwards.
    if (PanelTeach::bePanelActive() || (PanelTeach::self && PanelTeach::self->teachEnum != TeachEnum::Teach_Null))
        return;
    if (beShowFreeTeach || (d && d->selectChapterI != 0)) return;
    freeTeachDelayTime += Time::deltaTime();
    if (freeTeachDelayTime > 5.f) {
        beShowFreeTeach = true;
        if (PanelTeach::self && joystick) {
            // Half the width of the stick's background becomes the sideways offset of the hint: a
            // width of 300 gives 150.
            const float half = joystick->joystickBackground ? joystick->joystickBackground->rect().width * 0.5f : 0.f;
            PanelTeach::self->SetFreeTeach(&joystick->transform(), Vector3(half, 0.f, 0.f), true,
                                           TeachFingerDic::F_RightDown);
        }
    }
}

void GamePanel::SetFreeTeachClose() {
    // Update gets here on many frames, so without this test it would keep clearing hints that
    // others have set on PanelTeach.
    if (!beShowFreeTeach) return;
    beShowFreeTeach = false;
    freeTeachDelayTime = 0.f;
    if (PanelTeach::self) PanelTeach::self->SetFreeTeach(nullptr, Vector3::zero(), false, TeachFingerDic::F_RightDown);
}

void GamePanel::SetDisAppear() {
    // The panel is moved aside and stays active, so OnDisable does not run and Update keeps the
    // cooldowns going.
    transform().SetPosition(initPos + Vector3(5000.f, 0.f, 0.f));
}

void GamePanel::SetAppear() {
    transform().SetPosition(initPos);
}

// ---- skill buttons, combination button, pause and return ----

void GamePanel::SetReleaseSkills(int i) {
    Data* d = Data::self;
    // The cooldown starts only if the player accepts the skill, so a refused press costs nothing.
    // The exact test against 0 relies on the reset in ShowSkillCD.
    if (Entry0(playerSkillIsInCD) == 0.f && !(d && d->beBtnDisable) && !playerSkillIsInCD.empty()) {
        if (Player::self && Player::self->SetControlSkill(i)) {
            beShowSkillTipAni = false;
            playerSkillIsInCD[0] = Entry0(playerSkillCD);
            SetFill(0, 1.f);
            PlaySkillClip(i);
        }
    }
    // Outside the cooldown test, so the press ends the lesson even when no skill is released.
    if (i == 0 && TeachStepShown(TeachEnum::Teach_Tank1_Skill))
        PanelTeach::self->SetEndTeach(TeachEnum::Teach_Tank1_Skill);
}

void GamePanel::SetFollowCReleaseSkills(int i) {
    Data* d = Data::self;
    if (followCSkillIsInCD.empty() || followCSkillIsInCD[0] != 0.f || (d && d->beBtnDisable)) return;
    beShowSkillTipAni = false;
    if (FollowC::self) FollowC::self->DoControlSkill();
    // The plane gives no answer to wait for, so its cooldown starts with the press itself.
    followCSkillIsInCD[0] = Entry0(followCSkillCD);
    SetFill(1, 1.f);
    PlaySkillClip(i);
}

void GamePanel::SetFlySkill() {
    Data* d = Data::self;
    if (followCFlyShillIsInCD.empty() || followCFlyShillIsInCD[0] != 0.f || (d && d->beBtnDisable)) return;
    if (FollowC::self) FollowC::self->SetFlySkill();
    followCFlyShillIsInCD[0] = Entry0(followCFlySkilCD);
    SetFill(2, 1.f);
    PlaySkillClip(0);
    // Reached only by a press that passed the checks above, so the lesson ends with a real use of
    // the skill. beTeachFlySkill records this until Opening clears it.
    if (TeachStepShown(TeachEnum::Teach_FlyModelSkill)) {
        PanelTeach::self->SetEndTeach(TeachEnum::Teach_FlyModelSkill);
        beTeachFlySkill = true;
    }
}

void GamePanel::BtnCombination() {
    Data* d = Data::self;
    if ((d && d->beBtnDisable) || beTeachBtnTransform) return;
    if (!Player::self || Player::self->curHp <= 0) return;
    if (!FollowC::self || FollowC::self->curHp <= 0) return;
    // Asked last, when tank and plane are known to be alive, and a refusal leaves the buttons as
    // they were.
    if (!combinationLab || !combinationLab->SetCombinationType(CombinationLab::CombinationType::使用中)) return;
    if (PanelTeach::self) PanelTeach::self->SetFreeTeach(nullptr, Vector3::zero(), false, TeachFingerDic::F_LeftDown);
    SetSkillBtnShown(0, false);
    SetSkillBtnShown(1, false);
    SetSkillBtnShown(3, true);
    PlayerCombinationMgr* m = PlayerCombinationMgr::Instance();
    const int k = m ? m->GetCombinationRoleI() : 0;
    if (m && k >= 0 && k < static_cast<int>(m->combinationConfig.size()) && !playerSkillCD.empty()) {
        const auto& skills = m->combinationConfig[k].playerProperty.SkillPropertys;
        // The combined role's cooldown takes the place of the tank's in entry 0 and stays until
        // RebuildSkillCD reads the tank's own value again.
        if (!skills.empty()) playerSkillCD[0] = std::max(skills[0].SkillCD, minSkillCD);
    }
    // The combined skill is ready at once, even if the tank's skill was still cooling down.
    if (!playerSkillIsInCD.empty()) playerSkillIsInCD[0] = 0.f;
    if (RawImage* img = transformSkillImg.get(); img && k >= 0 && k < static_cast<int>(transformSkillImgs.size()))
        img->texture = transformSkillImgs[k];
}

void GamePanel::setShowSkillTipAni() {
    auto choose = [this](int i) {
        // A chosen hint stands for 5 seconds before showSkillTipAni asks for another.
        tipSkillIndex = i;
        showSkillTipAniTime = 5.f;
        ShowOf(skillTipAni, true);
    };
    Data* d = Data::self;
    if (d && d->beFlyModel) {
        if (SkillBtnShown(2) && Entry0(followCFlyShillIsInCD) == 0.f) choose(2);
        return;
    }
    if (!SkillBtnShown(0) || !SkillBtnShown(1)) return;
    // A ready skill is chosen unless it was hinted last, so two ready skills take turns: after 0
    // comes 1, then 0 again. If the only ready skill was the last one, the hint stays where it is.
    if (Entry0(playerSkillIsInCD) == 0.f && tipSkillIndex != 0)
        choose(0);
    else if (Entry0(followCSkillIsInCD) == 0.f && tipSkillIndex != 1)
        choose(1);
}

void GamePanel::showSkillTipAni() {
    Transform* tip = skillTipAni.get();
    auto placeAt = [this, tip](int i) {
        if (!tip || i < 0 || i >= static_cast<int>(playerSkillBtn.size()) || !playerSkillBtn[i]) return;
        tip->SetPosition(playerSkillBtn[i]->transform().position());
    };
    PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    if (comb && comb->BeCombinationIng()) {
        if (Entry0(playerSkillIsInCD) == 0.f) {
            // Index 3 marks the hint as already placed, so this runs once per ready period. The -1
            // set during the cooldown lets it come back afterwards.
            if (tipSkillIndex != 3) {
                tipSkillIndex = 3;
                placeAt(3);
                ShowOf(skillTipAni, true);
            }
        } else {
            ShowOf(skillTipAni, false);
            tipSkillIndex = -1;
        }
        return;
    }
    Data* d = Data::self;
    const bool fly = d && d->beFlyModel;
    // In fly mode only the fly skill counts. Otherwise the hint goes only when both skills are
    // cooling down, as one ready skill is enough to point at.
    const bool hide = (fly ? (Entry0(followCFlyShillIsInCD) != 0.f || !SkillBtnShown(2))
                           : (Entry0(playerSkillIsInCD) != 0.f && Entry0(followCSkillIsInCD) != 0.f)) ||
                      beTeachBtnTransform;
    if (hide) {
        beShowSkillTipAni = false;
        ShowOf(skillTipAni, false);
        return;
    }
    // When the hint returns after being hidden, a skill is chosen at once and not when the old
    // timer runs out.
    if (!beShowSkillTipAni) {
        beShowSkillTipAni = true;
        setShowSkillTipAni();
    }
    showSkillTipAniTime -= Time::deltaTime();
    if (showSkillTipAniTime < 0.f) {
        setShowSkillTipAni();
        return;
    }
    // Repeated on each frame, so the hint stays on its button if the layout moves.
    placeAt(tipSkillIndex);
}

bool GamePanel::SetTeachBtnTransform(bool beTeach) {
    // The introduction has two halves: the call with true raises and holds the button, and its end
    // calls again with false to move it back and unlock play. False here means there is nothing to
    // introduce, and the caller goes on by itself.
    if (beHasTeachBtnTransform || !CheckShowBtnCombination()) return false;
    Data* d = Data::self;
    RectTransform* rt = btnCombinationTF.get();
    Ref<GamePanel> me(this);
    if (beTeach) {
        ShowOf(combinationLab, true);
        if (PlayerCombinationMgr* m = PlayerCombinationMgr::Instance()) m->SetCombinationCollectN(1, 0, true);
        beTeachBtnTransform = true;
        Show(btnCombinationBG, true);
        if (d) d->beBtnDisable = true;
        Effect(&SoundEffectMgr::E_Btn_Appear);
        if (rt) {
            const Vector2 raised = rt->anchoredPosition() + Vector2(0.f, 200.f);
            rt->SetAnchoredPosition(raised);
            // The button is already at this point, so the tween moves nothing and serves as a hold
            // of 2 seconds in unscaled time.
            Tweens::MoveAnchored(*rt, raised, 2.f)
                .SetUnscaled()
                .OnComplete(BindLive(this, &GamePanel::SetTeachBtnTransform, false));
        } else {
            // With nothing to animate, the second half runs directly; otherwise the buttons would
            // stay locked.
            SetTeachBtnTransform(false);
        }
        return true;
    }
    Effect(&SoundEffectMgr::E_Btn_Move);
    auto done = [me] {
        // The panel may be gone by the time the tween ends.
        GamePanel* p = me.get();
        if (!p) return;
        p->beTeachBtnTransform = false;
        p->beHasTeachBtnTransform = true;
        Show(p->btnCombinationBG, false);
        // Awake reads this back, so the introduction is not played again in later sessions.
        PlayerPrefs::SetInt("beHasTeachBtnTransform", 1);
        if (Data::self) Data::self->beBtnDisable = false;
        if (GameObject* b = p->btnCombination.get()) {
            // Switching off and on makes the button's components go through their enable step
            // again.
            b->SetActive(false);
            b->SetActive(true);
        }
        if (TaskShow* t = p->taskShow.get()) t->setStartTask();
    };
    if (rt)
        Tweens::MoveAnchored(*rt, Vector2(initBtnTransformPos.x, initBtnTransformPos.y), 0.2f)
            .SetUnscaled()
            .OnComplete(done);
    else
        done();
    return false;
}

void GamePanel::setStartTaskAni() {
    // When the introduction runs, its end starts the task; starting it here as well would do so
    // twice.
    if (!SetTeachBtnTransform(true))
        if (TaskShow* t = taskShow.get()) t->setStartTask();
}

void GamePanel::stopGame() {
    Data* d = Data::self;
    // No pause during the win animation, a running lesson, the player's death or while buttons are
    // locked.
    if (beGameWinAni) return;
    if (PanelTeach::self && PanelTeach::self->teachEnum != TeachEnum::Teach_Null) return;
    if (Player::self && (Player::self->curStateType == Player::StateEnum::Dead || Player::self->isDead)) return;
    if (d && d->beBtnDisable) return;
    Effect(&SoundEffectMgr::E_Btn_Back);
    SetJoySticMove();
    // The pause belongs to the pause panel, which lets go of it as it closes: none without a panel to close.
    if (!PanelGamePause::OpenPanel()) return;
    TimeScale::SetPause(true);
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && s->beAllSoundPlay) {
        // Only the volume drops, and only if sound is on; GoBackRoutine raises it to 1 under the
        // same condition.
        s->SetBgAudioVolume(0.f);
        s->SetSpeakAudioVolume(0.f);
    }
    if (InitSet::self && static_cast<int>(InitSet::self->buildChannel) == 2) {
        if (BaiduInit::self)
            BaiduInit::self->Pause();
        else
            Log::Debug("百度SDK没有Init（），BaiduInit");
    }
}

void GamePanel::GoBackCapter() {
    // The run is marked as over and the pools are emptied before the routine starts waiting, so
    // play does not go on behind the loading screen.
    if (ChapterMgr::self) ChapterMgr::self->GameStart = false;
    Data* d = Data::self;
    if (d) {
        d->isGameOver = true;
        if (d->objectPool) d->objectPool->SetHideAll();
        if (d->uiPool) d->uiPool->SetHideAll();
    }
    StartRoutine(GoBackRoutine());
}

Routine GamePanel::GoBackRoutine() {
    if (SoundEffectMgr* s = SoundEffectMgr::self) {
        s->SetLoopAudioStop();
        if (s->beAllSoundPlay) {
            s->SetBgAudioVolume(1.f);
            s->SetSpeakAudioVolume(1.f);
        }
    }
    // The run was stopped and the pools emptied by GoBackCapter, which starts this.
    PanelLoading* loading = UiMgr::self ? UiMgr::self->panelLoading.get() : nullptr;
    if (loading) loading->openPanel();
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayBgAC(s->M_BG_Menu);
    // Without a loading panel the scene load is skipped and the tank selection opens directly.
    if (loading) co_await loading->StartLoadScene("Clear");
    // Deactivating runs OnDisable, so the replaced roles and the normal mode are back before
    // PanelSelectTank opens.
    gameObject().SetActive(false);
    PanelSelectTank::OpenPanel(false, false, false);
}

// ---- displays, fly-section layout and win ----

void GamePanel::showGameWin() {
    Data* d = Data::self;
    Player* player = Player::self;
    // Endless mode hides the pooled objects and leaves isGameWin and GameStart as they are. It
    // also returns before the repeat guard below, so each call plays the win animation.
    if (Mode(GameMode::无尽模式)) {
        beGameWinAni = true;
        if (d && d->objectPool) d->objectPool->SetHideAll();
        if (TaskShow* t = taskShow.get()) t->showGameWinAni();
        if (d) {
            d->UpdateGamePlayRoleHp();
            d->beBtnDisable = true;
        }
        if (player) player->IsDisControl = true;
        SetJoySticMove();
        return;
    }
    // Lets only the first win through until Opening clears the flag, which also keeps stopGame
    // from pausing meanwhile.
    if (beGameWinAni) return;
    beGameWinAni = true;
    if (d) {
        d->isGameWin = true;
        d->UpdateGamePlayRoleHp();
        d->beBtnDisable = true;
    }
    if (TaskShow* t = taskShow.get()) t->showGameWinAni();
    SetJoySticMove();
    if (ChapterMgr::self) ChapterMgr::self->GameStart = false;
    if (player) player->IsDisControl = true;
    if (FollowC::self) FollowC::self->SetFlyControl(false);
}

void GamePanel::showBossHp(int hp, int MaxHp, int AllMaxHp, ChapterBossEnum bossEnum) {
    BossHp* bar = bossHp.get();
    if (!bar) return;
    // Endless mode replaces MaxHp with a tenth of AllMaxHp in whole numbers: 5005 gives 500.
    bar->showBossHp(hp, Mode(GameMode::无尽模式) ? AllMaxHp / 10 : MaxHp, AllMaxHp, bossEnum);
}

void GamePanel::SetShowBossCome() {
    ShowOf(BossComePanel, true);
    if (BossComeAudio && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(BossComeAudio);
}

void GamePanel::showAnimalWavesNear(int wavenums, int maxwave) {
    if (TaskShow* t = taskShow.get()) t->showAnimalWavesNear(wavenums, maxwave);
}

void GamePanel::showHitAni(HitAniType aniType, const AssetRef<AudioClip>& clip) {
    // Animation and sound are independent: an empty clip leaves the pop-up silent, and a missing
    // pop-up still lets the clip play.
    if (GameDoubleHit* g = gameDoubleHit.get()) g->showHitAni(aniType);
    if (clip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(clip);
}

void GamePanel::showGoRightAni(bool show) {
    if (GoRight* g = goRightAni.get()) g->showGoRight(show);
}

void GamePanel::SetFlyPanel(bool) {
    Data* d = Data::self;
    Show(flyShootPanel, true);
    // The fly layout replaces the normal panel, while the task display and the pause button stay
    // in use.
    Show(nomalPanel, false);
    Show(taskTopShow, true);
    Show(pauseObj, true);
    SetSkillBtnShown(0, false);
    SetSkillBtnShown(1, false);
    // The fly skill needs a plane index other than 0, and also cancelled lessons, a finished fly
    // lesson or a chapter index above 4.
    const bool fly =
        d && d->curFollowCI != 0 &&
        (CancelTeach() || TeachMgr::CheckTeachOver(TeachEnum::Teach_FlyModelSkill) || d->selectChapterI > 4);
    SetSkillBtnShown(2, fly);
}

void GamePanel::SetFlyStart() {
    if (GameObject* f = flyShootPanel.get())
        if (FlyRunPanel* p = f->GetComponent<FlyRunPanel>()) p->SetShowFlyStart();
}

void GamePanel::SetFlyBossComeWarn() {
    if (GameObject* f = flyShootPanel.get())
        if (FlyRunPanel* p = f->GetComponent<FlyRunPanel>()) p->SetShowBossComeWarn();
}

void GamePanel::SetShowCardTip(bool) {
    if (TaskShow* t = taskShow.get())
        if (CardControlEffect* cards = t->cardControlEffect.get()) cards->SetCardTip();
}

void GamePanel::ShowBattleHp(bool bePlayer, int curHp, int maxHp) {
    // Whole hit points become floats here for ShowHp; without a battle panel the call is dropped.
    if (PanelBattlePlay* p = battlePanel.get())
        p->ShowHp(bePlayer, static_cast<float>(curHp), static_cast<float>(maxHp));
}
