/*
 * Loads through Texture2D, so a plain Texture request yields a Texture2D.
 */
#include "engine/render/Texture.h"

#include "engine/render/Texture2D.h"

namespace eng {

std::shared_ptr<Texture> Texture::LoadFromResources(const std::string& path) {
    return Texture2D::LoadFromResources(path);
}

} // namespace eng
