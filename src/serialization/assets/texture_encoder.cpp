/*
 * Writes a texture as a header followed by its pixels, and rebuilds one from such a record.
 * Callers ask CanSerialize first, because Serialize narrows the sides without checking them.
 * Deserialize reads the whole header, checks it against the entry's length, and creates the
 * texture once all pixels are in memory. A refused record leaves the reader where it stopped, not
 * at the entry's end.
 */
#include "serialization/assets/texture_encoder.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/log/log.hpp"

namespace Mirrowen::TaggedSerialization {

namespace {

constexpr int kBytesPerPixel = 4;

// Tests the raw byte before Deserialize casts it to the enumeration, so no other value reaches
// Texture::Create.
bool KnownFormat(std::uint8_t format) {
    using Engine::TextureFormat;
    return format == static_cast<std::uint8_t>(TextureFormat::Alpha8) ||
           format == static_cast<std::uint8_t>(TextureFormat::RGB24) ||
           format == static_cast<std::uint8_t>(TextureFormat::RGBA32);
}

bool KnownWrap(std::uint8_t wrap) {
    return wrap == static_cast<std::uint8_t>(Engine::TextureWrap::Repeat) ||
           wrap == static_cast<std::uint8_t>(Engine::TextureWrap::Clamp);
}

} // namespace

bool TextureEncoder::CanSerialize(const Engine::Texture& texture) {
    // Sides are stored as 16-bit numbers; 65536 would be written as 0.
    constexpr int kMaxSide = std::numeric_limits<std::uint16_t>::max();
    return texture.IsReadable() && texture.Width() > 0 && texture.Height() > 0 && texture.Width() <= kMaxSide &&
           texture.Height() <= kMaxSide;
}

void TextureEncoder::Serialize(const Engine::Texture& texture, SerializerOutput& output) {
    const std::vector<std::uint8_t> raw = texture.RawData();
    const auto wrap = static_cast<std::uint8_t>(texture.Wrap());
    output.WriteString(std::string_view(texture.Name()));
    output.WriteUInt16(static_cast<std::uint16_t>(texture.Width()));
    output.WriteUInt16(static_cast<std::uint16_t>(texture.Height()));
    output.WriteByte(0); // anisotropy: the engine filters without it
    // The engine texture has one wrap mode, so it fills all three axis slots; reading checks the
    // three but applies the first.
    output.WriteByte(wrap);
    output.WriteByte(wrap);
    output.WriteByte(wrap);
    output.WriteByte(texture.MipmapCount() > 1 ? 1 : 0);
    output.WriteByte(static_cast<std::uint8_t>(texture.Format()));
    output.WriteInt(static_cast<std::int32_t>(raw.size()));
    // In pieces of the writer's buffer, which is not grown for a picture.
    constexpr std::size_t kPiece = 8192;
    // A 100 x 100 picture has 40000 bytes and goes out as four pieces of 8192 and one of 7232.
    for (std::size_t done = 0; done < raw.size(); done += kPiece)
        output.WriteBytes(std::span(raw).subspan(done, std::min(kPiece, raw.size() - done)));
}

Engine::Texture* TextureEncoder::Deserialize(SerializerInput& input, std::int64_t length) {
    // Taken before the first read, so that the header counts against the length too.
    const std::int64_t end = input.StreamPosition() + length;
    const auto bad = [&](const char* why) -> Engine::Texture* {
        Engine::LogError("Stored texture is damaged: {}", why);
        return nullptr;
    };
    try {
        std::string name = input.ReadString().value_or("");
        const int width = input.ReadUInt16();
        const int height = input.ReadUInt16();
        input.ReadByte(); // anisotropy
        const std::uint8_t wrapU = input.ReadByte();
        const std::uint8_t wrapV = input.ReadByte();
        const std::uint8_t wrapW = input.ReadByte();
        const std::uint8_t mips = input.ReadByte();
        const std::uint8_t format = input.ReadByte();
        const std::int32_t dataLength = input.ReadInt();
        if (input.StreamPosition() > end)
            return bad("the header runs past the entry");
        if (width == 0 || height == 0)
            return bad("a side is 0");
        if (!KnownFormat(format))
            return bad("unknown format");
        if (!KnownWrap(wrapU) || !KnownWrap(wrapV) || !KnownWrap(wrapW) || mips > 1)
            return bad("unknown settings");
        // Computed in 64 bits, since 65535 x 65535 x 4 is far beyond an int. Demanding equality
        // also refuses a negative stored length.
        const std::int64_t expected = static_cast<std::int64_t>(width) * height * kBytesPerPixel;
        if (dataLength != expected)
            return bad("the data length does not match the size");
        // Comes before the pixel vector is allocated, so a size larger than the entry costs no
        // memory.
        if (input.StreamPosition() + dataLength > end)
            return bad("the pixels run past the entry");

        std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width) * height);
        // In pieces of the reader's buffer, which is not grown for a picture.
        const std::span<std::uint8_t> into(reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size() * 4);
        constexpr std::size_t kPiece = 8192;
        for (std::size_t done = 0; done < into.size(); done += kPiece) {
            const std::size_t n = std::min(kPiece, into.size() - done);
            input.ReadBytes(into.subspan(done, n), static_cast<std::int32_t>(n));
        }
        // Created after the last read that can throw on damaged bytes, so a record that breaks off
        // leaves no half-filled texture behind.
        auto* texture = Engine::Texture::Create(width, height, static_cast<Engine::TextureFormat>(format));
        texture->SetName(std::move(name));
        texture->SetWrap(static_cast<Engine::TextureWrap>(wrapU));
        texture->SetPixels(pixels);
        texture->Apply(false);
        return texture;
    } catch (const DamagedDataError& e) {
        // Damage found by the reader ends like the checks above, logged and with no texture;
        // exceptions of other types pass on to the caller.
        return bad(e.what());
    }
}

} // namespace Mirrowen::TaggedSerialization
