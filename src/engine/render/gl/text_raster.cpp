// Text and emoji through SDL_ttf, which shapes with HarfBuzz.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <atomic>
#include <map>
#include <mutex>

#include "engine/log/log.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/text_raster.hpp"

namespace Mirrowen::Engine {

namespace {
// SDL_ttf and the font library under it are used by one thread at a time: text is drawn on the main thread, emoji on
// the workers.
std::mutex fontsInUse;

bool TextReady() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0)
            return true;
        LogError("text cannot be drawn: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

// Open fonts, kept for the whole process: a worker may still be drawing an emoji while the game exits.
TTF_Font* Open(const std::string& path, int size) {
    static auto& open = *new std::map<std::pair<std::string, int>, TTF_Font*>;
    auto key = std::pair(path, size);
    if (auto it = open.find(key); it != open.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f)
        LogError("font '{}' cannot be opened: {}", path, TTF_GetError());
    open[key] = f;
    return f;
}

// The surface's pixels at toWidth x toHeight, bottom row first; a surface of another size is scaled to fit, keeping
// its aspect, and centred.
std::vector<Color32> Copy(SDL_Surface* surface, int toWidth, int toHeight) {
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, toWidth, toHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    std::vector<Color32> px;
    if (!rgba)
        return px;
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect dst{0, 0, toWidth, toHeight};
    if (surface->w != toWidth || surface->h != toHeight) {
        const float k = std::min(static_cast<float>(toWidth) / surface->w, static_cast<float>(toHeight) / surface->h);
        dst.w = static_cast<int>(surface->w * k);
        dst.h = static_cast<int>(surface->h * k);
        dst.x = (toWidth - dst.w) / 2;
        dst.y = (toHeight - dst.h) / 2;
        SDL_BlitScaled(surface, nullptr, rgba, &dst);
    } else {
        SDL_BlitSurface(surface, nullptr, rgba, &dst);
    }
    px.resize(static_cast<std::size_t>(toWidth) * toHeight);
    SDL_LockSurface(rgba);
    for (int y = 0; y < toHeight; ++y) {
        const auto* row = static_cast<const Color32*>(static_cast<const void*>(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch));
        std::copy(row, row + toWidth, px.begin() + static_cast<std::ptrdiff_t>(toHeight - 1 - y) * toWidth);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return px;
}

// The colour emoji font holds bitmaps of 109 pixels; they are scaled to 128.
constexpr int EmojiFontSize = 109, EmojiSide = 128;

TTF_Font* EmojiFont() {
    return TextReady() ? Open(Font::EmojiPath(), EmojiFontSize) : nullptr;
}

std::vector<Color32> DrawEmoji(const std::string& text, std::string& error) {
    std::lock_guard lock(fontsInUse);
    TTF_Font* f = EmojiFont();
    SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!s) {
        error = fmt::format("emoji '{}' cannot be drawn: {}", text, TTF_GetError());
        return {};
    }
    std::vector<Color32> px = Copy(s, EmojiSide, EmojiSide);
    SDL_FreeSurface(s);
    return px;
}
} // namespace

// The font is opened here, so that an emoji fails where it is asked for when there is none; the emoji itself is
// drawn by a worker, as pictures are.
bool RasterizeEmoji(std::string_view emoji, Texture& out) {
    // Whether the font opened is known from the first emoji on, and stays: asking again under the lock would wait
    // for a worker drawing an emoji.
    static std::atomic<int> fontOpened{0}; // 1 opened, -1 missing, 0 not asked yet
    int opened = fontOpened.load(std::memory_order_acquire);
    if (opened == 0) {
        std::lock_guard lock(fontsInUse);
        opened = EmojiFont() ? 1 : -1;
        fontOpened.store(opened, std::memory_order_release);
    }
    if (opened < 0)
        return false;
    if (emoji.empty()) {
        LogError("an empty emoji cannot be drawn");
        return false;
    }
    out.DrawLater(EmojiSide, EmojiSide,
                  [text = std::string(emoji)](std::string& error) { return DrawEmoji(text, error); });
    return true;
}

bool RasterizeText(const TextRasterRequest& r, Texture& out) {
    std::vector<Color32> px;
    int w = 0, h = 0;
    {
        // Held while the font library draws, not while the texture takes the pixels: the texture may wait for a
        // worker that is drawing an emoji.
        std::lock_guard lock(fontsInUse);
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
        px = Copy(s, s->w, s->h);
        w = s->w;
        h = s->h;
        SDL_FreeSurface(s);
    }
    out.Reinitialize(w, h);
    if (px.size() == static_cast<std::size_t>(w) * h)
        out.SetPixels(px);
    out.Apply();
    return true;
}

} // namespace Mirrowen::Engine
