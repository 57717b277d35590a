/*
 * Turns files that a file client has delivered into text or textures, with a size cap tested
 * before a file is held in memory. Both coroutines ask the client for a local path first and then
 * read that path whole, on a worker unless a synchronous text read was asked for. Text loses its
 * byte-order mark on the way, and a picture has its stated size tested before it is decoded. A
 * file the client does not have gives an empty result, while a failed read throws.
 */
#include "features/downloads/file_client_extensions.hpp"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Features {

namespace {

// The stream is opened at its end, so the first tellg is the file's size and the cap is tested
// before the buffer is allocated. A file of exactly 32 MiB passes; one byte more throws.
std::vector<std::uint8_t> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw Engine::IoError("cannot open " + path);
    const std::streamoff size = in.tellg();
    if (size < 0)
        throw Engine::IoError("cannot read " + path);
    if (static_cast<std::uint64_t>(size) > MaxDownloadedReadBytes)
        throw Engine::IoError(path + " is larger than a downloaded file may be");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // A file that became shorter after it was measured fails here, so no caller gets a buffer with
    // a tail of zeros.
    if (!in)
        throw Engine::IoError("cannot read " + path);
    return bytes;
}

std::string AsText(std::vector<std::uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

// The caller makes sure that at + count bytes exist. The bytes 01 2C with a count of 2 give
// 0x012C, which is 300.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | b[at + i];
    return v;
}

// The width and height a PNG or JPEG states, without decoding it; nothing for any other file.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PictureSize(const std::vector<std::uint8_t>& b) {
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Eight signature bytes, then the length and type of the first chunk, put the width at 16 and
    // the height at 20; hence the minimum of 24 bytes.
    if (b.size() >= 24 && std::equal(std::begin(png), std::end(png), b.begin()))
        return std::pair{BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return std::nullopt;
    // The walk starts behind the two bytes that open a JPEG and goes from segment to segment until
    // one states the frame size.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        // Extra FF bytes may stand before a marker as filling, so only one byte is stepped over.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::uint32_t length = BigEndian(b, at + 2, 2);
        // C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size())
                return std::nullopt;
            // Behind marker, length and a precision byte the height comes first, at 5, and the
            // width at 7; the pair turns them round.
            return std::pair{BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
        }
        if (length < 2)
            return std::nullopt;
        // The length counts its own two bytes but not the marker: a length of 16 moves on by 18.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

namespace Detail {

std::string ReadFileText(const std::string& path) {
    return AsText(ReadWhole(path));
}

Engine::Task<std::optional<std::string>> ReadKeyText(IFileClient& client, std::string key,
                                                     Engine::CancellationToken cancel, bool trySync, FileCheck check) {
    GetFileParameters parameters(key);
    parameters.Check = std::move(check);
    const std::optional<std::string> path = co_await client.GetFileAsync(std::move(parameters), cancel);
    if (!path)
        co_return std::nullopt;
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    if (trySync)
        co_return AsText(ReadWhole(*path));
    Engine::Task<std::string> read = Engine::RunOnWorker([p = *path] { return AsText(ReadWhole(p)); });
    std::string text = co_await read;
    // The worker is not given the token, so a cancel during the read is noticed only here and the
    // text is dropped.
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    co_return text;
}

void LogParseFailure(const std::string& key, const std::string& text, const std::string& error) {
    Engine::LogError("Failed to parse json at location:{} value: {} exception : {}", key, text, error);
}

} // namespace Detail

Engine::Task<Engine::Ref<Engine::Texture>>
CreateTextureFromKeyAsync(IFileClient& client, std::string key, bool nonReadable, Engine::CancellationToken cancel) {
    if (key.empty())
        throw std::invalid_argument("key");
    const std::optional<std::string> path = co_await client.GetFileAsync(GetFileParameters(key), cancel);
    if (!path || path->empty())
        co_return Engine::Ref<Engine::Texture>();
    Engine::Task<std::vector<std::uint8_t>> read = Engine::RunOnWorker([p = *path] { return ReadWhole(p); });
    std::vector<std::uint8_t> bytes = co_await read;
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    // A small file can state a huge picture, so the header is tested before decoding. At the cap
    // of 4096 on both sides RGBA32 already takes 64 MiB.
    const auto size = PictureSize(bytes);
    if (!size) {
        Engine::LogError("files: {} is not a PNG or JPEG picture", key);
        co_return Engine::Ref<Engine::Texture>();
    }
    if (size->first == 0 || size->second == 0 || size->first > MaxDownloadedPictureSide ||
        size->second > MaxDownloadedPictureSide) {
        Engine::LogError("files: the picture {} is {}x{}, more than {} on a side", key, size->first, size->second,
                         MaxDownloadedPictureSide);
        co_return Engine::Ref<Engine::Texture>();
    }
    Engine::Texture* texture = Engine::Texture::Create(2, 2, Engine::TextureFormat::RGBA32);
    if (!texture->LoadImage(bytes)) {
        Engine::LogError("files: {} does not decode as a picture", key);
        // Nobody else holds the texture yet, so a failed decode has to destroy it here.
        Engine::DestroyImmediate(*texture);
        co_return Engine::Ref<Engine::Texture>();
    }
    texture->Apply(nonReadable);
    co_return Engine::Ref<Engine::Texture>(texture);
}

} // namespace Mirrowen::Features
