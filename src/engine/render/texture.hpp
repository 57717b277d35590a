// Textures: pictures in memory, drawn once uploaded.
//
// Pixels are RGBA, 8 bits a channel, rows from the bottom (the lower-left pixel is (0, 0)). Changes made with the
// pixel setters reach the screen only after Apply(), which uploads them. A texture that is not readable has given
// its pixels up after the upload; reading them then logs an error and gives nothing (it keeps them packed only to
// upload them again into a new drawing context). A texture may be destroyed while renderers still point at it: they
// stop drawing it.
//
// A picture loaded from a file stays readable but holds its pixels packed (a few per cent of their size) once a
// worker has drawn them or once they are uploaded; reading or uploading them again unpacks them, so a read-back or a
// new drawing context sees the very same pixels. Setting a pixel makes the unpacked copy the only one.
//
// An SVG picture that states its size is rasterised on a worker thread while the scene goes on loading; its size is
// known at once, and whatever reads its pixels (the first draw that shows it, GetPixel...) waits for them, or draws
// it on the spot when no worker has started it yet. So a picture is never shown blank, and pictures of rooms not yet
// shown cost the start nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

// One-byte numbers, as files store them.
enum class TextureFormat : std::uint8_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4 };
enum class TextureWrap : std::uint8_t { Repeat = 0, Clamp = 1 };
enum class TextureFilter : std::uint8_t { Point = 0, Bilinear = 1 };

class Texture : public Object {
public:
    Texture() = default;
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    ~Texture() override;
    static Texture* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    TextureWrap Wrap() const { return wrap_; }
    void SetWrap(TextureWrap wrap) {
        wrap_ = wrap;
        ++version_;
    }
    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter) {
        filter_ = filter;
        ++version_;
    }
    int MipmapCount() const { return 1; }
    bool IsReadable() const {
        AwaitPixels();
        return readable_;
    }

    // Resizes and clears to transparent black.
    void Reinitialize(int width, int height);
    // Grows whenever any texture is resized, which moves the corners of every sprite on it.
    static std::uint64_t Resizes() { return resizes_; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // All pixels, bottom row first; empty when not readable.
    std::span<const Color32> Pixels() const;
    void SetPixels(std::span<const Color32> pixels);
    // The stored bytes (four a pixel, bottom row first).
    std::vector<std::uint8_t> RawData() const;

    // Uploads the pixels before the next draw. With noLongerReadable the memory copy is dropped once uploaded.
    void Apply(bool noLongerReadable = false);
    // Treats the pixels as a picture's, which are read and set seldom: a worker packs them when idle, and they are
    // held packed after every upload until a pixel is set. Pictures loaded from files are kept so by themselves.
    void KeepPacked();

    // Sizes the texture for a picture that a worker draws when idle, packing it once drawn; whatever needs the
    // pixels first waits for them, or draws them itself when no worker has begun. The painter must be safe on any
    // thread; should it fail (the reason in its argument), an error is logged and the picture stays transparent.
    using PixelPainter = std::function<std::vector<Color32>(std::string& error)>;
    void DrawLater(int width, int height, PixelPainter paint);

    // Decodes PNG or JPEG bytes (or SVG, rasterised at scale) into this texture; false, with an error logged, when
    // the bytes are not a picture. An SVG whose root states its width and height in pixels is only measured here
    // and drawn later (above); should it then prove unreadable, an error is logged and it stays transparent.
    // An SVG picture is drawn at its own size times svgScale, but never wider or taller than MaxSvgSide: a room's
    // background would otherwise take tens of megabytes. The scale it was drawn at goes to usedScale.
    static constexpr int MaxSvgSide = 1600;
    bool LoadImage(std::span<const std::uint8_t> bytes, float svgScale = 1, float* usedScale = nullptr);
    bool LoadFile(const std::string& path, float svgScale = 1, float* usedScale = nullptr);
    // Starts drawing an SVG picture file of a declared size on the workers before anyone loads it: the first LoadFile
    // of the same path at the same scale, while the file is unchanged, takes that drawing, finished or under way,
    // instead of drawing the picture again. Nothing for another kind of picture. May be called from any thread.
    static void DrawFileAhead(const std::string& path, float svgScale = 1);
    // Drops the drawings made ahead that no load took.
    static void ForgetDrawnAhead();
    // Encodes the pixels; empty when not readable.
    std::vector<std::uint8_t> EncodeToJpg(int quality = 75) const;
    std::vector<std::uint8_t> EncodeToPng() const;

    // Bytes of pixels this texture holds in memory now, packed and unpacked; a picture still being drawn counts as
    // drawn.
    std::size_t MemoryBytes() const;

    // For the drawing backend: the uploaded copy, the drawing context it was made in, and whether it is current.
    std::uint32_t GpuHandle() const { return gpu_; }
    std::uint32_t GpuContext() const { return gpuContext_; }
    void SetGpuHandle(std::uint32_t handle, std::uint32_t version, std::uint32_t context = 0) const {
        gpu_ = handle;
        gpuVersion_ = version;
        gpuContext_ = context;
    }
    std::uint32_t Version() const { return version_; }
    // The pixels to upload, also those of a texture no longer readable, which keeps them packed for a new context.
    // A texture held packed alone is unpacked into `scratch`, which the backend keeps from one upload to the next:
    // showing a picture for the first time then takes no memory of its own.
    std::span<const Color32> UploadPixels(std::vector<Color32>& scratch) const;
    bool NeedsUpload() const { return gpu_ == 0 || gpuVersion_ != version_; }
    // Called once uploaded: drops the memory copy of a texture that asked for it, and the unpacked copy of a
    // picture, which a worker packs first if no packed copy is held yet.
    void Uploaded() const;
    // Hands the backend the uploads of the textures that went away, with the context each was made in, so that it
    // frees those of its own context.
    struct ReleasedHandle {
        std::uint32_t handle = 0, context = 0;
    };
    static std::vector<ReleasedHandle> TakeReleasedHandles();

private:
    struct PendingPixels;
    // Takes the pixels of a picture still being drawn or packed, waiting for them or doing the work here.
    void AwaitPixels() const {
        if (pending_)
            TakePendingPixels();
    }
    void TakePendingPixels() const;
    // The unpacked pixels, unpacked here when only the packed copy is held.
    std::vector<Color32>& Unpacked() const {
        AwaitPixels();
        if (pixels_.empty() && !packed_.empty())
            Unpack();
        return pixels_;
    }
    void Unpack() const;
    // Before a pixel is set: the packed copy would no longer match.
    void MakeWritable() {
        Unpacked();
        packed_.clear();
        packed_.shrink_to_fit();
        packAfterUpload_ = false;
    }
    void QueuePacking() const;
    // Takes the drawing made ahead of this file, when there is one that fits; true when it did.
    bool TakeDrawnAhead(const std::string& path, std::span<const std::uint8_t> bytes, float svgScale, float* usedScale);

    static inline std::uint64_t resizes_ = 0;
    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    TextureWrap wrap_ = TextureWrap::Clamp;
    TextureFilter filter_ = TextureFilter::Bilinear;
    // Next to its size, which the drawing reads with them for every batch that shows it.
    std::uint32_t version_ = 1;
    mutable std::uint32_t gpu_ = 0, gpuVersion_ = 0, gpuContext_ = 0;
    // Either copy may be missing while the other holds the pixels; when both are held they are equal.
    mutable std::vector<Color32> pixels_;
    mutable std::vector<std::uint8_t> packed_;
    mutable bool readable_ = true;
    mutable bool dropAfterUpload_ = false;
    // A loaded picture, whose pixels are kept packed after the upload until someone sets one.
    mutable bool packAfterUpload_ = false;
    mutable std::shared_ptr<PendingPixels> pending_;
};

} // namespace Mirrowen::Engine
