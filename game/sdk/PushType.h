#pragma once

// The ad kind reported with every ad result.
enum class PushType { AD = 0, Video = 1, VelkorWall = 3 };
