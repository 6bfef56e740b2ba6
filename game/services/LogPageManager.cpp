#include "game/services/LogPageManager.h"

LogPageManager* LogPageManager::Instance() {
    return nullptr;
}

void LogPageManager::Add(int) {}

void LogPageManager::Flush() {}
