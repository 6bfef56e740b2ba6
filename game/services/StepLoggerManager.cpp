#include "game/services/StepLoggerManager.h"

StepLoggerManager* StepLoggerManager::Instance() {
    static StepLoggerManager instance;
    return &instance;
}

void StepLoggerManager::SendStep(int) {}
