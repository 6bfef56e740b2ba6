/*
 * Loads an image into a plain pixel array and gives colours in the same form, so that a screen
 * point can be compared with an expected colour.
 */
#include "tests/support/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

Picture Picture::Load(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return p;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return p;
    p.w = c->w;
    p.h = c->h;
    p.px.resize(static_cast<size_t>(p.w) * static_cast<size_t>(p.h));
    // Goes row by row because a surface's pitch may exceed w * 4 bytes.
    for (int y = 0; y < p.h; ++y)
        std::memcpy(&p.px[static_cast<size_t>(y) * static_cast<size_t>(p.w)],
                    static_cast<uint8_t*>(c->pixels) + y * c->pitch, static_cast<size_t>(p.w) * 4);
    SDL_FreeSurface(c);
    return p;
}

uint32_t Picture::AtScreen(float x, float y) const {
    const int ix = std::clamp(static_cast<int>(x), 0, w - 1);
    // Screen y grows upwards but rows run downwards: with h = 100, y = 0 reads row 99.
    const int iy = std::clamp(h - 1 - static_cast<int>(y), 0, h - 1);
    return px[static_cast<size_t>(iy) * static_cast<size_t>(w) + static_cast<size_t>(ix)];
}

uint32_t Picture::Argb(const eng::Color& c) {
    // Adding 0.5 rounds to nearest: 0.5 gives 128.
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return 0xff000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}
