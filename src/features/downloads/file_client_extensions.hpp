// Reading a key's file as a record or a picture, through any file client.
//
//   std::optional<GiftData> gift = co_await LoadObjectFromJsonAsync<GiftData>(client, "Gifts/bath.json", cancel);
//   Ref<Texture> picture = co_await CreateTextureFromKeyAsync(client, "CrossPromo/a.png", true, cancel);
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/reflect/json.hpp"
#include "engine/render/texture.hpp"
#include "features/downloads/file_client.hpp"

namespace Mirrowen::Features {

// The largest picture a downloaded file may decode to, on each side.
inline constexpr int MaxDownloadedPictureSide = 4096;
// The largest downloaded file read whole into memory as a record or a picture.
inline constexpr std::size_t MaxDownloadedReadBytes = std::size_t{32} << 20;

namespace Detail {
// The key's file as text (read on a worker unless trySync); nullopt when the client has none. Fails when the file
// cannot be read. A download of it must pass `check` before it takes the place of the cached copy.
Engine::Task<std::optional<std::string>>
ReadKeyText(IFileClient& client, std::string key, Engine::CancellationToken cancel, bool trySync, FileCheck check = {});
// A local file as text, without a byte-order mark; fails when it cannot be read or is longer than
// MaxDownloadedReadBytes.
std::string ReadFileText(const std::string& path);
void LogParseFailure(const std::string& key, const std::string& text, const std::string& error);
} // namespace Detail

// The key's file read as T (a registered struct, filled by the engine's JSON reader from its built-in values);
// nullopt when the client has no file for it, or, with an error logged, when it does not parse. The reading and
// parsing run on a worker unless trySync is set. A fresh download that does not parse as T is refused and the copy
// cached before is read instead.
template <class T>
Engine::Task<std::optional<T>> LoadObjectFromJsonAsync(IFileClient& client, std::string key,
                                                       Engine::CancellationToken cancel, bool trySync = false) {
    // A download that does not read as T never takes the place of a copy that does.
    FileCheck readsAsT = [](const std::string& path) -> std::string {
        try {
            T value{};
            Engine::FromJson(Detail::ReadFileText(path), value);
            return {};
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    std::optional<std::string> text = co_await Detail::ReadKeyText(client, key, cancel, trySync, std::move(readsAsT));
    if (!text)
        co_return std::nullopt;
    auto parse = [text = std::move(*text)]() {
        std::pair<std::optional<T>, std::string> out;
        try {
            T value{};
            Engine::FromJson(text, value);
            out.first = std::move(value);
        } catch (const std::exception& e) {
            out.second = e.what();
        }
        return std::make_pair(std::move(out), text);
    };
    using Parsed = std::invoke_result_t<decltype(parse)&>;
    Parsed parsed;
    if (trySync) {
        parsed = parse();
    } else {
        Engine::Task<Parsed> job = Engine::RunOnWorker(std::move(parse));
        parsed = co_await job;
    }
    auto& [result, original] = parsed;
    if (!result.first)
        Detail::LogParseFailure(key, original, result.second);
    co_return std::move(result.first);
}

// The key's file decoded into a new texture that the caller owns; null when the client has no file for it, or,
// with an error logged, when the file is not a PNG or JPEG picture or is larger than the caps above. Fails with
// std::invalid_argument ("key") for an empty key.
Engine::Task<Engine::Ref<Engine::Texture>>
CreateTextureFromKeyAsync(IFileClient& client, std::string key, bool nonReadable, Engine::CancellationToken cancel);

} // namespace Mirrowen::Features
