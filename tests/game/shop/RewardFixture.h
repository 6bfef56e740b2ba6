#pragma once
#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"
#include "game/services/WatchVideoSite.h"
#include "tests/game/garage/GarageFixture.h"

#include <string>
#include <vector>

// The shipped game at the title screen (today's login taken), with the reward panels driven by their buttons.
// Days are set on the fake clock; videos play at once for the placements a test makes available.
class RewardFixture : public GarageFixture {
protected:
    void SetUp() override;

    // 2026 on the fake clock at ten in the morning, by day of the year.
    static void SetDayOfYear(int day);
    // Videos are offered (and watched to the end) at exactly these placements; naming any moves the game to the
    // editor platform, where payments are not answered by the phone's store.
    void Videos(const std::vector<WatchVideoSite>& sites);
    std::string TextOf(const eng::Behaviour* panel, const std::string& child) const;
    // Whether a toast with the text is among those shown.
    bool Toasted(const std::string& text) const;
    int Item(int id) const;
    void SetItem(int id, int count);
};
