#include "game/level/Coin.h"

void Coin::CoinExplode() {}
