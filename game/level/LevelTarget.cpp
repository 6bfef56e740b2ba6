/*
 * Fills a goal panel with the selected chapter's target sentence and turns its reward icons on.
 * The caller runs showDetials, which looks the chapter up in ChapterMgr, lets GoalText build the
 * sentence from the goal kind and its number, and then shows the rewards. It keeps no state beyond
 * the widget references.
 */
#include "game/level/LevelTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"

#include <charconv>

using namespace eng;

namespace {

// The shortest decimal form that reads back as the same float: 60 -> "60", 45.5 -> "45.5".
std::string Shortest(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    return std::string(buf, res.ptr);
}

void Show(const Ref<Transform>& t) {
    if (Transform* tf = t.get()) tf->gameObject().SetActive(true);
}

} // namespace

std::string LevelTarget::GoalText(const ChapterMgr::ChapterContrl& c) {
    switch (c.chapterType) {
    case ChapterTargetType::Resuce_Animal:
        return "拯救" + std::to_string(c.resuceAnimalNum) + "只小动物";
    case ChapterTargetType::Resuce_Animal_Mode:
        return "拯救" + std::to_string(c.resuceAnimalModeNums) + "波小动物";
    case ChapterTargetType::Limit_Time:
        // A limit of 60 reads 坚守阵地60秒, and 45.5 reads 坚守阵地45.5秒.
        return "坚守阵地" + Shortest(c.limitTime) + "秒";
    case ChapterTargetType::Resuce_Boss:
        switch (c.bossEnum) {
        case ChapterBossEnum::Boss_VST:
            return "击败伐木大机器";
        case ChapterBossEnum::Boss_Pig:
            return "击败狂暴大野猪";
        // Every boss other than the two above gets this sentence, so a new boss with its own text
        // needs a case here.
        default:
            return "击败垃圾大王";
        }
    case ChapterTargetType::Reach_End:
        return "抵达终点";
    }
    return "";
}

void LevelTarget::showDetials() {
    showLevelTarget();
    showChapterReward();
}

void LevelTarget::showLevelTarget() {
    const int i = Data::self ? Data::self->selectChapterI : 0;
    ChapterMgr* mgr = ChapterMgr::self;
    // The index is checked before the table is read. On failure the text is cleared, so that a
    // previous chapter's goal does not stay on the panel.
    if (!mgr || i < 0 || i >= static_cast<int>(mgr->chaptersCtrl.size())) {
        Log::Error("LevelTarget: the chapter table has no chapter ", i);
        if (Text* t = targetTX.get()) t->text.clear();
        return;
    }
    if (Text* t = targetTX.get()) t->text = GoalText(mgr->chaptersCtrl[i]);
}

void LevelTarget::showChapterReward() {
    Show(rewardDebrisTF);
    Show(rewardCoinsTF);
    Show(rewardDiamondTF);
}

void LevelTarget::Register(TypeBuilder<LevelTarget>& t) {
    t.field("targetTX", &LevelTarget::targetTX)
        .field("rewardCoinsTF", &LevelTarget::rewardCoinsTF)
        .field("rewardDiamondTF", &LevelTarget::rewardDiamondTF)
        .field("rewardDebrisTF", &LevelTarget::rewardDebrisTF)
        .field("rewardDebrisImg", &LevelTarget::rewardDebrisImg);
}
