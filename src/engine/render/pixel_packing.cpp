#include "engine/render/pixel_packing.hpp"

#include <memory>
#include <zstd.h>

namespace Mirrowen::Engine {

namespace {
// The fastest of the library's levels: a room's background packs in a few milliseconds and still to a small share.
constexpr int Level = 1;
// The output grows in steps of this, so that packing never holds a second full-size buffer.
constexpr std::size_t Step = 64 * 1024;
} // namespace

std::vector<std::uint8_t> PackPixels(std::span<const Color32> pixels) {
    std::vector<std::uint8_t> out;
    ZSTD_CCtx* context = ZSTD_createCCtx();
    if (!context)
        return out;
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, Level);
    ZSTD_CCtx_setPledgedSrcSize(context, pixels.size_bytes());
    ZSTD_inBuffer in{pixels.data(), pixels.size_bytes(), 0};
    std::size_t written = 0;
    for (;;) {
        out.resize(written + Step);
        ZSTD_outBuffer to{out.data(), out.size(), written};
        const std::size_t left = ZSTD_compressStream2(context, &to, &in, ZSTD_e_end);
        written = to.pos;
        if (ZSTD_isError(left)) {
            written = 0;
            break;
        }
        if (left == 0)
            break;
    }
    ZSTD_freeCCtx(context);
    out.resize(written);
    out.shrink_to_fit();
    return out;
}

bool UnpackPixels(std::span<const std::uint8_t> packed, std::span<Color32> out) {
    if (packed.empty())
        return false;
    if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != out.size_bytes())
        return false;
    // One context for the thread's every call: a context made per call costs its memory each time.
    thread_local const std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(),
                                                                                       ZSTD_freeDCtx);
    if (!context)
        return false;
    const std::size_t n =
        ZSTD_decompressDCtx(context.get(), out.data(), out.size_bytes(), packed.data(), packed.size());
    return !ZSTD_isError(n) && n == out.size_bytes();
}

} // namespace Mirrowen::Engine
