#include "engine/window/Window.h"

#include "engine/content/ContentLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// The engine's code of a key the game can read; None for the rest.
KeyCode KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    default:
        return KeyCode::None;
    }
}

SDL_Color ToSdl(const Color& c) {
    return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

Color Multiply(const Color& a, const Color& b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// Objects without a colour of their own still read apart: a stable colour from their name.
Color ColorOfName(const std::string& name) {
    const size_t h = std::hash<std::string>{}(name);
    return Color(0.25f + 0.55f * static_cast<float>(h & 0xff) / 255.f,
                 0.25f + 0.55f * static_cast<float>((h >> 8) & 0xff) / 255.f,
                 0.25f + 0.55f * static_cast<float>((h >> 16) & 0xff) / 255.f, 1.f);
}

// Generated pictures of the world are drawn at this many pixels to a world unit.
constexpr float kPixelsPerUnit = 48.f;

// A picture of the world keeps its own colours: only a material's colour set on purpose tints it, and a
// "_TintColor" flash (a hit) blends toward its colour by its alpha.
Color PictureTint(const Renderer& r) {
    Color c = Color::white();
    for (const Material& m : r.materials) {
        if (m.HasProperty(Material::kColor)) c = Multiply(c, m.color());
        if (m.HasProperty("_TintColor")) {
            const Color t = m.GetColor("_TintColor");
            const float k = std::clamp(t.a, 0.f, 1.f) * 0.6f;
            c = Color(c.r + (t.r - c.r) * k, c.g + (t.g - c.g) * k, c.b + (t.b - c.b) * k, c.a);
        }
    }
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&r)) c = Multiply(c, sr->color);
    return c;
}

// Black on light shapes, white on dark ones.
Color LabelColor(const Color& c) {
    const float lum = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return lum > 0.55f ? Color(0.f, 0.f, 0.f, c.a) : Color(1.f, 1.f, 1.f, c.a);
}

// Whether a picture without art gets its object's name: a button large enough that says nothing itself, whose
// name is then all that tells what it does.
bool WantsLabel(const GameObject& go, float w, float h) {
    if (w < 48.f || h < 18.f) return false;
    if (!go.GetComponent<Button>() || go.GetComponent<Text>()) return false;
    const Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (const Transform* c = t.GetChild(i);
            c && c->gameObject().activeInHierarchy() && c->gameObject().GetComponent<Text>())
            return false;
    return true;
}

// Markup of rich text is not drawn.
void StripTags(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            const size_t close = s.find('>', i);
            const std::string_view tag =
                std::string_view(s).substr(i + 1, close == std::string::npos ? 0 : close - i - 1);
            const bool known = tag.starts_with("color") || tag.starts_with("/color") || tag.starts_with("size") ||
                               tag.starts_with("/size") || tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
            if (close != std::string::npos && known) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
}

// The template an object was copied from: its name before the copy suffix (and the number a pool puts after it).
std::string_view TemplateName(const std::string& name) {
    const size_t at = name.find(ContentLoader::kCloneSuffix);
    std::string_view n(name.data(), at == std::string::npos ? name.size() : at);
    while (!n.empty() && n.back() == ' ')
        n.remove_suffix(1);
    return n;
}

// The game's screen point under a window pixel of a frame shown at `v`, none outside it; or, keeping to the frame,
// the nearest pixel's inside it (for a frame of at least a pixel).
std::optional<Vector2> ScreenPoint(const Rect& v, int x, int y, bool keepInFrame) {
    // Where the pixel's centre falls across the frame, 0 to 1 from its top left.
    float fx = (static_cast<float>(x) + 0.5f - v.x) / v.width;
    float fy = (static_cast<float>(y) + 0.5f - v.y) / v.height;
    if (keepInFrame) {
        fx = std::clamp(fx, 0.5f / v.width, 1.f - 0.5f / v.width);
        fy = std::clamp(fy, 0.5f / v.height, 1.f - 0.5f / v.height);
    } else if (fx < 0.f || fx > 1.f || fy < 0.f || fy > 1.f) {
        return std::nullopt;
    }
    return Vector2(fx * static_cast<float>(Camera::screenWidth()),
                   (1.f - fy) * static_cast<float>(Camera::screenHeight()));
}

struct ScreenRect {
    float x0, y0, x1, y1; // top-left origin, frame pixels
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};

} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;
    int frameW = 0;
    int frameH = 0;
    std::string fontFile;
    std::map<int, TTF_Font*> fonts;
    // Rendered texts, kept while they are drawn; a text not drawn in a frame is let go. A text is rendered opaque
    // and faded as it is drawn, so one that fades keeps its picture.
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool used = false;
    };
    struct TextKey {
        std::string_view text;
        int size, wrap;
        uint32_t rgb;
    };
    struct StoredTextKey {
        std::string text;
        int size, wrap;
        uint32_t rgb;
        operator TextKey() const { return {text, size, wrap, rgb}; }
    };
    struct TextOrder {
        using is_transparent = void;
        static TextKey Of(const TextKey& k) { return k; }
        static TextKey Of(const StoredTextKey& k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            const TextKey x = Of(a), y = Of(b);
            return std::tie(x.size, x.wrap, x.rgb, x.text) < std::tie(y.size, y.wrap, y.rgb, y.text);
        }
    };
    std::map<StoredTextKey, CachedText, TextOrder> texts;
    size_t textsRendered = 0;
    // Pictures by file, loaded on first use and kept while the window is open; null for a file that is not there.
    std::unordered_map<std::string, SDL_Texture*> pictures;
    std::unordered_map<SDL_Texture*, SDL_Surface*> surfaces;
    std::unordered_map<SDL_Texture*, SDL_Texture*> mirrored;
    // The world's and the UI's pictures by object name (and, for the UI, the template it stands in).
    std::unordered_map<std::string, SDL_Texture*> named;
    // Sprites' pictures by their texture's file name.
    std::unordered_map<std::string, SDL_Texture*> spriteTextures;
    std::vector<std::string> fallbacks;
    bool sdlInit = false, ttfInit = false;
    // The mouse's finger, down on the frame; and the keys the window told of going down and not yet up.
    bool fingerDown = false;
    std::vector<KeyCode> keysDown;
    // The objects as the engine listed them for this frame, once for the world and the UI alike.
    std::vector<GameObject*> objects;
    // A frame's working lists, kept from frame to frame so that drawing makes no new ones.
    std::vector<Canvas*> canvases;
    std::vector<SDL_Vertex> vertices;
    std::string nameKey, pictureName, plainText;
    SDL_Rect clip{};
    bool clipping = false;

    ~Impl() {
        for (auto& [k, t] : texts)
            SDL_DestroyTexture(t.texture);
        for (auto& [s, f] : fonts)
            TTF_CloseFont(f);
        for (auto& [k, t] : pictures)
            if (t) SDL_DestroyTexture(t);
        for (auto& [t, m] : mirrored)
            if (m) SDL_DestroyTexture(m);
        for (auto& [k, t] : sized)
            if (t) SDL_DestroyTexture(t);
        for (auto& [t, s] : surfaces)
            SDL_FreeSurface(s);
        if (frame) SDL_DestroyTexture(frame);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (ttfInit) TTF_Quit();
        if (sdlInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    TTF_Font* Font(int size) {
        size = std::clamp(size, 4, 200);
        auto it = fonts.find(size);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(fontFile.c_str(), size);
        if (!f) Log::Error("window: cannot open font " + fontFile + ": " + TTF_GetError());
        fonts[size] = f;
        return f;
    }

    SDL_Texture* Picture(const std::filesystem::path& file) {
        auto it = pictures.find(file.string());
        if (it != pictures.end()) return it->second;
        SDL_Texture* tex = nullptr;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            if (SDL_Surface* s = IMG_Load(file.c_str())) {
                if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
                    tex = SDL_CreateTextureFromSurface(renderer, argb);
                    if (tex) {
                        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                        surfaces[tex] = argb;
                    } else {
                        SDL_FreeSurface(argb);
                    }
                }
                SDL_FreeSurface(s);
            }
            if (!tex) Log::Error("window: cannot load the picture ", file.string(), ": ", IMG_GetError());
        }
        pictures.emplace(file.string(), tex);
        return tex;
    }

    // The picture turned left to right, made once: the software renderer mirrors a copy slowly.
    SDL_Texture* Mirrored(SDL_Texture* tex) {
        auto it = mirrored.find(tex);
        if (it != mirrored.end()) return it->second;
        SDL_Texture* out = nullptr;
        auto s = surfaces.find(tex);
        if (s != surfaces.end()) {
            SDL_Surface* src = s->second;
            if (SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888)) {
                for (int y = 0; y < src->h; ++y) {
                    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                                         static_cast<ptrdiff_t>(y) * src->pitch);
                    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(m->pixels) +
                                                           static_cast<ptrdiff_t>(y) * m->pitch);
                    for (int x = 0; x < src->w; ++x)
                        to[x] = from[src->w - 1 - x];
                }
                out = SDL_CreateTextureFromSurface(renderer, m);
                if (out) {
                    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
                    surfaces[out] = m;
                } else {
                    SDL_FreeSurface(m);
                }
            }
        }
        mirrored.emplace(tex, out);
        return out;
    }

    // A sprite's picture: its texture's file among the textures, or one made for the sprite by its name.
    SDL_Texture* SpritePicture(const Sprite& sprite) {
        if (sprite.texture.empty()) return NamedPicture("Sprites", std::string_view(), sprite.name);
        auto it = spriteTextures.find(sprite.texture);
        if (it != spriteTextures.end()) return it->second;
        SDL_Texture* tex = Picture(Resources::ResourcesDir() / "Textures" / sprite.texture);
        spriteTextures.emplace(sprite.texture, tex);
        return tex;
    }

    // A picture found by name: in the folder of its template first, then among the shared ones.
    SDL_Texture* NamedPicture(const char* folder, std::string_view scope, std::string_view name) {
        nameKey.assign(folder).append(1, '/').append(scope).append(1, '/').append(name);
        auto it = named.find(nameKey);
        if (it != named.end()) return it->second;
        const std::filesystem::path dir = Resources::ResourcesDir() / "Textures" / folder;
        const std::string file = std::string(name) + ".png";
        SDL_Texture* tex = scope.empty() ? nullptr : Picture(dir / scope / file);
        if (!tex) tex = Picture(dir / file);
        named.emplace(nameKey, tex);
        return tex;
    }

    // A world object's picture by its own name, remembered so that a frame of many objects makes no new strings.
    std::unordered_map<std::string, SDL_Texture*> worldByName;
    SDL_Texture* WorldPicture(const std::string& objectName) {
        auto it = worldByName.find(objectName);
        if (it != worldByName.end()) return it->second;
        SDL_Texture* tex = NamedPicture("World", std::string_view(), TemplateName(objectName));
        if (worldByName.size() > 4096) worldByName.clear();
        worldByName.emplace(objectName, tex);
        return tex;
    }

    // Pictures scaled to the size they are drawn at, made once: the software renderer copies a picture of the
    // right size much faster than it scales one.
    struct SizedKey {
        SDL_Texture* tex;
        int w, h;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedHash {
        size_t operator()(const SizedKey& k) const {
            return std::hash<const void*>{}(k.tex) ^ (static_cast<size_t>(k.w) * 73856093u) ^
                   (static_cast<size_t>(k.h) * 19349663u);
        }
    };
    std::unordered_map<SizedKey, SDL_Texture*, SizedHash> sized;
    SDL_Texture* Sized(SDL_Texture* tex, int w, int h) {
        const SizedKey key{tex, w, h};
        auto it = sized.find(key);
        if (it != sized.end()) return it->second;
        SDL_Texture* out = nullptr;
        auto s = surfaces.find(tex);
        if (s != surfaces.end() && w > 0 && h > 0 && static_cast<int64_t>(w) * h <= 512 * 512) {
            if (SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
                SDL_SetSurfaceBlendMode(s->second, SDL_BLENDMODE_NONE);
                SDL_BlitScaled(s->second, nullptr, m, nullptr);
                out = SDL_CreateTextureFromSurface(renderer, m);
                if (out) SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(m);
            }
        }
        if (sized.size() > 2048) {
            for (auto& [k, t] : sized)
                if (t) SDL_DestroyTexture(t);
            sized.clear();
        }
        sized.emplace(key, out);
        return out;
    }

    void Copy(SDL_Texture* tex, const ScreenRect& r, const Color& c, bool flipX = false,
              const SDL_Rect* src = nullptr) {
        if (c.a <= 0.f || r.w() <= 0.f || r.h() <= 0.f) return;
        const SDL_Color s = ToSdl(c);
        SDL_SetTextureColorMod(tex, s.r, s.g, s.b);
        SDL_SetTextureAlphaMod(tex, s.a);
        if (flipX && !src) {
            if (SDL_Texture* m = Mirrored(tex)) {
                SDL_SetTextureColorMod(m, s.r, s.g, s.b);
                SDL_SetTextureAlphaMod(m, s.a);
                tex = m;
            }
        }
        const bool modest = r.x0 > -1e5f && r.x1 < 1e5f && r.y0 > -1e5f && r.y1 < 1e5f;
        if (!src && modest) {
            // Whole pictures go at whole pixels, from a copy of their drawn size.
            const int x = static_cast<int>(std::lround(r.x0)), y = static_cast<int>(std::lround(r.y0));
            const int w = static_cast<int>(std::lround(r.x1)) - x, h = static_cast<int>(std::lround(r.y1)) - y;
            if (w <= 0 || h <= 0) return;
            int tw = 0, th = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            if (tw != w || th != h) {
                if (SDL_Texture* fit = Sized(tex, w, h)) {
                    SDL_SetTextureColorMod(fit, s.r, s.g, s.b);
                    SDL_SetTextureAlphaMod(fit, s.a);
                    tex = fit;
                }
            }
            const SDL_Rect dst{x, y, w, h};
            SDL_RenderCopy(renderer, tex, nullptr, &dst);
            return;
        }
        const SDL_FRect dst{r.x0, r.y0, r.w(), r.h()};
        SDL_RenderCopyF(renderer, tex, src, &dst);
    }

    // A filled image drawn as far as it is filled: a bar cuts the picture, a radial fill is a pie of its colour.
    void DrawFilled(const Image& img, SDL_Texture* tex, const ScreenRect& r, const Color& c) {
        const float f = img.fillAmount();
        if (f <= 0.f) return;
        int tw = 0, th = 0;
        if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        if (img.fillMethod == Image::FillMethod::Horizontal) {
            const float w = r.w() * f;
            const bool fromRight = img.fillOrigin == 1;
            const ScreenRect part =
                fromRight ? ScreenRect{r.x1 - w, r.y0, r.x1, r.y1} : ScreenRect{r.x0, r.y0, r.x0 + w, r.y1};
            if (!tex) return Fill(part, c);
            const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * f)));
            const SDL_Rect src{fromRight ? tw - sw : 0, 0, sw, th};
            return Copy(tex, part, c, false, &src);
        }
        if (img.fillMethod == Image::FillMethod::Vertical) {
            const float h = r.h() * f;
            const bool fromTop = img.fillOrigin == 1;
            const ScreenRect part =
                fromTop ? ScreenRect{r.x0, r.y0, r.x1, r.y0 + h} : ScreenRect{r.x0, r.y1 - h, r.x1, r.y1};
            if (!tex) return Fill(part, c);
            const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * f)));
            const SDL_Rect src{0, fromTop ? 0 : th - sh, tw, sh};
            return Copy(tex, part, c, false, &src);
        }
        if (f >= 1.f) return tex ? Copy(tex, r, c) : Fill(r, c);
        if (tex) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
        Pie(r, c, f, img.fillClockwise, tex);
    }

    ScreenRect Flip(float x0, float y0, float x1, float y1) const {
        return ScreenRect{x0, static_cast<float>(frameH) - y1, x1, static_cast<float>(frameH) - y0};
    }

    // Opaque shapes are copied rather than blended, which the software renderer does far faster.
    void SetColor(const SDL_Color& s) {
        SDL_SetRenderDrawBlendMode(renderer, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
    }

    void Fill(const ScreenRect& r, const Color& c) {
        if (c.a <= 0.f || r.w() <= 0.f || r.h() <= 0.f) return;
        SetColor(ToSdl(c));
        const SDL_FRect fr{r.x0, r.y0, r.w(), r.h()};
        SDL_RenderFillRectF(renderer, &fr);
    }

    void Outline(const ScreenRect& r, const Color& c) {
        SetColor(ToSdl(c));
        const SDL_FRect fr{r.x0, r.y0, r.w(), r.h()};
        SDL_RenderDrawRectF(renderer, &fr);
    }

    void Ellipse(const ScreenRect& r, const Color& c) {
        if (c.a <= 0.f) return;
        SetColor(ToSdl(c));
        const float cx = (r.x0 + r.x1) * 0.5f, cy = (r.y0 + r.y1) * 0.5f;
        const float rx = r.w() * 0.5f, ry = r.h() * 0.5f;
        for (float y = std::floor(r.y0); y < r.y1; y += 1.f) {
            const float t = (y + 0.5f - cy) / std::max(ry, 0.5f);
            if (t * t > 1.f) continue;
            const float half = rx * std::sqrt(1.f - t * t);
            SDL_RenderDrawLineF(renderer, cx - half, y, cx + half, y);
        }
    }

    // A pie of `amount` of a full turn, from the top, clockwise or not.
    // A picture given is cut to the pie; a colour alone fills it.
    void Pie(const ScreenRect& r, const Color& c, float amount, bool clockwise, SDL_Texture* tex = nullptr) {
        const SDL_Color s = ToSdl(c);
        const int steps = std::max(2, static_cast<int>(48 * amount));
        const float cx = (r.x0 + r.x1) * 0.5f, cy = (r.y0 + r.y1) * 0.5f;
        const float rx = r.w() * 0.75f, ry = r.h() * 0.75f; // past the corners; the clip keeps it in the rect
        std::vector<SDL_Vertex>& v = vertices;
        v.clear();
        auto at = [&](int i) {
            const float a = 2.f * std::numbers::pi_v<float> * amount * static_cast<float>(i) / steps;
            const float dir = clockwise ? 1.f : -1.f;
            return SDL_FPoint{cx + dir * rx * std::sin(a), cy - ry * std::cos(a)};
        };
        auto uv = [&](SDL_FPoint p) {
            return SDL_FPoint{(p.x - r.x0) / std::max(1.f, r.w()), (p.y - r.y0) / std::max(1.f, r.h())};
        };
        for (int i = 0; i < steps; ++i) {
            const SDL_FPoint c0{cx, cy}, a = at(i), b = at(i + 1);
            v.push_back({c0, s, uv(c0)});
            v.push_back({a, s, uv(a)});
            v.push_back({b, s, uv(b)});
        }
        SDL_Rect box{static_cast<int>(r.x0), static_cast<int>(r.y0), static_cast<int>(std::ceil(r.w())),
                     static_cast<int>(std::ceil(r.h()))};
        PushClip(box);
        SDL_RenderGeometry(renderer, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
        PopClip();
    }

    std::vector<std::pair<SDL_Rect, bool>> clipStack;
    void PushClip(SDL_Rect r) {
        clipStack.push_back({clip, clipping});
        if (clipping) {
            SDL_Rect out{};
            if (!SDL_IntersectRect(&clip, &r, &out)) out = SDL_Rect{0, 0, 0, 0};
            r = out;
        }
        clip = r;
        clipping = true;
        SDL_RenderSetClipRect(renderer, &clip);
    }
    void PopClip() {
        std::tie(clip, clipping) = clipStack.back();
        clipStack.pop_back();
        SDL_RenderSetClipRect(renderer, clipping ? &clip : nullptr);
    }

    // Draws a line or a wrapped block of text in the rect, placed by the anchor.
    void DrawText(const std::string& text, int size, const Color& color, TextAnchor anchor, const ScreenRect& r) {
        if (text.empty() || color.a <= 0.f) return;
        const int wrap = std::max(1, static_cast<int>(r.w()));
        const SDL_Color c = ToSdl(color);
        if (c.a == 0) return;
        const uint32_t rgb = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        auto it = texts.find(TextKey{text, size, wrap, rgb});
        if (it == texts.end()) {
            TTF_Font* font = Font(size);
            CachedText ct;
            if (font) {
                const SDL_Color opaque{c.r, c.g, c.b, 255};
                SDL_Surface* surf =
                    TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), opaque, static_cast<Uint32>(wrap));
                if (surf) {
                    ct.texture = SDL_CreateTextureFromSurface(renderer, surf);
                    ct.w = surf->w;
                    ct.h = surf->h;
                    SDL_FreeSurface(surf);
                    ++textsRendered;
                }
            }
            it = texts.emplace(StoredTextKey{text, size, wrap, rgb}, ct).first;
        }
        it->second.used = true;
        if (!it->second.texture) return;
        SDL_SetTextureAlphaMod(it->second.texture, c.a);
        const float w = static_cast<float>(it->second.w), h = static_cast<float>(it->second.h);
        const int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
        const float x = col == 0 ? r.x0 : col == 1 ? (r.x0 + r.x1 - w) * 0.5f : r.x1 - w;
        const float y = row == 0 ? r.y0 : row == 1 ? (r.y0 + r.y1 - h) * 0.5f : r.y1 - h;
        const SDL_FRect dst{std::round(x), std::round(y), w, h};
        SDL_RenderCopyF(renderer, it->second.texture, nullptr, &dst);
    }

    void ReleaseUnusedTexts() {
        for (auto it = texts.begin(); it != texts.end();) {
            if (!it->second.used) {
                SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                it->second.used = false;
                ++it;
            }
        }
    }

    struct Label {
        std::string text;
        ScreenRect rect;
        Color color;
    };
    std::vector<Label> labels;
    // What the world's frame draws, in the order found.
    struct Item {
        int order;
        float depth;
        size_t seq;
        ScreenRect rect;
        Color color;
        bool round;
        bool edgeOnly;
        const std::string* label;
        SDL_Texture* picture;
        bool flip;
    };
    std::vector<Item> items;
    struct Dots {
        Vector3 at;
        int count;
        Color color;
    };
    std::vector<Dots> dots;
    // Systems that fill a box (weather): each particle drawn where it is in its fall.
    std::vector<const ParticleSystem*> boxes;
    void DrawWorld();
    void DrawFalling(const Camera& cam, const ParticleSystem& ps, float sx, float sy);
    void DrawUi();
    void DrawCanvas(Canvas& canvas);
    void DrawNode(Transform& t, Canvas& sortingCanvas, float alpha, std::string_view scope);
    ScreenRect RectOf(const RectTransform& rt) const;
};

ScreenRect Window::Impl::RectOf(const RectTransform& rt) const {
    Vector3 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Flip(x0, y0, x1, y1);
}

void Window::Impl::DrawWorld() {
    // The main camera's view; without one (a garage's own camera), the one drawn last.
    Camera* cam = Camera::main();
    if (!cam)
        for (Camera* c : Camera::allCameras())
            if (c && c->enabled() && c->gameObject().activeInHierarchy() && (!cam || c->depth > cam->depth)) cam = c;
    Engine* engine = Engine::Current();
    if (!cam || !engine) {
        Fill(ScreenRect{0, 0, float(frameW), float(frameH)}, Color(0.f, 0.f, 0.f, 1.f));
        return;
    }
    Color bg = cam->backgroundColor;
    bg.a = 1.f;
    Fill(ScreenRect{0, 0, float(frameW), float(frameH)}, bg);

    items.clear();
    dots.clear();
    boxes.clear();
    const float sx = static_cast<float>(frameW) / static_cast<float>(std::max(1, Camera::screenWidth()));
    const float sy = static_cast<float>(frameH) / static_cast<float>(std::max(1, Camera::screenHeight()));

    auto project = [&](const Bounds& b, ScreenRect& out, float& depth) {
        const Vector3 mn = b.min(), mx = b.max();
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f, z = 0.f;
        for (int i = 0; i < 8; ++i) {
            const Vector3 p((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
            const Vector3 s = cam->WorldToScreenPoint(p);
            x0 = std::min(x0, s.x);
            x1 = std::max(x1, s.x);
            y0 = std::min(y0, s.y);
            y1 = std::max(y1, s.y);
            z += s.z;
        }
        out = Flip(x0 * sx, y0 * sy, x1 * sx, y1 * sy);
        depth = z / 8.f;
        return out.x1 >= 0 && out.y1 >= 0 && out.x0 <= float(frameW) && out.y0 <= float(frameH);
    };
    // A picture of the world faces right; one whose object looks the other way on screen is mirrored.
    auto facesLeft = [&](const Transform& t) {
        const Vector3 at = t.position();
        return cam->WorldToScreenPoint(at + t.forward()).x < cam->WorldToScreenPoint(at).x - 1e-3f;
    };
    // An object inside a pictured one is part of that picture.
    auto insidePicture = [&](const GameObject& go) {
        int depth = 0;
        for (const Transform* p = go.transform().parent(); p && depth < 4; p = p->parent(), ++depth)
            if (WorldPicture(p->gameObject().name())) return true;
        return false;
    };

    for (GameObject* go : objects) {
        if (!go->activeInHierarchy() || !cam->cullingMask.Contains(go->layer())) continue;
        Collider* collider = nullptr;
        Renderer* firstRenderer = nullptr;
        bool hasRenderer = false;
        for (const auto& comp : go->components()) {
            if (auto* ps = dynamic_cast<ParticleSystem*>(comp.get())) {
                if (ps->enabled() && ps->particleCount() > 0) {
                    if (ps->shapeBox.y > 0.f)
                        boxes.push_back(ps);
                    else
                        dots.push_back({ps->transform().position(), ps->particleCount(), ps->startColor});
                }
            } else if (auto* col = dynamic_cast<Collider*>(comp.get())) {
                if (col->enabled() && !collider) collider = col;
            } else if (auto* r = dynamic_cast<Renderer*>(comp.get())) {
                hasRenderer = true;
                if (!firstRenderer && r->enabled()) firstRenderer = r;
            }
        }
        // The picture made for the object's template, over its body's bounds (or its own size without one),
        // tinted by its material.
        if (SDL_Texture* pic = WorldPicture(go->name())) {
            Item it{firstRenderer ? firstRenderer->sortingOrder : 0,
                    0.f,
                    items.size(),
                    {},
                    firstRenderer ? PictureTint(*firstRenderer) : Color::white(),
                    false,
                    false,
                    nullptr,
                    pic,
                    facesLeft(go->transform())};
            Bounds b;
            if (collider)
                b = collider->bounds();
            else if (firstRenderer)
                b = firstRenderer->bounds();
            else {
                int tw = 0, th = 0;
                SDL_QueryTexture(pic, nullptr, nullptr, &tw, &th);
                const Vector3 scale = go->transform().lossyScale();
                b = Bounds(go->transform().position(),
                           Vector3(static_cast<float>(tw) / kPixelsPerUnit * std::fabs(scale.z),
                                   static_cast<float>(th) / kPixelsPerUnit * std::fabs(scale.y),
                                   static_cast<float>(tw) / kPixelsPerUnit * std::fabs(scale.z)));
            }
            if (project(b, it.rect, it.depth)) items.push_back(it);
            continue;
        }
        if ((hasRenderer || collider) && insidePicture(*go)) continue;
        // The collider is the object's true outline when it has one.
        const bool round = collider && dynamic_cast<SphereCollider*>(collider) != nullptr;
        if (hasRenderer) {
            for (const auto& comp : go->components()) {
                auto* r = dynamic_cast<Renderer*>(comp.get());
                if (!r || !r->enabled()) continue;
                Item it{r->sortingOrder, 0.f,   items.size(), {},      Window::ShapeColor(*r),
                        round,           false, nullptr,      nullptr, false};
                if (!project(collider ? collider->bounds() : r->bounds(), it.rect, it.depth)) continue;
                if (dynamic_cast<SpriteRenderer*>(r)) it.label = &go->name();
                items.push_back(it);
            }
        } else if (collider) {
            // Without art the bodies are what there is to see; still areas (a trigger nothing moves) show only
            // their edge.
            const bool area = collider->isTrigger && !go->GetComponent<Rigidbody>();
            Item it{0, 0.f, items.size(), {}, Window::ShapeColor(*go), round, area, nullptr, nullptr, false};
            if (!project(collider->bounds(), it.rect, it.depth)) continue;
            items.push_back(it);
        }
    }
    // By sorting order, then shapes (the scenery) under pictures (the things on it), then far to near, then as
    // found.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if ((a.picture != nullptr) != (b.picture != nullptr)) return b.picture != nullptr;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.seq < b.seq;
    });
    for (const Item& it : items) {
        if (it.picture)
            Copy(it.picture, it.rect, it.color, it.flip);
        else if (it.edgeOnly)
            Outline(it.rect, it.color);
        else if (it.round)
            Ellipse(it.rect, it.color);
        else {
            Fill(it.rect, it.color);
            if (it.rect.w() >= 4.f && it.rect.h() >= 4.f)
                Outline(it.rect, Color(it.color.r * 0.5f, it.color.g * 0.5f, it.color.b * 0.5f, it.color.a));
        }
        if (it.label && it.rect.w() >= 60.f && it.rect.h() >= 18.f) {
            DrawText(*it.label, 12, LabelColor(it.color), TextAnchor::MiddleCenter, it.rect);
            fallbacks.push_back(*it.label);
        }
    }
    for (const ParticleSystem* ps : boxes)
        DrawFalling(*cam, *ps, sx, sy);
    for (const Dots& d : dots) {
        const Vector3 s = cam->WorldToScreenPoint(d.at);
        if (s.z < cam->nearClipPlane) continue;
        const float cx = s.x * sx, cy = static_cast<float>(frameH) - s.y * sy;
        const int n = std::min(d.count, 12);
        for (int i = 0; i < n; ++i) {
            // Spread about the emitter on a small spiral.
            const float a = static_cast<float>(i) * 2.4f, rad = 3.f + 2.f * static_cast<float>(i);
            Fill(ScreenRect{cx + rad * std::cos(a) - 1.5f, cy + rad * std::sin(a) - 1.5f, cx + rad * std::cos(a) + 1.5f,
                            cy + rad * std::sin(a) + 1.5f},
                 d.color);
        }
    }
}

void Window::Impl::DrawFalling(const Camera& cam, const ParticleSystem& ps, float sx, float sy) {
    const Vector3 base = ps.transform().position();
    const Vector3 box = ps.shapeBox;
    // A particle's size on screen: its world size at the system's depth, at least a pixel or two.
    const Vector3 a = cam.WorldToScreenPoint(base), b = cam.WorldToScreenPoint(base + Vector3(0.f, ps.startSize, 0.f));
    if (a.z < cam.nearClipPlane) return;
    const float size = std::clamp(std::fabs(b.y - a.y) * sy, 2.f, 10.f);
    const std::vector<float>& ages = ps.particleAges();
    const uint64_t first = ps.firstParticleSerial();
    for (size_t i = 0; i < ages.size(); ++i) {
        // Where in the box a particle starts is fixed by its serial number, so it falls steadily from frame to frame.
        uint64_t h = (first + i + 1) * 0x9E3779B97F4A7C15ull;
        auto next = [&h] {
            h ^= h >> 29;
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 32;
            return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
        };
        const float u = next(), v = next(), w = next();
        const float drop = std::fmod(v * box.y + ages[i] * ps.startSpeed, box.y);
        const Vector3 at = base + Vector3((w - 0.5f) * box.x, box.y - drop, (u - 0.5f) * box.z);
        const Vector3 p = cam.WorldToScreenPoint(at);
        if (p.z < cam.nearClipPlane) continue;
        const float cx = p.x * sx, cy = static_cast<float>(frameH) - p.y * sy;
        if (cx < -size || cy < -size || cx > static_cast<float>(frameW) + size ||
            cy > static_cast<float>(frameH) + size)
            continue;
        Fill(ScreenRect{cx - size * 0.5f, cy - size * 0.5f, cx + size * 0.5f, cy + size * 0.5f}, ps.startColor);
    }
}

void Window::Impl::DrawUi() {
    canvases.clear();
    for (GameObject* go : objects) {
        if (!go->activeInHierarchy()) continue;
        auto* c = go->GetComponent<Canvas>();
        if (c && c->enabled() && c->sortingCanvas() == c) canvases.push_back(c);
    }
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->renderOrder() != b->renderOrder()) return a->renderOrder() < b->renderOrder();
        return a->creationOrder() < b->creationOrder();
    });
    for (Canvas* c : canvases)
        DrawCanvas(*c);
}

void Window::Impl::DrawCanvas(Canvas& canvas) {
    // The groups above the canvas's own object fade it too.
    float alpha = 1.f;
    for (Transform* p = canvas.transform().parent(); p; p = p->parent()) {
        auto* g = p->gameObject().GetComponent<CanvasGroup>();
        if (g && g->enabled()) {
            alpha *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    }
    DrawNode(canvas.transform(), canvas, alpha, std::string_view());
}

void Window::Impl::DrawNode(Transform& t, Canvas& sortingCanvas, float alpha, std::string_view parentScope) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (auto* c = go.GetComponent<Canvas>(); c && c != &sortingCanvas && c->enabled() && c->sortingCanvas() == c)
        return; // drawn in its own turn
    if (auto* g = go.GetComponent<CanvasGroup>(); g && g->enabled())
        alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    // A copy of a template (or a panel, a canvas of its own) names the template its pictures were made for.
    std::string_view scope = parentScope;
    if (go.name().ends_with(ContentLoader::kCloneSuffix) || go.GetComponent<Canvas>()) scope = TemplateName(go.name());
    auto* rt = dynamic_cast<RectTransform*>(&t);
    bool clipped = false;
    for (const auto& comp : go.components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->enabled() || !rt) continue;
        const ScreenRect r = RectOf(*rt);
        Color c = g->color;
        c.a *= alpha;
        if (auto* img = dynamic_cast<Image*>(g)) {
            // Its sprite's picture, else one made for the object, else a shape of its colour.
            const Sprite* sprite = img->sprite.get();
            SDL_Texture* tex = sprite ? SpritePicture(*sprite) : nullptr;
            if (!tex) {
                // An image named for what it is, or for what holds it ("Coins/Icon").
                const std::string_view mine = TemplateName(go.name());
                if (const Transform* parent = t.parent()) {
                    pictureName.assign(parent->gameObject().name()).append(1, '.').append(mine);
                    tex = NamedPicture("UI", scope, pictureName);
                }
                if (!tex) tex = NamedPicture("UI", scope, mine);
            }
            if (!tex) {
                c = Multiply(c, ColorOfName(sprite ? sprite->name : go.name()));
                // (A button over most of the frame is a tap anywhere, not a thing to read.)
                if (c.a > 0.f && WantsLabel(go, r.w(), r.h()) &&
                    !(r.w() >= 0.9f * static_cast<float>(frameW) && r.h() >= 0.9f * static_cast<float>(frameH))) {
                    labels.push_back({go.name(), r, LabelColor(c)});
                    fallbacks.push_back(go.name());
                }
            }
            if (img->type == Image::Type::Filled)
                DrawFilled(*img, tex, r, c);
            else if (tex)
                Copy(tex, r, c);
            else
                Fill(r, c);
        } else if (dynamic_cast<RawImage*>(g)) {
            Fill(r, c);
        } else if (auto* text = dynamic_cast<Text*>(g)) {
            const float scale = sortingCanvas.scaleFactor() * std::fabs(rt->lossyScale().y);
            const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale)));
            if (text->richText) StripTags(text->text, plainText);
            DrawText(text->richText ? plainText : text->text, size, c, text->alignment, r);
        }
    }
    // Masks keep what is below them inside their rect.
    if (rt) {
        auto* m2 = go.GetComponent<RectMask2D>();
        auto* m = go.GetComponent<Mask>();
        if ((m2 && m2->enabled()) || (m && m->enabled())) {
            const ScreenRect r = RectOf(*rt);
            PushClip(SDL_Rect{static_cast<int>(std::floor(r.x0)), static_cast<int>(std::floor(r.y0)),
                              static_cast<int>(std::ceil(r.w())), static_cast<int>(std::ceil(r.h()))});
            clipped = true;
        }
    }
    // The names go over the shape, before what lies on it.
    for (const Label& l : labels)
        DrawText(l.text, 14, l.color, TextAnchor::MiddleCenter, l.rect);
    labels.clear();
    for (int i = 0; i < t.childCount(); ++i)
        if (Transform* child = t.GetChild(i)) DrawNode(*child, sortingCanvas, alpha, scope);
    if (clipped) PopClip();
}

Color Window::ShapeColor(const Renderer& r) {
    const Material m = r.materials.empty() ? Material() : r.materials.front();
    Color c = m.HasProperty(Material::kColor) ? m.color() : ColorOfName(r.gameObject().name());
    if (m.HasProperty("_TintColor")) c = Multiply(c, m.GetColor("_TintColor"));
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&r)) c = Multiply(c, sr->color);
    return c;
}

Color Window::ShapeColor(const GameObject& go) {
    return ColorOfName(go.name());
}

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() = default;

bool Window::Open(const Options& options, std::string& error) {
    impl_ = std::make_unique<Impl>();
    closeRequested_ = false;
    onKey_ = options.onKey;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    impl_->sdlInit = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return false;
    }
    impl_->ttfInit = true;
    impl_->fontFile = options.fontFile.empty() ? kDefaultFont : options.fontFile;
    if (!impl_->Font(16)) {
        error = "cannot open the font " + impl_->fontFile + ": " + TTF_GetError();
        return false;
    }
    impl_->frameW = Camera::screenWidth();
    impl_->frameH = Camera::screenHeight();
    const int w = options.width > 0 ? options.width : impl_->frameW;
    const int h = options.height > 0 ? options.height : impl_->frameH;
    impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE);
    if (!impl_->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // The software renderer draws into the window's own surface, not through a GL texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!impl_->renderer) {
        error = std::string("cannot make the renderer: ") + SDL_GetError();
        return false;
    }
    impl_->frame = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, impl_->frameW,
                                     impl_->frameH);
    if (!impl_->frame) {
        error = std::string("cannot make the frame: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool Window::isOpen() const {
    return impl_ && impl_->renderer;
}

bool Window::shown() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return isOpen() && !(driver && std::string_view(driver) == "offscreen");
}

int Window::frameWidth() const {
    return impl_->frameW;
}
int Window::frameHeight() const {
    return impl_->frameH;
}

Rect Window::viewport() const {
    if (!isOpen()) return Rect();
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &ww, &wh);
    const float scale = std::min(static_cast<float>(ww) / static_cast<float>(impl_->frameW),
                                 static_cast<float>(wh) / static_cast<float>(impl_->frameH));
    const float w = static_cast<float>(impl_->frameW) * scale, h = static_cast<float>(impl_->frameH) * scale;
    return Rect((static_cast<float>(ww) - w) * 0.5f, (static_cast<float>(wh) - h) * 0.5f, w, h);
}

std::optional<Vector2> Window::WindowToScreen(int x, int y) const {
    const Rect v = viewport();
    if (v.width <= 0.f || v.height <= 0.f) return std::nullopt;
    return ScreenPoint(v, x, y, false);
}

void Window::CancelFinger() {
    if (!impl_->fingerDown) return;
    Input::Feed().TouchCancel(0);
    impl_->fingerDown = false;
}

void Window::LetGo() {
    CancelFinger();
    // The keys' own releases will not come to a window without focus.
    const std::vector<KeyCode> keys = std::move(impl_->keysDown);
    impl_->keysDown.clear();
    for (KeyCode k : keys) {
        Input::Feed().KeyUp(k);
        if (onKey_) onKey_(k, false);
    }
}

std::optional<Vector2> Window::FingerAt(int x, int y, bool keepInFrame) const {
    // No finger on a frame too small to show a whole pixel of it (a minimised window's).
    const Rect v = viewport();
    if (v.width < 1.f || v.height < 1.f) return std::nullopt;
    return ScreenPoint(v, x, y, keepInFrame);
}

bool Window::PumpEvents() {
    if (!isOpen()) return false;
    InputQueue& feed = Input::Feed();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                closeRequested_ = true;
                break;
            // A button or key held as the window goes away is never seen to come up: what it held lets go now.
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                LetGo();
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                // Down again without an up between: the up was lost, so the old touch ends first.
                CancelFinger();
                if (auto p = FingerAt(e.button.x, e.button.y, false)) {
                    feed.TouchDown(0, *p);
                    impl_->fingerDown = true;
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (impl_->fingerDown) {
                // A drag past the frame's edge stays at the edge, half a pixel in, rather than losing the finger.
                if (auto p = FingerAt(e.motion.x, e.motion.y, true))
                    feed.TouchMove(0, *p);
                else
                    CancelFinger();
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && impl_->fingerDown) {
                if (auto p = FingerAt(e.button.x, e.button.y, true)) {
                    feed.TouchUp(0, *p);
                    impl_->fingerDown = false;
                } else {
                    CancelFinger();
                }
            }
            break;
        case SDL_KEYDOWN:
            if (const KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None && !e.key.repeat) {
                if (std::find(impl_->keysDown.begin(), impl_->keysDown.end(), k) == impl_->keysDown.end())
                    impl_->keysDown.push_back(k);
                feed.KeyDown(k);
                if (onKey_) onKey_(k, true);
            }
            break;
        case SDL_KEYUP:
            if (const KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None) {
                std::erase(impl_->keysDown, k);
                feed.KeyUp(k);
                if (onKey_) onKey_(k, false);
            }
            break;
        default:
            break;
        }
    }
    return !closeRequested_;
}

void Window::Draw() {
    if (!isOpen()) return;
    SDL_SetRenderTarget(impl_->renderer, impl_->frame);
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    impl_->clipping = false;
    impl_->clipStack.clear();
    impl_->fallbacks.clear();
    impl_->objects.clear();
    if (Engine* engine = Engine::Current()) engine->AllObjects(impl_->objects);
    impl_->DrawWorld();
    impl_->DrawUi();
    impl_->objects.clear();
    impl_->ReleaseUnusedTexts();
    SDL_SetRenderTarget(impl_->renderer, nullptr);
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    const Rect v = viewport();
    const SDL_FRect dst{v.x, v.y, v.width, v.height};
    SDL_RenderCopyF(impl_->renderer, impl_->frame, nullptr, &dst);
    SDL_RenderPresent(impl_->renderer);
}

const std::vector<std::string>& Window::fallbackLabels() const {
    return impl_->fallbacks;
}

size_t Window::textsRendered() const {
    return impl_->textsRendered;
}

bool Window::SaveScreenshot(const std::string& file, std::string& error) {
    if (!isOpen()) {
        error = "no window is open";
        return false;
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, impl_->frameW, impl_->frameH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) {
        error = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderTarget(impl_->renderer, impl_->frame);
    const int read =
        SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surf->pixels, surf->pitch);
    SDL_SetRenderTarget(impl_->renderer, nullptr);
    bool ok = read == 0;
    if (!ok)
        error = std::string("cannot read the frame: ") + SDL_GetError();
    else if (IMG_SavePNG(surf, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        ok = false;
    }
    SDL_FreeSurface(surf);
    return ok;
}

} // namespace eng
