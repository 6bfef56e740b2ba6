/*
 * Describes what a suspended routine waits for, as a kind plus at most one value that the kind
 * uses. The factories fill the fields by position, so the order of the members matters.
 */
#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// The condition a suspended routine waits on.
struct WaitState {
    enum class Kind { None, Frames, Seconds, RealSeconds, Until, EndOfFrame };
    Kind kind = Kind::None;
    int frames = 0;
    double seconds = 0;
    std::function<bool()> predicate;

    static WaitState Frames(int n) { return {Kind::Frames, n, 0, {}}; }
    static WaitState Seconds(double s) { return {Kind::Seconds, 0, s, {}}; }
    static WaitState RealSeconds(double s) { return {Kind::RealSeconds, 0, s, {}}; }
    static WaitState Until(std::function<bool()> p) { return {Kind::Until, 0, 0, std::move(p)}; }
    static WaitState EndOfFrame() { return {Kind::EndOfFrame, 0, 0, {}}; }
};

} // namespace eng
