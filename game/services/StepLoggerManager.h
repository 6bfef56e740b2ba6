#pragma once

// The start-up step logger. Only its entry is here so far; steps are not sent.
class StepLoggerManager {
public:
    static StepLoggerManager* Instance();
    void SendStep(int step);
};
