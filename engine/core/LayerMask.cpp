/*
 * Translates between layer names, layer numbers and bit masks through one shared table of 32
 * names. The table is filled with defaults on first use, and a later rename through SetLayerName
 * changes what the name lookups and GetMask return.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace eng {

namespace {
std::array<std::string, LayerMask::kLayers>& Names() {
    static std::array<std::string, LayerMask::kLayers> names = [] {
        std::array<std::string, LayerMask::kLayers> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Player";
        n[9] = "Enemy";
        n[10] = "Scene";
        return n;
    }();
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    auto& names = Names();
    // When two layers share a name, the lowest number wins.
    for (int i = 0; i < kLayers; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayers) return {};
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayers) Names()[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        const int l = NameToLayer(n);
        // An unknown name adds no bit. "Water" (4) and "UI" (5) give 16 | 32 = 48.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

} // namespace eng
