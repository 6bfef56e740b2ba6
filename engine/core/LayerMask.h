#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// Named layers (0..31) and masks over them.
struct LayerMask {
    int value = 0;

    static constexpr int kLayers = 32;
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    static int GetMask(std::initializer_list<std::string_view> names);
    bool Contains(int layer) const { return layer >= 0 && layer < kLayers && (value & (1 << layer)) != 0; }
};

} // namespace eng
