/*
 * Counts successful plays in stored integers and sends a log event when a count reaches a multiple
 * of a milestone. A call raises the count for its own ad type, then tests the sum of both counts
 * against the same milestones. Videos within the first day also feed a separate count behind a
 * single event.
 */
#include "game/sdk/VideoEvents.h"

#include "engine/time/Clock.h"
#include "game/sdk/DataHelper.h"
#include "game/sdk/IPlat.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/PlatManager.h"

#include <exception>

namespace LAdModule {

namespace {
constexpr int kMilestones[] = {3, 6, 9, 15};
}

bool VideoEvents::isFirstDay() {
    // A window of 86400 seconds from the first init, not a calendar day.
    return eng::Clock::Now() - LAdsAPI::FirstInitTime() <= 86400.0;
}

void VideoEvents::sendEventLogs(const std::string&, AdType type) {
    if (type != AdType::AD && type != AdType::Video) return;
    try {
        IPlat& plat = PlatManager::CurrentPlat();
        if (isFirstDay() && type == AdType::Video) {
            const int times = DataHelper::GetInt("video_success_times__", 0) + 1;
            DataHelper::SetInt("video_success_times__", times);
            // The stored flag keeps VideoLike to one send, though times stays at 3 or more
            // afterwards.
            if (times >= 3 && DataHelper::GetInt("__VideoLike__Send__", 0) != 1) {
                DataHelper::SetInt("__VideoLike__Send__", 1);
                plat.SendFirebaseLog("VideoLike", "");
            }
        }
        int v = DataHelper::GetInt("VideoSuccessCount", 0);
        int s = DataHelper::GetInt("ScreenSuccessCount", 0);
        if (type == AdType::Video) {
            DataHelper::SetInt("VideoSuccessCount", ++v);
            // One count can match several milestones: 18 sends the events for 3, 6 and 9.
            for (int n : kMilestones)
                if (v % n == 0) plat.SendFirebaseLog("VideoCount_" + std::to_string(n), "");
        } else {
            DataHelper::SetInt("ScreenSuccessCount", ++s);
        }
        for (int n : kMilestones)
            if ((v + s) % n == 0) plat.SendFirebaseLog("AdCount_" + std::to_string(n), "");
    } catch (const std::exception&) {
        // Milestones are best effort.
    }
}

} // namespace LAdModule
