#pragma once

// Registers the seven-day login, the online reward, the video gift, the lottery wheel and the treasure hunt.
void RegisterRewardTypes();
