/*
 * Keeps a texture's pixels on the CPU side and tracks what the GPU side needs to know. Accessors
 * first wait for pixels still being produced, then check that they are readable. Apply raises the
 * version, and Uploaded afterwards decides whether the pixels are dropped, packed or kept. GPU
 * handles are not freed here: the destructor queues them until TakeReleasedHandles collects them.
 */
#include "engine/render/texture.hpp"

#include <mutex>

#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

namespace {
std::vector<Texture::ReleasedHandle>& Released() {
    static std::vector<Texture::ReleasedHandle> handles;
    return handles;
}
} // namespace

Texture::Texture(int width, int height, TextureFormat format) : format_(format) {
    Reinitialize(width, height);
}

Texture::~Texture() {
    // The context goes along with the handle, so whoever takes the list can tell where each one
    // belongs.
    if (gpu_)
        Released().push_back({gpu_, gpuContext_});
}

Texture* Texture::Create(int width, int height, TextureFormat format) {
    return new Texture(width, height, format);
}

// The swap empties the queue, so each handle is handed out once and the taker must free it.
std::vector<Texture::ReleasedHandle> Texture::TakeReleasedHandles() {
    std::vector<ReleasedHandle> out;
    out.swap(Released());
    return out;
}

void Texture::Reinitialize(int width, int height) {
    // Compared before the fields are overwritten. Negative sizes count as 0; resizes_ grows only
    // on a real change of size, while version_ grows on every call.
    if (std::max(0, width) != width_ || std::max(0, height) != height_)
        ++resizes_;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pending_.reset(); // a picture still being drawn is no longer wanted
    // Widening before the multiplication keeps large sizes from overflowing int.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{0, 0, 0, 0});
    packed_.clear();
    packed_.shrink_to_fit();
    packAfterUpload_ = false;
    readable_ = true;
    ++version_;
}

Color32 Texture::GetPixel(int x, int y) const {
    AwaitPixels();
    if (!readable_) {
        LogError("texture '{}' is not readable: its pixels went with the upload", Name());
        return {};
    }
    if (width_ == 0 || height_ == 0)
        return {};
    const std::vector<Color32>& pixels = Unpacked();
    // Reads outside the picture give the nearest edge pixel, whereas SetPixel ignores writes
    // outside it.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels[static_cast<std::size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    AwaitPixels();
    if (!readable_) {
        LogError("texture '{}' is not readable: its pixels cannot be set", Name());
        return;
    }
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    MakeWritable();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

std::span<const Color32> Texture::Pixels() const {
    AwaitPixels();
    if (!readable_) {
        LogError("texture '{}' is not readable: its pixels went with the upload", Name());
        return {};
    }
    return Unpacked();
}

void Texture::SetPixels(std::span<const Color32> pixels) {
    AwaitPixels();
    const std::size_t size = static_cast<std::size_t>(width_) * height_;
    // Checked before anything is changed, so a wrong count throws with the stored pixels intact.
    if (pixels.size() != size)
        throw std::invalid_argument(fmt::format("texture '{}' takes {} pixels, not {}", Name(), size, pixels.size()));
    // The packed copy would be stale beside the new pixels. version_ is not raised here; Apply
    // does that.
    packed_.clear();
    packed_.shrink_to_fit();
    packAfterUpload_ = false;
    readable_ = true;
    pixels_.assign(pixels.begin(), pixels.end());
}

// Four bytes a pixel in the order r, g, b, a, whatever format_ says. An unreadable texture gives
// an empty result without logging.
std::vector<std::uint8_t> Texture::RawData() const {
    AwaitPixels();
    std::vector<std::uint8_t> out;
    if (!readable_)
        return out;
    const std::vector<Color32>& pixels = Unpacked();
    out.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        out[i * 4] = pixels[i].r;
        out[i * 4 + 1] = pixels[i].g;
        out[i * 4 + 2] = pixels[i].b;
        out[i * 4 + 3] = pixels[i].a;
    }
    return out;
}

void Texture::Apply(bool noLongerReadable) {
    ++version_;
    // The pixels stay readable until Uploaded runs, and a later Apply(false) before then cancels
    // the drop.
    dropAfterUpload_ = noLongerReadable;
}

void Texture::Uploaded() const {
    if (dropAfterUpload_) {
        readable_ = false;
        dropAfterUpload_ = false;
        packAfterUpload_ = true;
    }
    // With a packed copy at hand the plain pixels are surplus; clear alone would keep their
    // capacity. Without one, packing is queued and pixels_ stays for now.
    if (!packed_.empty()) {
        pixels_.clear();
        pixels_.shrink_to_fit();
    } else if (packAfterUpload_ && !pixels_.empty()) {
        QueuePacking();
    }
}

MW_REGISTER(Texture, Object) {}
MW_ENUM(TextureFormat, Alpha8, RGB24, RGBA32);
MW_ENUM(TextureWrap, Repeat, Clamp);
MW_ENUM(TextureFilter, Point, Bilinear);

} // namespace Mirrowen::Engine
