// Pictures in and out through SDL_image: PNG, JPEG and SVG in; PNG and JPEG out.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/log/log.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/pixel_packing.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/main_thread.hpp"

namespace Mirrowen::Engine {

namespace {
bool IsSvg(std::span<const std::uint8_t> bytes) {
    const std::string_view head(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 512));
    return head.find("<svg") != std::string_view::npos;
}

// The pixel side an SVG attribute states: a whole number, bare or in "px"; nothing for other units or fractions,
// which are left to the rasteriser.
std::optional<int> WholePixels(std::string_view value) {
    if (value.ends_with("px"))
        value.remove_suffix(2);
    int n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n <= 0 || n > 100000)
        return std::nullopt;
    return n;
}

// The width and height the root element of an SVG document states in whole pixels, read without parsing the
// drawing; nothing when the root states them otherwise or not at all.
std::optional<std::pair<int, int>> DeclaredSvgSize(std::span<const std::uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    constexpr std::string_view blank = " \t\r\n";
    // Past the prologue: the XML declaration, comments and a doctype come before the root.
    for (;;) {
        const auto open = text.find('<');
        if (open == std::string_view::npos)
            return std::nullopt;
        text.remove_prefix(open);
        std::string_view close;
        if (text.starts_with("<!--"))
            close = "-->";
        else if (text.starts_with("<?"))
            close = "?>";
        else if (text.starts_with("<!"))
            close = ">";
        else
            break;
        const auto end = text.find(close);
        if (end == std::string_view::npos)
            return std::nullopt;
        text.remove_prefix(end + close.size());
    }
    if (!text.starts_with("<svg") || text.size() < 5 || blank.find(text[4]) == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(4);
    std::optional<int> width, height;
    for (;;) {
        const auto at = text.find_first_not_of(blank);
        if (at == std::string_view::npos || text[at] == '>' || text[at] == '/')
            break;
        text.remove_prefix(at);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = text.substr(0, text.substr(0, equals).find_last_not_of(blank) + 1);
        text.remove_prefix(equals + 1);
        const auto quote = text.find_first_not_of(blank);
        if (quote == std::string_view::npos || (text[quote] != '"' && text[quote] != '\''))
            return std::nullopt;
        const auto end = text.find(text[quote], quote + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view value = text.substr(quote + 1, end - quote - 1);
        if (name == "width")
            width = WholePixels(value);
        else if (name == "height")
            height = WholePixels(value);
        text.remove_prefix(end + 1);
    }
    if (!width || !height)
        return std::nullopt;
    return std::pair{*width, *height};
}

// The size the rasteriser gives a picture of w x h asked to fill `wanted`: it keeps the picture's shape, scaling by
// the smaller ratio and rounding up, in single precision as it does.
std::pair<int, int> SvgDrawnSize(int w, int h, std::pair<int, int> wanted) {
    const float scale = std::min(static_cast<float>(wanted.first) / static_cast<float>(w),
                                 static_cast<float>(wanted.second) / static_cast<float>(h));
    return {static_cast<int>(std::ceil(static_cast<float>(w) * scale)),
            static_cast<int>(std::ceil(static_cast<float>(h) * scale))};
}

// A surface's pixels, bottom row first as textures keep them (SDL's rows come top first).
std::vector<Color32> BottomUp(SDL_Surface* surface) {
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_ABGR8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    std::vector<Color32> px;
    if (!rgba)
        return px;
    px.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Color32*>(static_cast<const void*>(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch));
        std::copy(row, row + rgba->w, px.begin() + static_cast<std::ptrdiff_t>(rgba->h - 1 - y) * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    if (rgba != surface)
        SDL_FreeSurface(rgba);
    return px;
}

// An SVG asked to fill `wanted` and expected at width x height pixels, bottom row first; empty, with the reason in
// `error`, when it cannot be. Safe on any thread: it touches nothing but the bytes.
std::vector<Color32> RasterizeSvg(std::span<const std::uint8_t> bytes, std::pair<int, int> wanted, int width,
                                  int height, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, wanted.first, wanted.second);
    SDL_RWclose(rw);
    if (!s) {
        error = IMG_GetError();
        return {};
    }
    std::vector<Color32> px;
    if (s->w == width && s->h == height)
        px = BottomUp(s);
    else
        error = fmt::format("drawn at {} x {} instead of {} x {}", s->w, s->h, width, height);
    SDL_FreeSurface(s);
    return px;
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
// Pictures queued and not drawn yet. Drawing on the workers leaves their heaps holding the rasteriser's freed scratch
// memory, several times the picture; it goes back to the system after each large picture, so that the workers
// together never hold much more than what they are drawing, and once the last queued picture is drawn.
std::atomic<int> picturesToDraw{0};
constexpr std::size_t LargePicture = 1 << 18; // pixels: a quarter of a room's background
// (Not under the address sanitizer, whose heap it is then: see ReclaimMemory.)
void PictureDrawn(std::size_t pixels) {
#if defined(__SANITIZE_ADDRESS__)
    picturesToDraw.fetch_sub(1);
    static_cast<void>(pixels);
#else
    if (picturesToDraw.fetch_sub(1) == 1 || pixels >= LargePicture)
        malloc_trim(0);
#endif
}
} // namespace

// A picture being drawn, or pixels being packed, on a worker thread. Whichever thread claims it first does the work:
// a worker, which also packs what it drew, or the main thread when it needs the pixels before any worker got to it,
// which takes them unpacked.
struct Texture::PendingPixels {
    PendingPixels(PixelPainter paint, int width, int height) : paint(std::move(paint)), width(width), height(height) {}
    PendingPixels(std::vector<Color32> drawn, int width, int height)
        : width(width), height(height), pixels(std::move(drawn)) {}

    // Does the work unless another thread has claimed it; true when this call did it.
    bool Draw(bool pack) {
        int queued = Queued;
        if (!state.compare_exchange_strong(queued, Drawing))
            return false;
        if (paint) {
            pixels = paint(error);
            if (pixels.size() != static_cast<std::size_t>(width) * height) {
                if (error.empty())
                    error = fmt::format("drawn with {} pixels instead of {} x {}", pixels.size(), width, height);
                std::vector<Color32>().swap(pixels);
            }
        }
        paint = nullptr; // and whatever it held to draw from
        if (pack && !pixels.empty()) {
            packed = PackPixels(pixels);
            if (!packed.empty())
                std::vector<Color32>().swap(pixels);
        }
        state.store(Done, std::memory_order_release);
        state.notify_all();
        PictureDrawn(static_cast<std::size_t>(width) * height);
        return true;
    }
    void Wait() {
        if (Draw(false))
            return;
        for (int now = state.load(std::memory_order_acquire); now != Done; now = state.load(std::memory_order_acquire))
            state.wait(now);
    }
    bool Finished() const { return state.load(std::memory_order_acquire) == Done; }

    enum : int { Queued, Drawing, Done };
    PixelPainter paint;
    const int width, height;
    std::atomic<int> state{Queued};
    // Written by the working thread before it marks the job done: the pixels, or their packed copy.
    std::vector<Color32> pixels;
    std::vector<std::uint8_t> packed;
    std::string error;
};

void Texture::TakePendingPixels() const {
    const std::shared_ptr<PendingPixels> job = std::move(pending_);
    pending_.reset();
    job->Wait();
    const std::size_t size = static_cast<std::size_t>(width_) * height_;
    if (!job->packed.empty()) {
        packed_ = std::move(job->packed);
        pixels_.clear();
        pixels_.shrink_to_fit();
    } else if (job->pixels.size() == size) {
        pixels_ = std::move(job->pixels);
    } else {
        LogError("'{}' is not a picture that can be read: {}", Name(), job->error);
        pixels_.assign(size, Color32{0, 0, 0, 0});
    }
}

std::span<const Color32> Texture::UploadPixels(std::vector<Color32>& scratch) const {
    AwaitPixels();
    if (!pixels_.empty() || packed_.empty())
        return pixels_;
    scratch.resize(static_cast<std::size_t>(width_) * height_);
    if (UnpackPixels(packed_, scratch))
        return scratch;
    Unpack(); // says what is damaged and uploads a clear picture
    return pixels_;
}

void Texture::Unpack() const {
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    if (!UnpackPixels(packed_, pixels_)) {
        LogError("the packed pixels of '{}' are damaged", Name());
        std::fill(pixels_.begin(), pixels_.end(), Color32{0, 0, 0, 0});
        packed_.clear();
        packed_.shrink_to_fit();
    }
}

// The upload holds the pixels now: a worker packs them when idle, and the unpacked copy goes once it has.
void Texture::QueuePacking() const {
    auto job = std::make_shared<PendingPixels>(std::move(pixels_), width_, height_);
    pixels_.clear();
    picturesToDraw.fetch_add(1);
    pending_ = job;
    RunOnWorkerThreadWhenIdle([job] { job->Draw(true); });
}

void Texture::KeepPacked() {
    AwaitPixels();
    packAfterUpload_ = true;
    if (packed_.empty() && !pixels_.empty())
        QueuePacking();
}

std::size_t Texture::MemoryBytes() const {
    if (pending_ && pending_->Finished())
        TakePendingPixels();
    if (pending_)
        return static_cast<std::size_t>(width_) * height_ * sizeof(Color32);
    return pixels_.capacity() * sizeof(Color32) + packed_.capacity();
}

void Texture::DrawLater(int width, int height, PixelPainter paint) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.clear();
    pixels_.shrink_to_fit();
    packed_.clear();
    packed_.shrink_to_fit();
    packAfterUpload_ = true;
    readable_ = true;
    Apply();
    auto job = std::make_shared<PendingPixels>(std::move(paint), width_, height_);
    picturesToDraw.fetch_add(1);
    pending_ = job;
    RunOnWorkerThreadWhenIdle([job] { job->Draw(true); });
}

namespace {
// An SVG picture is drawn at its own size times the scale, so that a picture drawn larger stays sharp.
std::pair<int, int> ScaledSize(int w, int h, float svgScale, float* usedScale) {
    const int side = std::max(w, h);
    const float scale = side > 0 ? std::min(svgScale, static_cast<float>(Texture::MaxSvgSide) / side) : svgScale;
    const int dw = std::max(1, static_cast<int>(w * scale)), dh = std::max(1, static_cast<int>(h * scale));
    if (usedScale)
        *usedScale = w > 0 ? static_cast<float>(dw) / w : scale;
    return std::pair{dw, dh};
}

// How an SVG picture of a declared size is drawn: the size asked of the rasteriser, the size of the texture, and
// the scale the picture's units then have.
struct SvgDrawing {
    std::pair<int, int> wanted, size;
    float usedScale = 1;
};
std::optional<SvgDrawing> PlanSvgDrawing(std::span<const std::uint8_t> bytes, float svgScale) {
    const auto declared = IsSvg(bytes) ? DeclaredSvgSize(bytes) : std::nullopt;
    if (!declared)
        return std::nullopt;
    SvgDrawing plan;
    plan.wanted = ScaledSize(declared->first, declared->second, svgScale, &plan.usedScale);
    plan.size = SvgDrawnSize(declared->first, declared->second, plan.wanted);
    return plan;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path, bool& read) {
    std::ifstream in(path, std::ios::binary);
    read = static_cast<bool>(in);
    if (!in)
        return {};
    return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

// Pictures drawn ahead of their load, by path, until a load takes them.
struct DrawingAhead {
    float svgScale = 1;
    std::vector<std::uint8_t> bytes;
    SvgDrawing plan;
    std::shared_ptr<void> job;
};
struct DrawnAhead {
    std::mutex mutex;
    std::map<std::string, DrawingAhead, std::less<>> drawings;
};
DrawnAhead& Ahead() {
    static DrawnAhead ahead;
    return ahead;
}
} // namespace

void Texture::DrawFileAhead(const std::string& path, float svgScale) {
    bool read = false;
    std::vector<std::uint8_t> bytes = ReadBytes(path, read);
    const std::optional<SvgDrawing> plan = PlanSvgDrawing(bytes, svgScale);
    if (!plan)
        return;
    DrawnAhead& ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    if (ahead.drawings.contains(path))
        return;
    auto job = std::make_shared<PendingPixels>(
        [svg = bytes, plan = *plan](std::string& error) {
            return RasterizeSvg(svg, plan.wanted, plan.size.first, plan.size.second, error);
        },
        plan->size.first, plan->size.second);
    picturesToDraw.fetch_add(1);
    RunOnWorkerThreadWhenIdle([job] { job->Draw(true); });
    ahead.drawings.emplace(path, DrawingAhead{svgScale, std::move(bytes), *plan, std::move(job)});
}

void Texture::ForgetDrawnAhead() {
    DrawnAhead& ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    ahead.drawings.clear();
}

bool Texture::TakeDrawnAhead(const std::string& path, std::span<const std::uint8_t> bytes, float svgScale,
                             float* usedScale) {
    DrawingAhead drawing;
    {
        DrawnAhead& ahead = Ahead();
        std::lock_guard lock(ahead.mutex);
        if (ahead.drawings.empty())
            return false;
        const auto it = ahead.drawings.find(path);
        if (it == ahead.drawings.end())
            return false;
        drawing = std::move(it->second);
        ahead.drawings.erase(it);
    }
    if (drawing.svgScale != svgScale || !std::ranges::equal(drawing.bytes, bytes))
        return false;
    // As DrawLater, with the drawing under way.
    width_ = drawing.plan.size.first;
    height_ = drawing.plan.size.second;
    pixels_.clear();
    pixels_.shrink_to_fit();
    packed_.clear();
    packed_.shrink_to_fit();
    packAfterUpload_ = true;
    readable_ = true;
    Apply();
    pending_ = std::static_pointer_cast<PendingPixels>(std::move(drawing.job));
    if (usedScale)
        *usedScale = drawing.plan.usedScale;
    return true;
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes, float svgScale, float* usedScale) {
    if (usedScale)
        *usedScale = 1;
    const auto drawnSize = [&](int w, int h) { return ScaledSize(w, h, svgScale, usedScale); };
    const bool svg = IsSvg(bytes);
    if (const auto plan = PlanSvgDrawing(bytes, svgScale)) {
        if (usedScale)
            *usedScale = plan->usedScale;
        DrawLater(plan->size.first, plan->size.second,
                  [svg = std::vector<std::uint8_t>(bytes.begin(), bytes.end()), plan = *plan](std::string& error) {
                      return RasterizeSvg(svg, plan.wanted, plan.size.first, plan.size.second, error);
                  });
        return true;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = nullptr;
    if (svg) {
        // Only the rasteriser knows the size: draw it once to measure it.
        SDL_Surface* probe = IMG_LoadSVG_RW(rw);
        if (probe) {
            const auto [w, h] = drawnSize(probe->w, probe->h);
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
    std::vector<Color32> px = BottomUp(s);
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (px.size() != static_cast<std::size_t>(w) * h) {
        LogError("'{}' could not be converted: {}", Name(), SDL_GetError());
        return false;
    }
    width_ = w;
    height_ = h;
    pending_.reset();
    pixels_ = std::move(px);
    packed_.clear();
    packed_.shrink_to_fit();
    packAfterUpload_ = true;
    readable_ = true;
    Apply();
    return true;
}

bool Texture::LoadFile(const std::string& path, float svgScale, float* usedScale) {
    bool read = false;
    const std::vector<std::uint8_t> bytes = ReadBytes(path, read);
    if (!read) {
        LogError("no picture at '{}'", path);
        return false;
    }
    if (TakeDrawnAhead(path, bytes, svgScale, usedScale))
        return true;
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
