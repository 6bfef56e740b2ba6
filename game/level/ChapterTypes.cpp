/*
 * Ties text names to enum values, struct fields and component types, so that the engine can reach
 * them by name. RegisterChapterTypes is the one entry point: it sets the enum tables, then
 * describes the chapter table from its inner structs outward, then the task display, and last
 * ChapterBoot. The names are plain strings, separate from the C++ identifiers. Renaming a member
 * therefore leaves its string as it was, and changing a string cuts off whatever still uses the
 * old name.
 */
#include "game/level/ChapterTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "game/garage/CardControlEffect.h"
#include "game/level/ChapterBoot.h"
#include "game/level/ChapterMgr.h"
#include "game/level/TaskEndLessWave.h"
#include "game/level/TaskShow.h"
#include "game/level/TaskStart.h"
#include "game/level/TaskTip.h"
#include "game/level/TipRewardRole.h"
#include "game/level/TopTaskShow.h"
#include "game/level/WinPoint.h"
#include "game/modes/FlyShootModel.h"
#include "game/ui/GameWinAni.h"
#include "game/ui/SpriteNumber.h"

using namespace eng;

namespace {

// The numbers are typed by hand and must equal the enumerators' values; the compiler does not
// compare them. A new enumerator needs its own pair here to have a name.
void RegisterEnums() {
    // The odd spellings match the enumerators and act as keys. Limit_Time, for example, is 2 here
    // and in the enum, and it is the value that makes ChapterMgr run its countdown.
    EnumTable<ChapterTargetType>::Set(
        {{"Resuce_Animal", 0}, {"Resuce_Animal_Mode", 1}, {"Limit_Time", 2}, {"Resuce_Boss", 3}, {"Reach_End", 4}});
    // Covers 0 to 9 without a gap. A chapter row uses this type to say which kind each
    // resucedAnimals entry counts.
    EnumTable<AnimalType>::Set({{"All", 0},
                                {"LandSpecial", 1},
                                {"LandNormal", 2},
                                {"SkyNormal", 3},
                                {"SkySpecial", 4},
                                {"LandBoom", 5},
                                {"LandFar", 6},
                                {"LandThrowBullet", 7},
                                {"LandHide", 8},
                                {"SpiderFollow", 9}});
    EnumTable<StarsConditionEnum>::Set({{"Stars_LevelTarget", 0}, {"Stars_Limint", 1}});
    // Names the bosses for BossHPConf::bossType. The row's bossEnum is a different type,
    // ChapterBossEnum, so the two sets of names are not interchangeable.
    EnumTable<BossType>::Set({{"Boss0", 0}, {"Boss1", 1}});
    // Fly_Start is the state ChapterMgr::ShowFlyShootModel hands to the section.
    EnumTable<FlyModelState>::Set({{"Fly_Null", 0}, {"Fly_Start", 1}, {"Fly_Idle", 2}, {"Fly_Run", 3}, {"Fly_End", 4}});
}

void RegisterTable() {
    using C = ChapterMgr::ChapterContrl;
    // The dotted names follow the C++ nesting: this struct sits inside ChapterContrl, which sits
    // inside ChapterMgr. It is described before ChapterContrl, which holds a vector of it.
    TypeRegistry::Register<C::ResucedAnimal>("ChapterMgr.ChapterContrl.ResucedAnimal",
                                             [](TypeBuilder<C::ResucedAnimal>& t) {
                                                 t.field("resuceAnimalType", &C::ResucedAnimal::resuceAnimalType)
                                                     .field("resuceAnimalNum", &C::ResucedAnimal::resuceAnimalNum);
                                             });
    TypeRegistry::Register<C::BossHPConf>("ChapterMgr.ChapterContrl.BossHPConf", [](TypeBuilder<C::BossHPConf>& t) {
        t.field("bossType", &C::BossHPConf::bossType).field("BossHpOfOne", &C::BossHPConf::BossHpOfOne);
    });
    // Wave belongs to ChapterMgr itself, so its name has no ChapterContrl part even though only
    // chapter rows hold waves in this table.
    TypeRegistry::Register<ChapterMgr::Wave>(
        "ChapterMgr.Wave", [](TypeBuilder<ChapterMgr::Wave>& t) { t.field("Enemys", &ChapterMgr::Wave::Enemys); });
    using S = ChapterMgr::LevelStarsCondition;
    // Also nested directly in ChapterMgr. The position of an entry in a row's levelStarsCondition
    // matters, so the data must keep its order.
    TypeRegistry::Register<S>("ChapterMgr.LevelStarsCondition", [](TypeBuilder<S>& t) {
        t.field("conditionEnum", &S::conditionEnum).field("conditionNum", &S::conditionNum);
    });
    // Lists the whole row; a field added to the struct has to be added here too, or it cannot be
    // reached by name. chapterName doubles as the scene name that loadGameLevel opens. Of the two
    // time fields, limitTime is the one that SetInitData copies into the countdown.
    TypeRegistry::Register<C>("ChapterMgr.ChapterContrl", [](TypeBuilder<C>& t) {
        t.field("chapterName", &C::chapterName)
            .field("chapterLv", &C::chapterLv)
            .field("chapterType", &C::chapterType)
            .field("ChapterMaxLimitTm", &C::ChapterMaxLimitTm)
            .field("resuceAnimalModeNums", &C::resuceAnimalModeNums)
            .field("resuceAnimalNum", &C::resuceAnimalNum)
            .field("resucedAnimals", &C::resucedAnimals)
            .field("limitTime", &C::limitTime)
            .field("bossEnum", &C::bossEnum)
            .field("BossHpConfigues", &C::BossHpConfigues)
            .field("EnemyWaves", &C::EnemyWaves)
            .field("levelStarsCondition", &C::levelStarsCondition);
    });
    using K = ChapterMgr::ComboEnemyConfs;
    // Order matters in the data: ComboStepFor treats the last entry as the highest, and a kill
    // count up to it must equal some ComboNum exactly to show anything.
    TypeRegistry::Register<K::ComboEnemyConfigue>(
        "ChapterMgr.ComboEnemyConfs.ComboEnemyConfigue", [](TypeBuilder<K::ComboEnemyConfigue>& t) {
            t.field("hitAniType", &K::ComboEnemyConfigue::hitAniType)
                .field("ComboNum", &K::ComboEnemyConfigue::ComboNum)
                .field("audioclip_Combo", &K::ComboEnemyConfigue::audioclip_Combo);
        });
    // ComboEnemyIntervalTm and MaxComboIntervalAdd have defaults of 3 seconds and 5 kills in the
    // struct. Setting the second to 0 ends the combo display at the last step.
    TypeRegistry::Register<K>("ChapterMgr.ComboEnemyConfs", [](TypeBuilder<K>& t) {
        t.field("ComboEnemyConf", &K::ComboEnemyConf)
            .field("ComboEnemyIntervalTm", &K::ComboEnemyIntervalTm)
            .field("MaxComboIntervalAdd", &K::MaxComboIntervalAdd);
    });
    using D = ChapterMgr::ChapterRewardDebris;
    // One row per chapter is enough, as the lookup stops at the first match. maxDebris itself is
    // not drawn unless it equals minDebris: 2 and 5 give 2 to 4, while 3 and 3 give 3.
    TypeRegistry::Register<D>("ChapterMgr.ChapterRewardDebris", [](TypeBuilder<D>& t) {
        t.field("chapterI", &D::chapterI)
            .field("debrisType", &D::debrisType)
            .field("minDebris", &D::minDebris)
            .field("maxDebris", &D::maxDebris);
    });
    using M = ChapterMgr::ChapterRewardDiamond;
    // Rows may share a chapterI here. They are tried in table order until one pays, so their order
    // affects which reward comes first.
    TypeRegistry::Register<M>("ChapterMgr.ChapterRewardDiamond", [](TypeBuilder<M>& t) {
        t.field("chapterI", &M::chapterI).field("rewardNum", &M::rewardNum).field("percent", &M::percent);
    });
    // Only settings are listed. Per-level state such as CurLimitTm, GameStart and the kill counts
    // is left out, because SetInitData and play itself set it. The two methods are registered as
    // well, so they can be called by these strings; SwitchPlayer takes the role index as its int
    // argument.
    TypeRegistry::Register<ChapterMgr>("ChapterMgr", [](TypeBuilder<ChapterMgr>& t) {
        t.field("chaptersCtrl", &ChapterMgr::chaptersCtrl)
            .field("ComboEnemyConfigues", &ChapterMgr::ComboEnemyConfigues)
            .field("chapterRewardDebris", &ChapterMgr::chapterRewardDebris)
            .field("chapterRewardDiamond", &ChapterMgr::chapterRewardDiamond)
            .field("chapterRewardBaseCoins", &ChapterMgr::chapterRewardBaseCoins)
            .field("minRewardCoinsRange", &ChapterMgr::minRewardCoinsRange)
            .field("maxRewardCoinsRange", &ChapterMgr::maxRewardCoinsRange)
            .field("chapterCoinsAddNum", &ChapterMgr::chapterCoinsAddNum)
            .field("NewPlayerEffect", &ChapterMgr::NewPlayerEffect)
            .field("dialogueSpeakTm", &ChapterMgr::dialogueSpeakTm)
            .method("ShowFlyShootModel", &ChapterMgr::ShowFlyShootModel)
            .method("SwitchPlayer", &ChapterMgr::SwitchPlayer);
    });
}

// TaskShow and its banners name one another in their fields, for instance taskStart here and
// taskShow in TaskStart, so a rename on one side has to be checked on the other.
void RegisterTask() {
    TypeRegistry::Register<TaskShow>("TaskShow", [](TypeBuilder<TaskShow>& t) {
        t.field("taskStart", &TaskShow::taskStart)
            .field("taskTip", &TaskShow::taskTip)
            .field("winAni", &TaskShow::winAni)
            .field("endLessWinAni", &TaskShow::endLessWinAni)
            .field("cardControlEffect", &TaskShow::cardControlEffect)
            .field("taskEndLessWave", &TaskShow::taskEndLessWave)
            .field("taskEndLessStart", &TaskShow::taskEndLessStart)
            .field("tipRewardRole", &TaskShow::tipRewardRole)
            .field("resuceBossImg", &TaskShow::resuceBossImg);
    });
    // The field taskwords here and taskWords in TaskStart differ only in the case of one letter,
    // so the strings must be copied exactly.
    TypeRegistry::Register<TaskStart::TaskWord>("TaskStart.TaskWord", [](TypeBuilder<TaskStart::TaskWord>& t) {
        t.field("chapterType", &TaskStart::TaskWord::chapterType).field("taskwords", &TaskStart::TaskWord::taskwords);
    });
    // There are five task_ fields, as many as ChapterTargetType has goals. Spellings such as
    // nomalContent are keys too, and correcting one would break its link to the data.
    TypeRegistry::Register<TaskStart>("TaskStart", [](TypeBuilder<TaskStart>& t) {
        t.field("taskShow", &TaskStart::taskShow)
            .field("myAnimator", &TaskStart::myAnimator)
            .field("task_ResuceAnimals", &TaskStart::task_ResuceAnimals)
            .field("task_ResuceAnimalWave", &TaskStart::task_ResuceAnimalWave)
            .field("task_LimitTime", &TaskStart::task_LimitTime)
            .field("task_ResuceBoss", &TaskStart::task_ResuceBoss)
            .field("task_ReachEnd", &TaskStart::task_ReachEnd)
            .field("resuceAnimalsNum", &TaskStart::resuceAnimalsNum)
            .field("resuceAnimalWaveNum", &TaskStart::resuceAnimalWaveNum)
            .field("limitTimeNum", &TaskStart::limitTimeNum)
            .field("resuceBossImg", &TaskStart::resuceBossImg)
            .field("taskWordTX", &TaskStart::taskWordTX)
            .field("taskWords", &TaskStart::taskWords)
            .field("nomalContent", &TaskStart::nomalContent)
            .field("adContent", &TaskStart::adContent);
    });
    TypeRegistry::Register<TaskTip>("TaskTip", [](TypeBuilder<TaskTip>& t) {
        t.field("waveNear", &TaskTip::waveNear)
            .field("myAnimator", &TaskTip::myAnimator)
            .field("waveImg", &TaskTip::waveImg)
            .field("waveNums", &TaskTip::waveNums)
            .field("waveType", &TaskTip::waveType);
    });
    TypeRegistry::Register<TaskEndLessWave>("TaskEndLessWave", [](TypeBuilder<TaskEndLessWave>& t) {
        t.field("endLessWaveNum", &TaskEndLessWave::endLessWaveNum).field("myAnimator", &TaskEndLessWave::myAnimator);
    });
    TypeRegistry::Register<TipRewardRole>("TipRewardRole", [](TypeBuilder<TipRewardRole>& t) {
        t.field("tipRewardRoleAni", &TipRewardRole::tipRewardRoleAni)
            .field("waveNum", &TipRewardRole::waveNum)
            .field("roleIMG", &TipRewardRole::roleIMG)
            .field("rewardRoleIMG", &TipRewardRole::rewardRoleIMG);
    });
    // Some names, such as limitTimeNum and taskShow, also occur in TaskStart. They do not clash,
    // since each builder names the fields of its own type.
    TypeRegistry::Register<TopTaskShow>("TopTaskShow", [](TypeBuilder<TopTaskShow>& t) {
        t.field("taskShow", &TopTaskShow::taskShow)
            .field("resuceBossTF", &TopTaskShow::resuceBossTF)
            .field("resuceAnimalAllTF", &TopTaskShow::resuceAnimalAllTF)
            .field("resuceAnimalWaveTF", &TopTaskShow::resuceAnimalWaveTF)
            .field("limitTimeTF", &TopTaskShow::limitTimeTF)
            .field("reachEndTF", &TopTaskShow::reachEndTF)
            .field("endLessWaveTF", &TopTaskShow::endLessWaveTF)
            .field("limitTimeNum", &TopTaskShow::limitTimeNum)
            .field("waveNums", &TopTaskShow::waveNums)
            .field("allAnimalNums", &TopTaskShow::allAnimalNums)
            .field("targetAnimalNums", &TopTaskShow::targetAnimalNums)
            .field("endLessWaveNum", &TopTaskShow::endLessWaveNum);
    });
    // Registered without a builder function: the type is known by name but offers no fields.
    TypeRegistry::Register<WinPoint>("WinPoint");
}

} // namespace

void RegisterChapterTypes() {
    // Enums go first, so their names are in place before the fields that use them are described.
    RegisterEnums();
    RegisterTable();
    RegisterTask();
    TypeRegistry::Register<ChapterBoot>(
        "ChapterBoot", [](TypeBuilder<ChapterBoot>& t) { t.field("chapterI", &ChapterBoot::chapterI); });
}
