#include "game/sdk/Log_Editor.h"
