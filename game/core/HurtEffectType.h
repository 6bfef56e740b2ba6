#pragma once

// The visual effect of a hit.
enum class HurtEffectType {
    Normal = 0,
};
