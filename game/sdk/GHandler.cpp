#include "game/sdk/GHandler.h"

#include "game/sdk/Handler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

namespace LAdModule {

namespace {
struct Timers {
    std::mutex mutex;
    std::vector<std::shared_ptr<eng::BackgroundTimer>> live;
};
Timers& T() {
    static Timers t;
    return t;
}
std::atomic<double> gScale{1.0};
} // namespace

void GHandler::SetDelayScale(double scale) {
    gScale = scale < 0 ? 0 : scale;
}

double GHandler::delayScale() {
    return gScale;
}

std::shared_ptr<eng::BackgroundTimer> GHandler::WaitForMillSeconds(long milliseconds, std::function<void()> callback) {
    Handler::Instance();
    const double scaled = std::max(0.0, static_cast<double>(milliseconds) * gScale.load());
    const int delay = static_cast<int>(std::min(scaled, 2147483647.0));
    auto timer = std::make_shared<eng::BackgroundTimer>();
    // Started before it is listed: listed unstarted it would read as no longer pending, another caller's
    // clean-up below would drop it, and the last handle going would stop it unfired.
    timer->Start(delay, [callback = std::move(callback)] {
        // Runs on the timer's thread: it only enqueues.
        if (callback) Handler::ExecuteOnMainThread(callback);
    });
    std::vector<std::shared_ptr<eng::BackgroundTimer>> finished;
    {
        Timers& t = T();
        std::lock_guard lock(t.mutex);
        auto split = std::partition(t.live.begin(), t.live.end(), [](auto& x) { return x->pending(); });
        finished.assign(std::make_move_iterator(split), std::make_move_iterator(t.live.end()));
        t.live.erase(split, t.live.end());
        t.live.push_back(timer);
    }
    // `finished` joins the threads of fired timers as it goes, outside the lock.
    return timer;
}

void GHandler::StopAll() {
    std::vector<std::shared_ptr<eng::BackgroundTimer>> all;
    {
        Timers& t = T();
        std::lock_guard lock(t.mutex);
        all.swap(t.live);
    }
    for (auto& timer : all)
        timer->Stop();
    all.clear(); // waits for any callback still enqueueing
}

} // namespace LAdModule
