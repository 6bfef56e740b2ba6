#include "game/services/ADControl.h"

ADControl* ADControl::instance = nullptr;

void ADControl::ShowAD(int) {}
