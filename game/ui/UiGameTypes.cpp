/*
 * Fills the type registry with the UI components and some plain structs nested in them, and sets
 * name and number tables for the UI's enums. RegisterUiGameTypes is the entry: it runs
 * RegisterEnums, then registers the types group by group, with two more enum tables set ahead of
 * the groups they belong to. Some types get their field list here through a lambda; others, such
 * as UiMgr and UiDepth, keep theirs in a static Register of the class. The strings are independent
 * of the C++ names, so the compiler does not notice when the two drift apart.
 */
#include "game/ui/UiGameTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/BossHp.h"
#include "game/garage/ShowTips.h"
#include "game/level/TaskShow.h"
#include "game/modes/PanelBattlePlay.h"
#include "game/player/CombinationLab.h"
#include "game/player/Joystick.h"
#include "game/services/ChannelID.h"
#include "game/services/LogmentPathEnum.h"
#include "game/services/PanelUserPrivacy.h"
#include "game/ui/BiontHp.h"
#include "game/ui/ChangeUIImageTarget.h"
#include "game/ui/DoParticle.h"
#include "game/ui/DoRotate.h"
#include "game/ui/DoScaleControl.h"
#include "game/ui/DoShowInterval.h"
#include "game/ui/EventContrl.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/FlashHp.h"
#include "game/ui/FormBase.h"
#include "game/ui/GameDoubleHit.h"
#include "game/ui/GamePanel.h"
#include "game/ui/GameWinAni.h"
#include "game/ui/GoRight.h"
#include "game/ui/HeadIma.h"
#include "game/ui/HitAni.h"
#include "game/ui/HitAniType.h"
#include "game/ui/LabelHp.h"
#include "game/ui/MainMenuBtnControl.h"
#include "game/ui/MainMenuInitAni.h"
#include "game/ui/PanelBase.h"
#include "game/ui/PanelGameAbout.h"
#include "game/ui/PanelGameHelp.h"
#include "game/ui/PanelGameOption.h"
#include "game/ui/PanelGameRun.h"
#include "game/ui/PanelInAni.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/SelectButton.h"
#include "game/ui/SelectPoint.h"
#include "game/ui/SetFormOrderLayer.h"
#include "game/ui/SetOrderLayer.h"
#include "game/ui/ShowCostBtn.h"
#include "game/ui/ShowWordTips.h"
#include "game/ui/SpriteNumber.h"
#include "game/ui/SpriterNumberMgr.h"
#include "game/ui/UIGameItemObj.h"
#include "game/ui/UIMgrControl.h"
#include "game/ui/UIShowOnChannel.h"
#include "game/ui/UiDepth.h"
#include "game/ui/UiMgr.h"
#include "game/ui/UiPanelBase.h"
#include "game/ui/UiPanelMgr.h"

using namespace eng;

namespace {

// Each table pairs an enumerator's name with its number, written out by hand. Nothing here derives
// them from the enum, so a new or renumbered enumerator needs the same change in its table, or the
// name and the C++ value part ways.
void RegisterEnums() {
    // UiMgr::curGameState starts as ST_GamePanel, 0; UiMgr::SetGameState acts on ST_MainMenu, 1.
    EnumTable<GameStateEnum>::Set({{"ST_GamePanel", 0},
                                   {"ST_MainMenu", 1},
                                   {"ST_SelectTank", 2},
                                   {"ST_SelectPlane", 3},
                                   {"ST_SelectChapter", 4},
                                   {"ST_Shop", 5}});
    // UiMgr::SetPosInCanvas has a case for each of these names but Center, which falls to its
    // default branch and gets no half size added.
    EnumTable<SetInCanvas>::Set({{"Center", 0},
                                 {"Top_Center", 1},
                                 {"Bottom_Center", 2},
                                 {"Left_Top", 3},
                                 {"Left_Center", 4},
                                 {"Left_Bottom", 5},
                                 {"Right_Top", 6},
                                 {"Right_Center", 7},
                                 {"Right_Bottom", 8}});
    // Same numbers as UiMgr::DialogueType in the class; DialogueOfRole::speaker has this type and
    // starts as Player, 0.
    EnumTable<UiMgr::DialogueType>::Set({{"Player", 0}, {"FollowT", 1}, {"FollowC", 2}, {"Enemy", 3}});
    EnumTable<UiMgr::DialogueEnum>::Set({{"StartDia", 0}, {"EndDia", 1}, {"BossDia", 2}, {"TriggerDia", 3}});
    // The digit sets run from 0 to 21 without a gap, matching UiMgr::NumSpriteEnum. A new set
    // belongs at the end with 22: inserting one in the middle would shift those behind it, and a
    // number kept outside the code would then select another set.
    EnumTable<UiMgr::NumSpriteEnum>::Set(
        {{"Yellow", 0},           {"Red", 1},         {"White", 2},     {"Green", 3},        {"CoinsNum", 4},
         {"RMBNum", 5},           {"LevelNum", 6},    {"LvNum", 7},     {"HurtNum", 8},      {"PowerNum", 9},
         {"RMB_YellowNum", 10},   {"HeartNum", 11},   {"BossHp", 12},   {"WaveNum", 13},     {"HitNum", 14},
         {"TargetNum", 15},       {"ChapterNum", 16}, {"RMB_Blue", 17}, {"DistanceNum", 18}, {"EndLessWaveNum", 19},
         {"EndLessWaveNum1", 20}, {"PKDownCount", 21}});
    // NONE is the value UIMgrControl tests for: a panel that has it reports no page. The numbers
    // run from 0 to 39 and then from 41 to 45, so a number cannot be read off the position in the
    // list. 匹配对手界面, for example, stands at position 40 counted from zero but carries 41;
    // renumbering by position would move it and the four after it down by one. The Chinese names
    // are string data, so re-encoding this file would change them.
    EnumTable<LogmentPathEnum>::Set({{"NONE", 0},
                                     {"Path_MainMenu", 1},
                                     {"Path_SelectTank", 2},
                                     {"Path_SelectPlane", 3},
                                     {"Path_SelectChapter", 4},
                                     {"Path_TankUpdate", 5},
                                     {"Path_PlaneUpdate", 6},
                                     {"Path_GamePanel", 7},
                                     {"Path_ChapteLogal", 8},
                                     {"Path_Update", 9},
                                     {"Path_Vip", 10},
                                     {"Path_Shop", 11},
                                     {"Path_Lucky", 12},
                                     {"Path_LuckyGet", 13},
                                     {"Path_BuyEnergy", 14},
                                     {"Path_Success", 15},
                                     {"Path_Fail", 16},
                                     {"Path_GameRelive", 17},
                                     {"Path_RepairTip", 18},
                                     {"Path_Repair", 19},
                                     {"Path_SevenLogin", 20},
                                     {"Path_BuyRole", 21},
                                     {"Path_Vip1", 22},
                                     {"Path_Vip2", 23},
                                     {"Path_CJHT", 24},
                                     {"Path_WDTMB", 25},
                                     {"Path_VSTLW", 26},
                                     {"Path_TryRole", 27},
                                     {"Path_YSQ", 28},
                                     {"Path_Vip3", 29},
                                     {"Path_Vip3_CZ", 30},
                                     {"Path_Month", 31},
                                     {"Path_Lottery", 32},
                                     {"Path_NewYear", 33},
                                     {"Path_EndLessGoal", 34},
                                     {"Path_EndLessSettle", 35},
                                     {"Path_EndLessSupply", 36},
                                     {"小红花兑换界面", 37},
                                     {"黄金荣耀降临礼包", 38},
                                     {"Tumbry支援礼包001", 39},
                                     {"匹配对手界面", 41},
                                     {"对战模式结算界面", 42},
                                     {"对战模式排行榜界面", 43},
                                     {"对战模式准备界面", 44},
                                     {"对战模式修复界面", 45}});
}

} // namespace

// The enum tables come first, so they are in place before a type with such a field is registered,
// like UIMgrControl with its pathEnum. HitAniType and ChannelID are set further down, each at the
// head of its own group. Keep a new enum's table ahead of the types that use it.
void RegisterUiGameTypes() {
    RegisterEnums();
    // A struct nested in a class is registered under the dotted name of both. This one precedes
    // UiMgr, whose playerSkillAudios is a list of it.
    TypeRegistry::Register<UiMgr::SkillAudio>("UiMgr.SkillAudio", [](TypeBuilder<UiMgr::SkillAudio>& t) {
        t.field("audioClips", &UiMgr::SkillAudio::audioClips);
    });
    // The table for the type of speaker, DialogueType, has already been set by RegisterEnums at
    // this point.
    TypeRegistry::Register<UiMgr::DialogueOfRole>("UiMgr.DialogueOfRole", [](TypeBuilder<UiMgr::DialogueOfRole>& t) {
        t.field("speaker", &UiMgr::DialogueOfRole::speaker).field("word", &UiMgr::DialogueOfRole::word);
    });
    // The field list of this type is in UiMgr::Register, so a new field of UiMgr is added there
    // and not here. The same split holds for UIMgrControl and UiDepth below.
    TypeRegistry::Register<UiMgr>("UiMgr");
    TypeRegistry::Register<PanelBase>("PanelBase");
    TypeRegistry::Register<UIMgrControl>("UIMgrControl");
    TypeRegistry::Register<EventTriggerListener>("EventTriggerListener");
    TypeRegistry::Register<FormBase>("FormBase");
    TypeRegistry::Register<EventContrl>("EventContrl");
    TypeRegistry::Register<UiDepth>("UiDepth");
    TypeRegistry::Register<SetOrderLayer>("SetOrderLayer");
    TypeRegistry::Register<SetFormOrderLayer>("SetFormOrderLayer");
    TypeRegistry::Register<PanelShowTips>("PanelShowTips");
    TypeRegistry::Register<ShowWordTips>("ShowWordTips");
    TypeRegistry::Register<PanelLoading>("PanelLoading");
    TypeRegistry::Register<PanelMainMenu>("PanelMainMenu");
    TypeRegistry::Register<GamePanel>("GamePanel", [](TypeBuilder<GamePanel>& t) {
        using G = GamePanel;
        // Each string repeats the member's spelling, down to nomalPanel. The two are separate:
        // renaming the member leaves the string alone, and the compiler checks only the member
        // pointer. Change a string only together with whatever data names the field by it. Note
        // that transformSkillImg and transformSkillImgs are two fields that differ by one letter.
        t.field("nomalPanel", &G::nomalPanel)
            .field("flyShootPanel", &G::flyShootPanel)
            .field("battlePanel", &G::battlePanel)
            .field("attackBtn", &G::attackBtn)
            .field("BossComePanel", &G::BossComePanel)
            .field("playerSkillCDTmImage", &G::playerSkillCDTmImage)
            .field("playerSkillBtn", &G::playerSkillBtn)
            .field("BossComeAudio", &G::BossComeAudio)
            .field("attackBtnCD", &G::attackBtnCD)
            .field("taskShow", &G::taskShow)
            .field("joystick", &G::joystick)
            .field("gameDoubleHit", &G::gameDoubleHit)
            .field("goRightAni", &G::goRightAni)
            .field("bossHp", &G::bossHp)
            .field("skillTipAni", &G::skillTipAni)
            .field("taskTopShow", &G::taskTopShow)
            .field("pauseObj", &G::pauseObj)
            .field("combinationLab", &G::combinationLab)
            .field("btnCombination", &G::btnCombination)
            .field("btnCombinationBG", &G::btnCombinationBG)
            .field("transformSkillImg", &G::transformSkillImg)
            .field("transformSkillImgs", &G::transformSkillImgs);
    });
    TypeRegistry::Register<GameDoubleHit>("GameDoubleHit", [](TypeBuilder<GameDoubleHit>& t) {
        t.field("HitTF", &GameDoubleHit::HitTF).field("hitAni", &GameDoubleHit::hitAni);
    });
    TypeRegistry::Register<GoRight>("GoRight");
    TypeRegistry::Register<GameWinAni>(
        "GameWinAni", [](TypeBuilder<GameWinAni>& t) { t.field("win_animator", &GameWinAni::win_animator); });

    // Neighbours the UI content and its callers name.
    TypeRegistry::Register<PanelUserPrivacy>("PanelUserPrivacy");
    TypeRegistry::Register<MainMenuInitAni>("MainMenuInitAni");
    TypeRegistry::Register<MainMenuBtnControl>("MainMenuBtnControl");

    // Number, item, HP and hit widgets.
    EnumTable<HitAniType>::Set({{"CZ", 0}, {"GDPL", 1}, {"WRND", 2}, {"ZLH", 3}});
    // This group is registered by name alone; UIGameItemObj, for one, declares a static Register
    // for its fields. The HitAniType table is set before the group, and so ahead of HitAni.
    TypeRegistry::Register<SpriterNumberMgr>("SpriterNumberMgr");
    TypeRegistry::Register<SpriteNumber>("SpriteNumber");
    TypeRegistry::Register<UIGameItemObj>("UIGameItemObj");
    TypeRegistry::Register<ShowCostBtn>("ShowCostBtn");
    TypeRegistry::Register<BiontHp>("BiontHp");
    TypeRegistry::Register<FlashHp>("FlashHp");
    TypeRegistry::Register<LabelHp>("LabelHp");
    TypeRegistry::Register<HeadIma>("HeadIma");
    TypeRegistry::Register<HitAni>("HitAni");

    // UI animation behaviours, tab widgets, the by-name panel framework and the options pages.
    EnumTable<ChannelID>::Set({{"通用", 0}, {"移动", 1}, {"电信", 2}, {"联通", 3}, {"移动MM", 4}});
    TypeRegistry::Register<DoScaleControl::ScaleConfig>("DoScaleControl.ScaleConfig",
                                                        [](TypeBuilder<DoScaleControl::ScaleConfig>& t) {
                                                            using C = DoScaleControl::ScaleConfig;
                                                            // The strings follow the members here too, including
                                                            // the leading underscore of _looptype.
                                                            t.field("endScaleV3", &C::endScaleV3)
                                                                .field("time", &C::time)
                                                                .field("delayTime", &C::delayTime)
                                                                .field("isLoop", &C::isLoop)
                                                                .field("isUnscaled", &C::isUnscaled)
                                                                .field("_looptype", &C::_looptype)
                                                                .field("ease", &C::ease);
                                                        });
    // Registered before SelectButton, in the same order as ScaleConfig before DoScaleControl and
    // SkillAudio before UiMgr: the nested struct first, then the class around it.
    TypeRegistry::Register<SelectButton::S_Button>("SelectButton.S_Button", [](TypeBuilder<SelectButton::S_Button>& t) {
        t.field("btnItem", &SelectButton::S_Button::btnItem)
            .field("selectObj", &SelectButton::S_Button::selectObj)
            .field("unSelectObj", &SelectButton::S_Button::unSelectObj);
    });
    TypeRegistry::Register<DoRotate>("DoRotate");
    TypeRegistry::Register<DoScaleControl>("DoScaleControl");
    TypeRegistry::Register<DoShowInterval>("DoShowInterval");
    TypeRegistry::Register<DoParticle>("DoParticle");
    TypeRegistry::Register<PanelInAni>("PanelInAni");
    TypeRegistry::Register<SelectButton>("SelectButton");
    TypeRegistry::Register<SelectPoint>("SelectPoint");
    // Its channelID field is a ChannelID, whose names were set at the head of this group; the
    // field starts as 通用, which is 0 in the table.
    TypeRegistry::Register<UIShowOnChannel>("UIShowOnChannel");
    TypeRegistry::Register<ChangeUIImageTarget>("ChangeUIImageTarget");
    // The types of the by-name panel framework close the list. A new UI component gets its own
    // line in this function; the string is the name it is registered under, and for the types that
    // are not nested it equals the class name.
    TypeRegistry::Register<UiPanelBase>("UiPanelBase");
    TypeRegistry::Register<UiPanelMgr>("UiPanelMgr");
    TypeRegistry::Register<PanelGameRun>("PanelGameRun");
    TypeRegistry::Register<PanelGameAbout>("PanelGameAbout");
    TypeRegistry::Register<PanelGameHelp>("PanelGameHelp");
    TypeRegistry::Register<PanelGameOption>("PanelGameOption");
}
