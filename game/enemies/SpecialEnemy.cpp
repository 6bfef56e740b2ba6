#include "game/enemies/SpecialEnemy.h"

int SpecialEnemy::ShowShoesAudioNum = 0;
