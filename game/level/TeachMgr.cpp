/*
 * Decides whether a tutorial step may still be shown, by weighing its saved counter against the
 * limits in the step table. GetTeachItemTimes loads the counters, setTeachTimes changes one and
 * writes them all back, and CheckTeach and CheckTeachOver compare them with the records. The
 * counters are static and outlive the table; the two checks need an instance in self, which Awake
 * provides.
 */
#include "game/level/TeachMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/GamePrefs.h"

#include <climits>
#include <string>

using namespace eng;

TeachMgr* TeachMgr::self = nullptr;
// Zeros from the start, so a step asked for before any load counts as never shown.
std::vector<int> TeachMgr::saveTeachItemTimes(TeachMgr::kTeachCount, 0);
int TeachMgr::loadCalls = 0;
int TeachMgr::saveCalls = 0;

namespace {

// Saved names are one ahead of the enum: Teach_Move, value 1, is kept under "teachTimes2".
std::string Key(int i) {
    return "teachTimes" + std::to_string(i + 1);
}

// The counter of a step; callers never ask outside the table, but a short array (a test's or an old one) must
// not be read past its end.
int* Counter(TeachEnum step) {
    const int i = static_cast<int>(step);
    if (i < 0 || i >= static_cast<int>(TeachMgr::saveTeachItemTimes.size())) return nullptr;
    return &TeachMgr::saveTeachItemTimes[i];
}

} // namespace

void TeachControl::Register(TypeBuilder<TeachControl>& t) {
    t.field("teachEnum", &TeachControl::teachEnum)
        .field("teachChaperI", &TeachControl::teachChaperI)
        .field("teachMaxTime", &TeachControl::teachMaxTime)
        .field("teachLimit", &TeachControl::teachLimit)
        .field("teachWord", &TeachControl::teachWord)
        .field("beTeachBtn", &TeachControl::beTeachBtn)
        .field("limitTime", &TeachControl::limitTime)
        .field("clickDelayTime", &TeachControl::clickDelayTime)
        .field("beTeachFinger", &TeachControl::beTeachFinger)
        .field("beStopTime", &TeachControl::beStopTime)
        .field("fingerDic", &TeachControl::fingerDic)
        .field("fingerPos", &TeachControl::fingerPos)
        .field("beFingerLight", &TeachControl::beFingerLight)
        .field("dialogEnum", &TeachControl::dialogEnum)
        .field("dialogPos", &TeachControl::dialogPos)
        .field("bePlayAudio", &TeachControl::bePlayAudio)
        .field("audioClip_teach", &TeachControl::audioClip_teach);
}

void TeachMgr::Register(TypeBuilder<TeachMgr>& t) {
    t.field("teachControl", &TeachMgr::teachControl);
}

void TeachMgr::Awake() {
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
}

void TeachMgr::OnDestroy() {
    // Only the current instance clears self. The counters stay, since they do not depend on the
    // table.
    if (self == this) self = nullptr;
}

// A step without a counter reads as 0, the same as one never shown.
int TeachMgr::getTeachTimes(TeachEnum teachEnum) {
    const int* c = Counter(teachEnum);
    return c ? *c : 0;
}

// Here chapterI is 0-based, so 4 is the fifth chapter, while CheckTeach takes a 1-based number.
// Each call below saves the whole set again.
void TeachMgr::FinishLevelEndSteps(int chapterI) {
    for (TeachEnum step :
         {TeachEnum::Teach_Move, TeachEnum::Teach_Attack, TeachEnum::Teach_Word1, TeachEnum::Teach_SaveAnimal1})
        setTeachTimes(step, kFinished);
    if (chapterI == 4) {
        setTeachTimes(TeachEnum::Teach_FlyModelMove, kFinished);
        setTeachTimes(TeachEnum::Teach_FlyMoveWord, kFinished);
    }
}

void TeachMgr::setTeachTimes(TeachEnum teachEnum, int timenum) {
    int* c = Counter(teachEnum);
    // An unknown step changes nothing and skips the save.
    if (!c) {
        Log::Error("TeachMgr: no counter for step ", static_cast<int>(teachEnum));
        return;
    }
    if (timenum == kFinished) {
        *c = kFinished;
    } else {
        // 64-bit sum, clamped: a counter never wraps into the finished mark or below it.
        const long long sum = static_cast<long long>(*c) + timenum;
        *c = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
    }
    SaveTeachItemTimes();
}

void TeachMgr::SaveTeachItemTimes() {
    ++saveCalls;
    // The array may be shorter than the table of keys; the added entries are 0, so the loop can
    // write every key.
    saveTeachItemTimes.resize(kTeachCount, 0);
    for (int i = 0; i < kTeachCount; ++i)
        GamePrefs::SetInt(Key(i), saveTeachItemTimes[i]);
}

void TeachMgr::GetTeachItemTimes() {
    ++loadCalls;
    // Counts in memory are dropped first, so a key that is missing from the store ends up as 0 and
    // not as its old value.
    saveTeachItemTimes.assign(kTeachCount, 0);
    for (int i = 0; i < kTeachCount; ++i) {
        GamePrefs::ReadResult how = GamePrefs::ReadResult::Missing;
        const int v = GamePrefs::GetInt(Key(i), 0, &how);
        // Only a value of the wrong type is reported; a missing key is normal and quietly gives 0.
        if (how == GamePrefs::ReadResult::WrongType) {
            Log::Warning("TeachMgr: saved \"", Key(i), "\" is not a whole number; using 0");
            continue;
        }
        saveTeachItemTimes[i] = v;
    }
}

// Goes through the records in table order and returns the first that fits both chapter and count,
// so a used-up record does not hide a later one for the same step.
TeachControl* TeachMgr::CheckTeach(TeachEnum teachenum, int chapterI) {
    if (!self) {
        Log::Warning("TeachMgr: no tutorial table; step ", static_cast<int>(teachenum), " is not shown");
        return nullptr;
    }
    const int times = getTeachTimes(teachenum);
    for (TeachControl& rec : self->teachControl) {
        if (rec.teachEnum != teachenum) continue;
        // Teach_YSQ fits from its chapter onwards: a record for chapter 3 also fits chapter 5,
        // where other steps need an equal number or -1.
        const bool chapterFits = rec.teachChaperI == chapterI || rec.teachChaperI == -1 ||
                                 (teachenum == TeachEnum::Teach_YSQ && rec.teachChaperI <= chapterI);
        if (!chapterFits) continue;
        // With a limit of 2, a count of 1 still shows and a count of 2 does not. The finished mark
        // needs its own test, because -2 is below any normal limit and would pass as not yet
        // shown.
        if ((rec.teachMaxTime == -1 || times < rec.teachMaxTime) && times != kFinished) return &rec;
    }
    return nullptr;
}

// Looks at no chapter, unlike CheckTeach: the first record of the step that settles the question
// decides.
bool TeachMgr::CheckTeachOver(TeachEnum teachenum) {
    if (!self) return false;
    const int times = getTeachTimes(teachenum);
    for (const TeachControl& rec : self->teachControl) {
        if (rec.teachEnum != teachenum) continue;
        // An unlimited step ends only by the finished mark. Without this line the next test would
        // compare a count of 0 with -1 and call it over.
        if (rec.teachMaxTime == -1 && times != kFinished) return false;
        // A count of 1 against a limit of 3 settles nothing here, and the search goes on to the
        // next record.
        if (times == kFinished || times >= rec.teachMaxTime) return true;
    }
    return false;
}
