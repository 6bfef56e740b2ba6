/*
 * Keeps an energy count and a refill clock, and writes both to PlayerPrefs when either changes.
 * Start repairs the limits and loads the saved state, after which Update turns elapsed whole
 * periods into points. Spending and granting go through updateEnargy and AddEnargy, which start
 * the clock below MAX_NUM and stop it at or above. The clock is a saved start time, not a running
 * timer, so time spent with the game closed counts as well.
 */
#include "game/garage/EnargyMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

#include <climits>
#include <cmath>

using namespace eng;

EnargyMgr* EnargyMgr::self = nullptr;

void EnargyMgr::Register(TypeBuilder<EnargyMgr>& t) {
    t.field("MAX_NUM", &EnargyMgr::MAX_NUM).field("REVECT_TIME", &EnargyMgr::REVECT_TIME);
}

void EnargyMgr::Awake() {
    // Callers reach the counter from their first frame on; its keys are read once every object has woken, after
    // a store wipe the build switches may ask for.
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
}

// The limits are repaired before loading because MAX_NUM is the count a first run starts with.
void EnargyMgr::Start() {
    self = this;
    if (MAX_NUM < 1) {
        Log::Error("EnargyMgr: MAX_NUM ", MAX_NUM, " is below 1; 1 is used");
        MAX_NUM = 1;
    }
    if (REVECT_TIME <= 0) {
        Log::Error("EnargyMgr: REVECT_TIME ", REVECT_TIME, " is not positive; 600 seconds are used");
        REVECT_TIME = 600;
    }
    getEnargyData();
}

void EnargyMgr::Update() {
    updateEnargyTime();
}

void EnargyMgr::OnDestroy() {
    // Another instance may have taken over self by now, and its registration must survive.
    if (self == this) self = nullptr;
}

// The long long parameter lets callers add without overflowing int. The upper bound here is
// INT_MAX, not MAX_NUM; capping at full energy is left to the caller.
int EnargyMgr::SetClamped(long long value) {
    curEnargy = static_cast<int>(value > INT_MAX ? INT_MAX : value < 0 ? 0 : value);
    return curEnargy;
}

void EnargyMgr::StartClockNow() {
    beEnaryTime = true;
    startEnargyTime = Clock::Now().ToString();
}

// The old start text may stay, because StartClockNow overwrites it before the clock runs again.
void EnargyMgr::StopClock() {
    beEnaryTime = false;
    subTime = 0;
}

void EnargyMgr::getEnargyData() {
    // A first run starts full with the clock stopped, and is saved at once so that the next load
    // finds the key.
    if (!PlayerPrefs::HasKey(kKeyEnargy)) {
        curEnargy = MAX_NUM;
        beEnaryTime = false;
        startEnargyTime.clear();
        saveEnargyData();
        return;
    }
    curEnargy = PlayerPrefs::GetInt(kKeyEnargy, MAX_NUM);
    if (curEnargy < 0) {
        Log::Error("EnargyMgr: saved \"", kKeyEnargy, "\" ", curEnargy, " is below 0; 0 is used");
        curEnargy = 0;
    }
    startEnargyTime = PlayerPrefs::GetString(kKeyStartTime, "");
    beEnaryTime = PlayerPrefs::GetString(kKeyClockRuns, "0") == "1";
}

void EnargyMgr::saveEnargyData() {
    PlayerPrefs::SetInt(kKeyEnargy, curEnargy);
    PlayerPrefs::SetString(kKeyStartTime, startEnargyTime);
    PlayerPrefs::SetString(kKeyClockRuns, beEnaryTime ? "1" : "0");
}

void EnargyMgr::updateEnargyTime() {
    // At or above the maximum nothing refills, and a surplus from AddEnargy is left alone.
    if (curEnargy >= MAX_NUM) return;
    const DateTime now = Clock::Now();
    if (!beEnaryTime) {
        StartClockNow();
        saveEnargyData();
    }
    std::optional<DateTime> start = DateTime::Parse(startEnargyTime);
    if (!start) {
        // The points already counted stay; only the part of the period begun before is lost.
        Log::Error("EnargyMgr: saved \"", kKeyStartTime, "\" \"", startEnargyTime,
                   "\" is not a date and time; the refill clock starts again now");
        StartClockNow();
        saveEnargyData();
        start = now;
    }
    // If the device clock was set back this is negative; points then stays below 1 and nothing is
    // added or saved.
    const double diff = now - *start;
    const long long elapsed = static_cast<long long>(std::trunc(diff));
    const long long period = REVECT_TIME > 0 ? REVECT_TIME : 1;
    const long long points = elapsed / period;
    if (points >= 1) {
        SetClamped(static_cast<long long>(curEnargy) + points);
        if (curEnargy < MAX_NUM) {
            // The start moves by whole periods, not to now, so the begun part is kept. With a
            // period of 600 and 1500 seconds elapsed, 2 points are added, the start moves 1200
            // seconds and 300 remain to the next point.
            startEnargyTime = start->AddSeconds(static_cast<double>(points * period)).ToString();
        } else {
            curEnargy = MAX_NUM;
            beEnaryTime = false;
        }
        saveEnargyData();
    }
    const long long left = period * (points + 1) - elapsed;
    subTime = static_cast<int>(left > INT_MAX ? INT_MAX : left < INT_MIN ? INT_MIN : left);
}

bool EnargyMgr::updateEnargy(int num) {
    // Only an empty counter refuses. Spending 3 with 2 left ends at 0 through SetClamped and still
    // returns true.
    if (num < 0 && curEnargy < 1) return false;
    SetClamped(static_cast<long long>(curEnargy) + num);
    if (curEnargy >= MAX_NUM) {
        // A surplus granted earlier without the cap goes here, with any spend or refund.
        StopClock();
        curEnargy = MAX_NUM;
    } else if (!beEnaryTime) {
        // A clock already running is not restarted, so spending again keeps the progress towards
        // the next point.
        StartClockNow();
    }
    saveEnargyData();
    return true;
}

void EnargyMgr::AddEnargy(int num) {
    // With a maximum of 30, granting 10 at full energy gives 40 and leaves the clock stopped.
    SetClamped(static_cast<long long>(curEnargy) + num);
    if (curEnargy >= MAX_NUM)
        StopClock();
    else if (!beEnaryTime)
        StartClockNow();
    saveEnargyData();
}

// Below 600 seconds the minutes have one digit and get a leading zero: 65 gives "01:05" and 605
// gives "10:05". Negative input reads as "00:00".
std::string EnargyMgr::FormatSubTime(int seconds) {
    if (seconds < 0) seconds = 0;
    const int minutes = seconds / 60;
    const int rest = seconds - 60 * minutes;
    std::string text = (seconds < 600 ? "0" : "") + std::to_string(minutes) + ":";
    if (rest < 10) text += "0";
    return text + std::to_string(rest);
}

std::string EnargyMgr::getSubTime() const {
    return FormatSubTime(subTime);
}
