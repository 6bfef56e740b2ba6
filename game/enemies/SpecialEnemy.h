#pragma once

// The special enemies. Only their shared footstep-sound counter is here so far.
class SpecialEnemy {
public:
    static int ShowShoesAudioNum;
};
