// Text and emoji through SDL_ttf, which shapes with HarfBuzz.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>

#include "engine/log/log.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/text_raster.hpp"

namespace Mirrowen::Engine {

namespace {
bool TextReady() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0)
            return true;
        LogError("text cannot be drawn: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

// Open fonts, kept for the process and closed at its end.
struct OpenFonts {
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    ~OpenFonts() {
        for (auto& [key, f] : fonts)
            if (f)
                TTF_CloseFont(f);
        if (TTF_WasInit())
            TTF_Quit();
    }
};

TTF_Font* Open(const std::string& path, int size) {
    static OpenFonts open;
    auto key = std::pair(path, size);
    if (auto it = open.fonts.find(key); it != open.fonts.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f)
        LogError("font '{}' cannot be opened: {}", path, TTF_GetError());
    open.fonts[key] = f;
    return f;
}

void Copy(SDL_Surface* surface, int toWidth, int toHeight, Texture& out) {
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, toWidth, toHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect dst{0, 0, toWidth, toHeight};
    if (surface->w != toWidth || surface->h != toHeight) {
        // Keep the aspect, centred.
        const float k = std::min(static_cast<float>(toWidth) / surface->w, static_cast<float>(toHeight) / surface->h);
        dst.w = static_cast<int>(surface->w * k);
        dst.h = static_cast<int>(surface->h * k);
        dst.x = (toWidth - dst.w) / 2;
        dst.y = (toHeight - dst.h) / 2;
        SDL_BlitScaled(surface, nullptr, rgba, &dst);
    } else {
        SDL_BlitSurface(surface, nullptr, rgba, &dst);
    }
    out.Reinitialize(toWidth, toHeight);
    std::vector<Color32> px(static_cast<std::size_t>(toWidth) * toHeight);
    SDL_LockSurface(rgba);
    for (int y = 0; y < toHeight; ++y) {
        const auto* row = static_cast<const Color32*>(static_cast<const void*>(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch));
        std::copy(row, row + toWidth, px.begin() + static_cast<std::ptrdiff_t>(toHeight - 1 - y) * toWidth);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out.SetPixels(px);
    out.Apply();
}
} // namespace

bool RasterizeEmoji(std::string_view emoji, Texture& out) {
    if (!TextReady())
        return false;
    // The colour emoji font holds bitmaps of 109 pixels; they are scaled to 128.
    TTF_Font* f = Open(Font::EmojiPath(), 109);
    if (!f)
        return false;
    const std::string text(emoji);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        LogError("emoji '{}' cannot be drawn: {}", text, TTF_GetError());
        return false;
    }
    Copy(s, 128, 128, out);
    SDL_FreeSurface(s);
    return true;
}

bool RasterizeText(const TextRasterRequest& r, Texture& out) {
    if (!TextReady())
        return false;
    TTF_Font* f = Open(r.fontPath, std::max(1, r.pixelSize));
    if (!f)
        return false;
    TTF_SetFontStyle(f, (r.bold ? TTF_STYLE_BOLD : 0) | (r.italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontWrappedAlign(f, r.alignment == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : r.alignment == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_LEFT);
    const std::string text = r.text.empty() ? std::string(" ") : r.text;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) {
        LogError("text cannot be drawn: {}", TTF_GetError());
        return false;
    }
    Copy(s, s->w, s->h, out);
    SDL_FreeSurface(s);
    return true;
}

} // namespace Mirrowen::Engine
