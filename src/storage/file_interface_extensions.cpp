#include "storage/file_interface_extensions.hpp"

#include <limits>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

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

std::string TemporaryPathFor(const std::string& path) {
    return path + ".tmp";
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
    } catch (...) {
        try {
            files.DeleteFile(temporary);
        } catch (...) {
            // The first failure is the one worth reporting; a stale temporary is overwritten next time.
        }
        throw;
    }
    files.ReplaceFile(temporary, path);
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
