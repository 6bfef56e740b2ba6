#include "game/core/Biont.h"

void Biont::SetReceiveAttack(int, eng::Vector3) {}
