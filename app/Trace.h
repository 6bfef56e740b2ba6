#pragma once
#include <cstdio>
#include <string>

// The readable trace tankgame prints: one line per event, with the frame it happened in.
class Trace {
public:
    static void Line(const std::string& kind, const std::string& text);
    static void SetOutput(std::FILE* out) { Out() = out; }

private:
    static std::FILE*& Out() {
        static std::FILE* out = stdout;
        return out;
    }
};
