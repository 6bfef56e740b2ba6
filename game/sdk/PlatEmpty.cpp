#include "game/sdk/PlatEmpty.h"
