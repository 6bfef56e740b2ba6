/*
 * Answers pings from a mutex-guarded table of fake round-trip times. The constructor picks the
 * answer at once but posts its delivery to MainThreadQueue, so isDone and time change when that
 * queue is drained.
 */
#include "engine/device/Ping.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/MainThreadQueue.h"

#include <map>
#include <mutex>

namespace eng {

namespace {
struct Fakes {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ms;
};
Fakes& F() {
    static Fakes f;
    return f;
}
} // namespace

struct Ping::State {
    std::string address;
    bool done = false;
    int time = -1;
};

Ping::Ping(std::string address) : state_(std::make_shared<State>()) {
    state_->address = std::move(address);
    int ms = -1;
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        Log::Debug("Ping ", state_->address, " failed: no network");
    } else {
        {
            Fakes& f = F();
            std::lock_guard lock(f.mutex);
            if (auto it = f.ms.find(state_->address); it != f.ms.end()) ms = it->second;
        }
        if (ms < 0) Log::Warning("Ping ", state_->address, " failed: no fake answer for this address");
    }
    std::shared_ptr<State> state = state_;
    // The lambda holds its own shared_ptr, so the answer has a place to land even after the Ping
    // is gone. If Post refuses, the ping is done at once with time still -1, and a caller polling
    // isDone does not wait forever.
    if (!MainThreadQueue::Post([state, ms] {
            state->time = ms;
            state->done = true;
        }))
        state_->done = true;
}

const std::string& Ping::ip() const {
    return state_->address;
}
bool Ping::isDone() const {
    return state_->done;
}
int Ping::time() const {
    return state_->done ? state_->time : -1;
}

void Ping::SetFakeTime(std::string address, int ms) {
    Fakes& f = F();
    std::lock_guard lock(f.mutex);
    // Replaces an earlier time for the address; pings already constructed keep the one they looked
    // up.
    f.ms[std::move(address)] = ms;
}

void Ping::ClearFakes() {
    Fakes& f = F();
    std::lock_guard lock(f.mutex);
    f.ms.clear();
}

} // namespace eng
