/*
 * Checks what the advertising control remembers between starts and what a new day wipes. State
 * lives in PlayerPrefs, the date of the last clearing included, and the control compares that date
 * with the clock when it starts. A day is therefore played by writing keys or moving the fake
 * clock and then calling Restart, which builds a new control on the same stored values. Moving the
 * clock alone must change nothing. Several tests also replace the list of available placements, to
 * show that an offer needs a video as well as an unused chance.
 */
#include "tests/game/services/ADControlFixture.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/shop/PanelShowVideo.h"

#include <optional>

using eng::Clock;
using eng::DateTime;
using eng::PlayerPrefs;
using T = WatchVideoType;
using S = WatchVideoSite;

namespace {

// The stored count of kind 0, spelled out so that a change of the key format, which would lose
// players' counts, makes the tests fail.
const char* kCountKey0 = "ADControlSaving_选择界面免费钻石_Time";

class ADControlDailyTest : public ADControlTest {
protected:
    // A start of the game at `now` with `stored` as the date of the last clearing (none: never cleared) and two
    // videos of kind 0 counted.
    void StartAt(const DateTime& now, std::optional<std::string> stored) {
        // All stored values and the clock have to be in place before Restart, because the new
        // control reads them as it starts.
        if (stored)
            PlayerPrefs::SetString(ADControl::kDateKey, *stored);
        else
            PlayerPrefs::DeleteKey(ADControl::kDateKey);
        PlayerPrefs::SetInt(kCountKey0, 2);
        Clock::SetFake(now);
        // Emptied for each start, so that warnings from an earlier case are not counted again.
        w.log().Clear();
        Restart();
    }
};

} // namespace

TEST_F(ADControlDailyTest, TheDayCheckComparesTheWholeLocalDate) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        DateTime now;
        bool cleared;
    };
    // Any difference in year, month or day clears, even a stored date in the future, while the
    // time of day and the text form do not matter. Two cases share month and day with the stored
    // date, so comparing the day number alone would fail them.
    const Case cases[] = {
        {"never cleared", std::nullopt, DateTime(2026, 3, 14, 10), true},
        {"never cleared, on 1 January", std::nullopt, DateTime(2027, 1, 1, 0, 5), true},
        {"earlier the same day", "2026-03-14 00:00:01", DateTime(2026, 3, 14, 23, 59), false},
        {"the same day in another text form", "2026/3/14 9:05:00", DateTime(2026, 3, 14, 22), false},
        {"the evening before", "2026-03-13 23:59:59", DateTime(2026, 3, 14, 0, 0, 1), true},
        {"the same day a year before", "2025-03-14 10:00:00", DateTime(2026, 3, 14, 10), true},
        {"1 January a year before", "2026-01-01 08:00:00", DateTime(2027, 1, 1, 8), true},
        {"a later date (clock set back)", "2026-03-15 10:00:00", DateTime(2026, 3, 14, 10), true},
        {"not a date", "yesterday", DateTime(2026, 3, 14, 10), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(c.now, c.stored);
        // The stored key and the control's own count are checked separately, as one could be
        // cleared without the other.
        EXPECT_EQ(PlayerPrefs::GetInt(kCountKey0), c.cleared ? 0 : 2);
        EXPECT_EQ(ad->GetWatchVideoShowTime(T::选择界面免费钻石, false), c.cleared ? 0 : 2);
        const std::string written = PlayerPrefs::GetString(ADControl::kDateKey);
        if (c.cleared) {
            // Cleared on the first frame, a step after the start.
            EXPECT_EQ(written, ad->_nextDateTime.ToString());
            EXPECT_EQ(ad->_nextDateTime.Date(), c.now.Date());
            // A text that fails to parse turns into the default date, which does not match and so
            // fails the check.
            EXPECT_EQ(DateTime::Parse(written).value_or(DateTime()).Date(), c.now.Date());
        } else {
            EXPECT_EQ(written, *c.stored) << "a day check that clears nothing writes nothing";
        }
    }
    // The log was last emptied for the "not a date" case, so this finds exactly the warning from
    // that start.
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "\"yesterday\" is not a date"), 1);
}

TEST_F(ADControlDailyTest, ClearingResetsTheDailyKeysAndKeepsTheLastingOnes) {
    struct Key {
        const char* key;
        int before, after;
    };
    // Values start above 0 so that a reset is visible. The limit flag is the exception: it starts
    // at 0 and must stay there, because the day check at start does not raise it.
    const Key keys[] = {
        {kCountKey0, 2, 0},
        {"ADControlSaving_修复界面免费金币_Time", 9, 0},
        {"ADControlSaving_结算双倍奖励_Time", 1, 0},
        {"ADControl_RoleFreeUpLV_T_Tank0", 1, 0},
        {"ADControl_RoleFreeUpLV_T_Tank6", 1, 0},
        {"ADControl_RoleFreeUpLV_T_Plane5", 1, 0},
        {"BeHasFreeNomalLucky", 1, 0},
        {"BeHasFreeSpecialLucky", 1, 0},
        {"WatchVideoByResultBack_3", 1, 0},
        {"WatchVideoByResultBack_5", 1, 0},
        // Not daily, or not a level of the list.
        {"WatchVideoByResultBack_4", 1, 1},
        {"VideoGetRole_T_Tank_3", 1, 1},
        {"WatchVideoToDoubleReward_2", 1, 1},
        {"HasCoerceVideoToYSQ", 1, 1},
        {"HasCoerceVideoToTryRoleByLevel1", 1, 1},
        {"BXJJTryTimesByVideo", 3, 3},
        {"BeServerHasWatchTime", 0, 0},
    };
    for (const Key& k : keys)
        PlayerPrefs::SetInt(k.key, k.before);
    PanelShowVideo::VideoGiftShowTime = 4;
    // A date other than the clock's day makes the restart clear the daily keys.
    PlayerPrefs::SetString(ADControl::kDateKey, "2026-03-13 12:00:00");
    Restart();

    // The default of -1 tells a key that was removed from one that was reset to 0.
    for (const Key& k : keys)
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -1), k.after) << k.key;
    EXPECT_EQ(PanelShowVideo::VideoGiftShowTime, 0);
    // The new control picks up the lasting count of 1 from the stored key, so videos already
    // watched for a role are not lost overnight.
    EXPECT_EQ(ad->GetVideoGetRoleShowTime(RoleType::T_Tank, 3, false), 1);
    EXPECT_FALSE(ADControl::BeServerHasWatchTime()) << "the day check leaves the SDK's limit flag";

    // Calling the reset directly does raise the limit flag, unlike the check made at start.
    ad->ResetDataByDaily();
    EXPECT_TRUE(ADControl::BeServerHasWatchTime());
}

TEST_F(ADControlDailyTest, ADayChangeWhileRunningWaitsForTheNextStart) {
    w.Step();
    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, false, nullptr, false);
    ASSERT_EQ(ad->GetWatchVideoShowTime(T::选择界面免费钻石, false), 1);
    // Exactly one day, so the time of day stays the same and only the date differs.
    Clock::Advance(24 * 3600.0);
    w.Step(3);
    EXPECT_EQ(ad->GetWatchVideoShowTime(T::选择界面免费钻石, false), 1);

    // The new control sees the changed date and clears the count that the running one had kept.
    Restart();
    EXPECT_EQ(ad->GetWatchVideoShowTime(T::选择界面免费钻石, false), 0);
    // A second start on the same day keeps what was counted since.
    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, false, nullptr, false);
    Restart();
    EXPECT_EQ(ad->GetWatchVideoShowTime(T::选择界面免费钻石, false), 1);
}

TEST_F(ADControlDailyTest, RolesWonByVideosCountTowardTheirNeedAndKeepAcrossDays) {
    w.Step();
    EXPECT_TRUE(ad->GetShowVideoToRole(RoleType::T_Tank, 3));
    // With true as last argument the call returns the number of videos needed, 2 for this role in
    // the fixture; with false it returns the number watched.
    EXPECT_EQ(ad->GetVideoGetRoleShowTime(RoleType::T_Tank, 3, true), 2);
    ad->SaveVideoGetRole(RoleType::T_Tank, 3);
    EXPECT_EQ(ad->GetVideoGetRoleShowTime(RoleType::T_Tank, 3, false), 1);
    EXPECT_TRUE(ad->GetShowVideoToRole(RoleType::T_Tank, 3));
    ad->SaveVideoGetRole(RoleType::T_Tank, 3);
    // The count has reached the need, 2 of 2, so the role is no longer on offer.
    EXPECT_FALSE(ad->GetShowVideoToRole(RoleType::T_Tank, 3));
    EXPECT_EQ(PlayerPrefs::GetInt("VideoGetRole_T_Tank_3"), 2);
    // Same index, other type: its own entry and key.
    EXPECT_EQ(ad->GetVideoGetRoleShowTime(RoleType::T_Plane, 3, false), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("VideoGetRole_T_Plane_3"));

    // A role without an entry reads as 0 of 1 and is never on offer.
    EXPECT_FALSE(ad->GetShowVideoToRole(RoleType::T_Plane, 0));
    EXPECT_EQ(ad->GetVideoGetRoleShowTime(RoleType::T_Plane, 0, true), 1);
    EXPECT_EQ(ad->GetVideoGetRoleShowTime(RoleType::T_Plane, 0, false), 0);
    // Saving for a role that is not in the list must be ignored and leave no key behind.
    ad->SaveVideoGetRole(RoleType::T_Plane, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("VideoGetRole_T_Plane_0"));

    // The restart clears the daily values, but the role's progress has to survive it.
    Clock::Advance(3 * 24 * 3600.0);
    Restart();
    EXPECT_EQ(ad->GetVideoGetRoleShowTime(RoleType::T_Tank, 3, false), 2);
    EXPECT_FALSE(ad->GetShowVideoToRole(RoleType::T_Tank, 3));
}

TEST_F(ADControlDailyTest, FreeLevelUpByVideoOncePerRoleAndDay) {
    w.Step();
    EXPECT_TRUE(ad->CheckRoleToUpdateLVFree(RoleType::T_Tank, 2));
    ad->SetRoleToUpdateLVFreeTime(RoleType::T_Tank, 2);
    EXPECT_FALSE(ad->CheckRoleToUpdateLVFree(RoleType::T_Tank, 2));
    EXPECT_EQ(PlayerPrefs::GetInt("ADControl_RoleFreeUpLV_T_Tank2"), 1);
    // The chance is tied to type and index together: using tank 2 leaves plane 2 and tank 1 free.
    EXPECT_TRUE(ad->CheckRoleToUpdateLVFree(RoleType::T_Plane, 2));
    EXPECT_TRUE(ad->CheckRoleToUpdateLVFree(RoleType::T_Tank, 1));

    // Without a video at the placement nothing is free.
    ad->beTestADSite = true;
    // With beTestADSite on, this list says which placements have a video. The free level-up needs
    // -5, so a list with -3 alone refuses it even though the role's chance is unused.
    ad->AdSiteInfo = {-3};
    EXPECT_FALSE(ad->CheckRoleToUpdateLVFree(RoleType::T_Plane, 2));
    ad->AdSiteInfo = {-5};
    EXPECT_TRUE(ad->CheckRoleToUpdateLVFree(RoleType::T_Plane, 2));

    Clock::Advance(24 * 3600.0);
    // The new control comes without the test placements, and the new day has cleared tank 2's key.
    Restart();
    EXPECT_TRUE(ad->CheckRoleToUpdateLVFree(RoleType::T_Tank, 2));
}

TEST_F(ADControlDailyTest, ForcedResultVideoAtMostOncePerListedLevelAndDay) {
    w.Step();
    // Asking is not a plain query: a true answer uses up the level's chance, so the second call
    // for the same level says no.
    EXPECT_TRUE(ad->CanWatchVideoByResultBack(3));
    EXPECT_FALSE(ad->CanWatchVideoByResultBack(3));
    EXPECT_TRUE(ad->CanWatchVideoByResultBack(5)) << "each level has its own chance";
    // The fixture lists levels 3 and 5. Level 4 is refused and must not get a key.
    EXPECT_FALSE(ad->CanWatchVideoByResultBack(4));
    EXPECT_FALSE(PlayerPrefs::HasKey("WatchVideoByResultBack_4"));

    Restart();
    EXPECT_FALSE(ad->CanWatchVideoByResultBack(3)) << "used up for the whole day";

    // Without a video at -19 the chance is not used up.
    Clock::Advance(24 * 3600.0);
    // The setup runs before the control is activated, so the placements are already limited when
    // it starts.
    Restart([](ADControl& c) {
        c.beTestADSite = true;
        c.AdSiteInfo = {-3};
    });
    EXPECT_FALSE(ad->CanWatchVideoByResultBack(3));
    // The refused call has to leave the 0 written by the daily clearing, so that the chance
    // remains for when a video is there.
    EXPECT_EQ(PlayerPrefs::GetInt("WatchVideoByResultBack_3"), 0);
    ad->AdSiteInfo = {-19};
    EXPECT_TRUE(ad->CanWatchVideoByResultBack(3));
}

TEST_F(ADControlDailyTest, DoubleRewardOfferFollowsKind3AndThePlacement) {
    w.Step();
    EXPECT_TRUE(ad->CanShowSuccessVideo(0));
    // The fixture allows one video of this kind, so a single one ends the offer.
    ad->SetControlWatchVideo(T::结算双倍奖励, S::结算界面双倍领取, false, nullptr, false);
    EXPECT_FALSE(ad->CanShowSuccessVideo(0));
    ad->SaveShowSuccessVideo(4);
    // Saving writes a key for the given level, separate from the count that decides on the offer.
    EXPECT_EQ(PlayerPrefs::GetInt("WatchVideoToDoubleReward_4"), 1);

    Restart([](ADControl& c) {
        c.beTestADSite = true;
        c.AdSiteInfo = {-19};
    });
    // The count goes back to 0, so the placement is the only remaining reason for the refusal.
    ad->SetWatchVideoSaveTimes(T::结算双倍奖励, 0);
    EXPECT_FALSE(ad->CanShowSuccessVideo(0)) << "no video at -14";
}

TEST_F(ADControlDailyTest, StoreFlagsReadTheirKeysWithTheirDefaults) {
    struct Flag {
        const char* key;
        std::function<bool()> get;
        std::function<void(bool)> set;
        bool byDefault;
        int valueTwoReads; // what a stored 2 reads as: 1 = true
    };
    const Flag flags[] = {
        {"BeServerHasWatchTime", ADControl::BeServerHasWatchTime, ADControl::SetBeServerHasWatchTime, true, 0},
        {"BeHasFreeNomalLucky", ADControl::BeHasFreeNomalLucky, ADControl::SetBeHasFreeNomalLucky, false, 1},
        {"BeHasFreeSpecialLucky", ADControl::BeHasFreeSpecialLucky, ADControl::SetBeHasFreeSpecialLucky, false, 1},
        {"HasCoerceVideoToYSQ", ADControl::HasCoerceVideoToYSQ, ADControl::SetHasCoerceVideoToYSQ, false, 0},
        {"HasCoerceVideoToTryRoleByLevel1", ADControl::HasCoerceVideoToTryRoleByLevel1,
         ADControl::SetHasCoerceVideoToTryRoleByLevel1, false, 0},
        {"HasCoerceVideoToTryRoleByLevel2", ADControl::HasCoerceVideoToTryRoleByLevel2,
         ADControl::SetHasCoerceVideoToTryRoleByLevel2, false, 0},
    };
    // Each flag is read with no key, set to the opposite of its default and read again, so a
    // setter that stores nothing cannot pass.
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.key);
        PlayerPrefs::DeleteKey(f.key);
        EXPECT_EQ(f.get(), f.byDefault);
        f.set(!f.byDefault);
        EXPECT_EQ(PlayerPrefs::GetInt(f.key, -1), f.byDefault ? 0 : 1);
        EXPECT_EQ(f.get(), !f.byDefault);
        // A stored 2 separates flags that accept any value but 0 from flags that want exactly 1.
        PlayerPrefs::SetInt(f.key, 2);
        EXPECT_EQ(f.get(), f.valueTwoReads == 1);
    }
    // This one is a counter and not a flag, so it must return the number it was given.
    EXPECT_EQ(ADControl::BXJJTryTimesByVideo(), 0);
    ADControl::SetBXJJTryTimesByVideo(4);
    EXPECT_EQ(PlayerPrefs::GetInt("BXJJTryTimesByVideo"), 4);
    EXPECT_EQ(ADControl::BXJJTryTimesByVideo(), 4);
}
