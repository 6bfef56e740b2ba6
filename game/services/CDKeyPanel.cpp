#include "game/services/CDKeyPanel.h"

void CDKeyPanel::closePanel() {}
