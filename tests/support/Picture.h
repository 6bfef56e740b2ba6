#pragma once
#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// A PNG read back from a screenshot, as 0xAARRGGBB per pixel; empty when it cannot be read.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;

    static Picture Load(const std::filesystem::path& file);
    // At the game's screen point (origin bottom left).
    uint32_t AtScreen(float x, float y) const;
    // An opaque colour as it lands in a picture.
    static uint32_t Argb(const eng::Color& c);
};
