#pragma once
#include <memory>
#include <string>

namespace eng {

// An image known by its name and size; no pixels are kept. Textures load by resource path
// from, in this order:
//   assets/Resources/<path>.json   {"texture": {"width": 256, "height": 128}}
//   assets/Resources/<path>.png    (the size is read from the PNG header)
// The texture's name is the last element of its path.
class Texture {
public:
    virtual ~Texture() = default;

    std::string name;
    int width = 0;
    int height = 0;

    // The loader behind Resources::Load<Texture>; null with a logged error.
    static std::shared_ptr<Texture> LoadFromResources(const std::string& path);
};

} // namespace eng
