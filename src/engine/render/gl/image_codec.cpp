// Pictures in and out through SDL_image: PNG, JPEG and SVG in; PNG and JPEG out.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <iterator>

#include "engine/log/log.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/texture.hpp"

namespace Mirrowen::Engine {

namespace {
bool IsSvg(std::span<const std::uint8_t> bytes) {
    const std::string_view head(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 512));
    return head.find("<svg") != std::string_view::npos;
}

// Rows come top first from SDL; textures keep the bottom row first.
void FromSurface(SDL_Surface* surface, Texture& texture) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    texture.Reinitialize(rgba->w, rgba->h);
    std::vector<Color32> px(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Color32*>(static_cast<const void*>(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch));
        std::copy(row, row + rgba->w, px.begin() + static_cast<std::ptrdiff_t>(rgba->h - 1 - y) * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture.SetPixels(px);
    texture.Apply();
}

SDL_Surface* ToSurface(int width, int height, std::span<const Color32> pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s)
        return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Color32*>(
            static_cast<void*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch));
        const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width;
        std::copy(from, from + width, row);
    }
    SDL_UnlockSurface(s);
    return s;
}

std::vector<std::uint8_t> Encode(SDL_Surface* s, bool jpeg, int quality) {
    std::vector<std::uint8_t> out;
    if (!s)
        return out;
    // A growing memory stream: SDL_image writes, we collect.
    SDL_RWops* rw = SDL_AllocRW();
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        auto* v = static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1);
        const auto* b = static_cast<const std::uint8_t*>(p);
        v->insert(v->end(), b, b + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    const int rc = jpeg ? IMG_SaveJPG_RW(s, rw, 1, quality) : IMG_SavePNG_RW(s, rw, 1);
    if (rc != 0) {
        LogError("a picture could not be encoded: {}", IMG_GetError());
        out.clear();
    }
    return out;
}
} // namespace

bool Texture::LoadImage(std::span<const std::uint8_t> bytes, float svgScale, float* usedScale) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = nullptr;
    if (usedScale)
        *usedScale = 1;
    if (IsSvg(bytes)) {
        // Rasterised at its own size times the scale, so a picture drawn larger stays sharp.
        SDL_Surface* probe = IMG_LoadSVG_RW(rw);
        if (probe) {
            const int side = std::max(probe->w, probe->h);
            const float scale = side > 0 ? std::min(svgScale, static_cast<float>(MaxSvgSide) / side) : svgScale;
            const int w = std::max(1, static_cast<int>(probe->w * scale)),
                      h = std::max(1, static_cast<int>(probe->h * scale));
            if (usedScale)
                *usedScale = probe->w > 0 ? static_cast<float>(w) / probe->w : scale;
            SDL_FreeSurface(probe);
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            s = IMG_LoadSizedSVG_RW(rw, w, h);
        }
        SDL_RWclose(rw);
    } else {
        s = IMG_Load_RW(rw, 1);
    }
    if (!s) {
        LogError("'{}' is not a picture that can be read: {}", Name(), IMG_GetError());
        return false;
    }
    FromSurface(s, *this);
    SDL_FreeSurface(s);
    return true;
}

bool Texture::LoadFile(const std::string& path, float svgScale, float* usedScale) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogError("no picture at '{}'", path);
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadImage(bytes, svgScale, usedScale);
}

std::vector<std::uint8_t> Texture::EncodeToJpg(int quality) const {
    if (!IsReadable())
        return {};
    SDL_Surface* s = ToSurface(Width(), Height(), Pixels());
    auto out = Encode(s, true, std::clamp(quality, 1, 100));
    SDL_FreeSurface(s);
    return out;
}

std::vector<std::uint8_t> Texture::EncodeToPng() const {
    if (!IsReadable())
        return {};
    SDL_Surface* s = ToSurface(Width(), Height(), Pixels());
    auto out = Encode(s, false, 0);
    SDL_FreeSurface(s);
    return out;
}

bool WritePng(const std::string& path, int width, int height, std::span<const Color32> pixels) {
    SDL_Surface* s = ToSurface(width, height, pixels);
    if (!s)
        return false;
    const int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        LogError("could not write '{}': {}", path, IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Mirrowen::Engine
