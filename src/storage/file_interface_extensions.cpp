#include "storage/file_interface_extensions.hpp"

#include <atomic>
#include <cstdint>
#include <limits>
#include <random>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

namespace Mirrowen::FileInterface {

namespace {

void RequireBelowRoot(const IFileInterface& files, const std::string& path) {
    if (!path.starts_with(files.RootPath()))
        throw BadPathError();
}

} // namespace

std::vector<std::uint8_t> ReadAllBytes(IFileInterface& files, const std::string& path) {
    RequireBelowRoot(files, path);
    auto stream = files.OpenFileReadOnly(path);
    const std::int64_t length = stream->Length();
    if (length > std::numeric_limits<std::int32_t>::max())
        throw StorageError(fmt::format("File too large to read whole: '{}'", path));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t got = stream->Read(std::span(bytes).subspan(filled));
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

std::string ReadAllText(IFileInterface& files, const std::string& path) {
    RequireBelowRoot(files, path);
    const auto bytes = ReadAllBytes(files, path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> ReadAllLines(IFileInterface& files, const std::string& path) {
    const std::string text = ReadAllText(files, path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";
// Between the target's name and the suffix: a dot and 24 hexadecimal digits.
constexpr std::size_t TemporaryTagLength = 1 + 24;

} // namespace

std::string TemporaryPathFor(const std::string& path) {
    // Every app of the family may write one shared file at the same moment: each writer has a name of its own, so
    // that no write empties or moves another's half-written copy. The process number sets the apps apart, and the
    // draw too where two apps number their processes each on its own; the count sets apart the writes of one
    // process (a save's commit on its thread beside the main thread's writes).
    static const std::uint32_t draw = std::random_device()();
    static std::atomic<std::uint32_t> count{0};
    return fmt::format("{}.{:08x}{:08x}{:08x}{}", path, static_cast<std::uint32_t>(::getpid()), draw,
                       count.fetch_add(1, std::memory_order_relaxed), TemporarySuffix);
}

bool IsTemporary(std::string_view path) {
    const std::size_t tagged = TemporaryTagLength + TemporarySuffix.size();
    if (path.size() <= tagged || !path.ends_with(TemporarySuffix))
        return false;
    const std::string_view tag = path.substr(path.size() - tagged, TemporaryTagLength);
    return tag.front() == '.' && tag.find_first_not_of("0123456789abcdef", 1) == std::string_view::npos;
}

bool IsTemporaryOf(const std::string& target, std::string_view candidate) {
    return candidate.size() == target.size() + TemporaryTagLength + TemporarySuffix.size() &&
           candidate.starts_with(target) && IsTemporary(candidate);
}

void DeleteTemporariesOf(IFileInterface& files, const std::string& target) {
    const std::size_t slash = target.rfind('/');
    if (slash == std::string::npos)
        return;
    const std::string folder = target.substr(0, slash);
    if (!files.DirectoryExists(folder))
        return;
    for (const std::string& found :
         files.GetFiles(folder, std::string(TemporarySuffix), SearchOption::TopDirectoryOnly))
        if (IsTemporaryOf(target, found))
            files.DeleteFile(found);
}

void WriteAllBytes(IFileInterface& files, const std::string& path, std::span<const std::uint8_t> bytes) {
    RequireBelowRoot(files, path);
    const std::string temporary = TemporaryPathFor(path);
    try {
        auto stream = files.CreateFile(temporary);
        stream->SetPosition(0);
        stream->Write(bytes);
        stream->Sync();
        stream->Close();
        files.ReplaceFile(temporary, path);
    } catch (...) {
        // Its name is this write's alone, so nobody else would ever write over it or clear it away.
        try {
            files.DeleteFile(temporary);
        } catch (...) {
            // The first failure is the one worth reporting; the journal's temporaries are cleared by the next
            // holder of the save lock.
        }
        throw;
    }
}

void WriteAllText(IFileInterface& files, const std::string& path, std::string_view text) {
    RequireBelowRoot(files, path);
    WriteAllBytes(files, path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void WriteAllLines(IFileInterface& files, const std::string& path, std::span<const std::string> lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    WriteAllText(files, path, text);
}

std::unique_ptr<Stream> OpenOrCreateFile(IFileInterface& files, const std::string& path) {
    return files.FileExists(path) ? files.OpenFile(path) : files.CreateFile(path);
}

namespace {

// Moves what stands at path to "<path>.bad", replacing an older one there.
void MoveAside(IFileInterface& files, const std::string& path) {
    const std::string aside = path + ".bad";
    if (files.FileExists(aside) && !files.DirectoryExists(aside))
        files.DeleteFile(aside);
    else if (files.DirectoryExists(aside))
        files.DeleteDirectory(aside);
    files.ReplaceFile(path, aside);
}

// Moves what stands at path aside, clearing the way for what should be there.
void SetAside(IFileInterface& files, const std::string& path, const char* what) {
    spdlog::error("A {} stands where {} should be: it is kept as {}.bad", what, path, path);
    MoveAside(files, path);
}

} // namespace

void KeepAside(IFileInterface& files, const std::string& path, std::string_view why) {
    spdlog::error("{} {}: it is kept as {}.bad", path, why, path);
    MoveAside(files, path);
}

void EnsureFolder(IFileInterface& files, const std::string& path) {
    if (files.DirectoryExists(path))
        return;
    // A file in place of the folder or of one above it is damage. A file is what exists and is no folder: the
    // service's test of existence answers for both.
    const std::string& root = files.RootPath();
    std::size_t from = path.starts_with(root + "/") ? root.size() + 1 : 0;
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string at = path.substr(0, slash);
        if (!at.empty() && at != root && files.FileExists(at) && !files.DirectoryExists(at))
            SetAside(files, at, "file");
        from = slash + 1;
    }
    if (!files.DirectoryExists(path))
        files.CreateDirectory(path);
}

void ClearWayForFile(IFileInterface& files, const std::string& path) {
    if (files.DirectoryExists(path))
        SetAside(files, path, "folder");
}

} // namespace Mirrowen::FileInterface
