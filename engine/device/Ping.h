#pragma once
#include <memory>
#include <string>

namespace eng {

// A ping to an address, answered by a local fake like HttpClient: the round trip set with
// SetFakeTime, or a failure (time -1) for an unknown address or while the network is not
// reachable. The answer comes on the main thread at the start of the next frame; until then
// isDone() is false and time() is -1. Copies share one answer.
class Ping {
public:
    explicit Ping(std::string address);

    const std::string& ip() const;
    bool isDone() const;
    // The round trip in milliseconds; -1 while waiting and when the ping failed.
    int time() const;

    static void SetFakeTime(std::string address, int ms);
    static void ClearFakes();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace eng
