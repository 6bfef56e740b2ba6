#include "game/player/CombinationLab.h"

bool CombinationLab::SetCombinationType(CombinationType) {
    return false;
}
