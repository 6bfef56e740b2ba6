#include "game/shop/PanelShowVideo.h"

int PanelShowVideo::VideoGiftShowTime = 0;
