#pragma once
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace eng {

// A plain 2D texture. See Texture for the file formats.
class Texture2D : public Texture {
public:
    static std::shared_ptr<Texture2D> Create(std::string name, int width, int height);
    // The loader behind Resources::Load<Texture2D>; null with a logged error.
    static std::shared_ptr<Texture2D> LoadFromResources(const std::string& path);
};

} // namespace eng
