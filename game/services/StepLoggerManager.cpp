#include "game/services/StepLoggerManager.h"

StepLoggerManager* StepLoggerManager::Instance() {
    return nullptr;
}

void StepLoggerManager::SendStep(int) {}
