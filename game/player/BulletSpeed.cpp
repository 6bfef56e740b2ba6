/*
 * Sets the shared speed's starting value to 30 for the program.
 */
#include "game/player/BulletSpeed.h"

float BulletSpeed::attackspeed = 30.f;
