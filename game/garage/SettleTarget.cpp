/*
 * Fills the three goal rows of a result screen and works out how many stars a level earned. Awake
 * picks up the two row colours and OnEnable copies the selected chapter's settings, so both have
 * to run before showSettleTarget. That call blanks the rows, writes their texts for a normal or an
 * endless run and then lets a routine reveal them one by one. The star count is a separate query
 * on the same chapter copy and the same pass time in Data, and it changes nothing on screen.
 */
#include "game/garage/SettleTarget.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/modes/EndLessModeMgr.h"

#include <charconv>
#include <cmath>

using namespace eng;

namespace {

// A float in its shortest decimal form: 60 reads "60", 60.5 "60.5".
std::string ShortFloat(float v) {
    // to_chars writes no terminating zero, so the string is built from the range that ends at
    // r.ptr. The shortest form of a float fits easily in 32 characters.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

} // namespace

// The colours have to be read before SetRow first paints a text, because from then on a text no
// longer tells its original colour. Text 0 supplies the colour of an unmet row, text 1 that of a
// met one.
void SettleTarget::Awake() {
    if (!targetTexts.empty())
        if (Text* t = targetTexts[0].get()) noColor = t->color;
    if (targetTexts.size() > 1)
        if (Text* t = targetTexts[1].get()) getColor = t->color;
}

// A missing manager or an index outside the list leaves a default chapter, so no settings of an
// earlier chapter stay behind.
void SettleTarget::OnEnable() {
    const ChapterMgr* mgr = ChapterMgr::self;
    const int i = Data::self ? Data::self->selectChapterI : 0;
    if (mgr && i >= 0 && i < static_cast<int>(mgr->chaptersCtrl.size()))
        chapterContrl = mgr->chaptersCtrl[i];
    else
        chapterContrl = ChapterMgr::ChapterContrl{};
}

// Entries 1 and 2 are the time limits; an entry beyond the list counts as 0 seconds before the
// card is added. With a condition of 60 and the card used the result is 90. The sum is formed in
// long long so that a huge condition is capped at the largest int and does not overflow.
int SettleTarget::Limit(int entry) const {
    const auto& conds = chapterContrl.levelStarsCondition;
    const long long base = entry < static_cast<int>(conds.size()) ? conds[entry].conditionNum : 0;
    const long long card = Data::self && Data::self->beUseCardAddTime ? 30 : 0;
    const long long sum = base + card;
    return sum > 2147483647LL ? 2147483647 : static_cast<int>(sum);
}

// With limits of 90 and 70 seconds, a win in 75 meets only the first and gives 1 + 1 + 0 = 2.
// Without Data the time counts as 0.
int SettleTarget::getSettleTarget(bool success) {
    if (!success) return 0;
    const float t = Data::self ? Data::self->passGameUseTime : 0.f;
    return 1 + (t <= static_cast<float>(LimitOne()) ? 1 : 0) + (t <= static_cast<float>(LimitTwo()) ? 1 : 0);
}

// Reach_End and any type not listed share the last return, and a boss without its own case gets
// the default boss text, so there is always a text for row 0.
std::string SettleTarget::TargetText(const ChapterMgr::ChapterContrl& c) {
    switch (c.chapterType) {
    case ChapterTargetType::Resuce_Animal:
        return "1.拯救" + std::to_string(c.resuceAnimalNum) + "只小动物";
    case ChapterTargetType::Resuce_Animal_Mode:
        return "1.拯救" + std::to_string(c.resuceAnimalModeNums) + "波小动物";
    case ChapterTargetType::Limit_Time:
        return "1.坚守阵地" + ShortFloat(c.limitTime) + "秒";
    case ChapterTargetType::Resuce_Boss:
        switch (c.bossEnum) {
        case ChapterBossEnum::Boss_VST:
            return "1.击败伐木大机器";
        case ChapterBossEnum::Boss_Pig:
            return "1.击败狂暴大野猪";
        default:
            return "1.击败垃圾大王";
        }
    case ChapterTargetType::Reach_End:
        break;
    }
    return "1.抵达终点";
}

// Colour and tick are passed separately because row 0 of a normal level keeps the met colour even
// on a defeat, while its tick needs a success. The lists may be shorter than three or hold empty
// references; such a part of the row is skipped.
void SettleTarget::SetRow(int i, const std::string& text, bool met, bool tick) {
    if (i < static_cast<int>(targetTexts.size()))
        if (Text* t = targetTexts[i].get()) {
            t->text = text;
            t->color = met ? getColor : noColor;
        }
    if (i < static_cast<int>(targetGet.size()))
        if (GameObject* g = targetGet[i].get()) g->SetActive(tick);
}

void SettleTarget::showSettleTarget(bool success, bool endless) {
    showCalls.emplace_back(success, endless);
    // All rows are hidden before they are filled, so each one reappears with its new text when
    // RowsIn reaches it.
    for (const auto& r : targetList)
        if (GameObject* g = r.get()) g->SetActive(false);
    for (const auto& g : targetGet)
        if (GameObject* go = g.get()) go->SetActive(false);
    for (const auto& t : targetTexts)
        if (Text* tx = t.get()) tx->color = noColor;
    if (endless)
        ShowEndLess();
    else
        ShowNomalLevel(success);
    // A reveal still running from an earlier call would switch rows on ahead of the new sequence,
    // so it is stopped first.
    StopAllRoutines();
    StartRoutine(RowsIn());
}

void SettleTarget::ShowNomalLevel(bool success) {
    const float t = Data::self ? Data::self->passGameUseTime : 0.f;
    const int l1 = LimitOne(), l2 = LimitTwo();
    SetRow(0, TargetText(chapterContrl), true, success);
    // The ticks want strictly less; the star rule takes the limit itself.
    const bool in1 = success && t < static_cast<float>(l1);
    const bool in2 = success && t < static_cast<float>(l2);
    SetRow(1, "2.在" + std::to_string(l1) + "秒内过关", in1, in1);
    SetRow(2, "3.在" + std::to_string(l2) + "秒内过关", in2, in2);
}

// An endless run has no goals to meet: the rows only report distance, station and defeated
// enemies, so all three stay in the unmet colour without ticks. A missing manager or Data reads as
// 0.
void SettleTarget::ShowEndLess() {
    EndLessModeMgr* mgr = EndLessModeMgr::Instance();
    const float moved = mgr ? mgr->moveDistance() : 0.f;
    const int metres = Tool::WholeNumber(moved);
    SetRow(0, "1.前进" + std::to_string(metres) + "米", false, false);
    SetRow(1, "2.通过第" + std::to_string(mgr ? mgr->waveNum : 0) + "站", false, false);
    SetRow(2, "3.拯救" + std::to_string(Data::self ? Data::self->endLessAttackEnemy : 0) + "个小坏蛋", false, false);
}

// Row 0 appears without a delay and each later row 0.1 seconds after the one before, so the last
// comes about 0.2 seconds after the first.
Routine SettleTarget::RowsIn() {
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (Data::self)
                co_await Data::self->GameDelayTime(0.1f);
            else
                co_await WaitSeconds{0.1f};
        }
        if (i < static_cast<int>(targetList.size()))
            if (GameObject* g = targetList[i].get()) g->SetActive(true);
    }
}

void SettleTarget::Register(TypeBuilder<SettleTarget>& t) {
    t.field("targetList", &SettleTarget::targetList)
        .field("targetTexts", &SettleTarget::targetTexts)
        .field("targetGet", &SettleTarget::targetGet);
}
