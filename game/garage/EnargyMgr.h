#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <string>

// The energy counter: one point is spent to start a level and given back when a chapter is won; points refill
// one at a time on the wall clock up to MAX_NUM, also while the game is closed. The clock's start is saved as
// local date-time text, so a refill period already begun carries over a restart.
class EnargyMgr : public eng::Behaviour {
public:
    static EnargyMgr* self;

    static constexpr const char* kKeyEnargy = "curEnargy";
    static constexpr const char* kKeyStartTime = "startEnargyTime";
    static constexpr const char* kKeyClockRuns = "beEnaryTime";

    // Full energy and the seconds per refilled point; content sets both (REVECT_TIME > 0, MAX_NUM >= 1).
    int MAX_NUM = 30;
    int REVECT_TIME = 600;

    // Above MAX_NUM only after AddEnargy.
    int curEnargy = 0;
    // Seconds left to the next point, as of the last refill step that ran.
    int subTime = 0;
    std::string startEnargyTime;
    bool beEnaryTime = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Spends (num < 0) or adds points, capped at MAX_NUM; false, changing nothing, when spending with none left.
    bool updateEnargy(int num);
    // Adds without capping at the maximum (redeem-code grants).
    void AddEnargy(int num);
    // The countdown to the next point, "mm:ss" (minutes keep growing past 99).
    std::string getSubTime() const;
    static std::string FormatSubTime(int seconds);

    void getEnargyData();
    void saveEnargyData();
    // The refill step, once a frame.
    void updateEnargyTime();

    static void Register(eng::TypeBuilder<EnargyMgr>& t);

private:
    void StartClockNow();
    void StopClock();
    int SetClamped(long long value);
};
