#pragma once
#include "app/AppOptions.h"

// Boots the game headless and runs it with a fixed step.
class Program {
public:
    explicit Program(AppOptions options) : options_(std::move(options)) {}
    int Run();

private:
    AppOptions options_;
};
