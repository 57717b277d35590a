// Whole-file reads and writes on any storage interface. Every operation but OpenOrCreateFile first checks that the
// path lies below the interface's root ("Using bad path") and touches nothing otherwise. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_interface.hpp"

namespace Mirrowen::FileInterface {

// A path outside the interface's root.
class BadPathError : public StorageError {
public:
    BadPathError() : StorageError("Using bad path") {}
};

std::vector<std::uint8_t> ReadAllBytes(IFileInterface& files, const std::string& path);
std::string ReadAllText(IFileInterface& files, const std::string& path);
// Splits at "\r\n", "\r" and "\n"; empty pieces stay, so a final line break gives a last empty line.
std::vector<std::string> ReadAllLines(IFileInterface& files, const std::string& path);

// Writes the bytes beside the target, syncs them and then puts them in place of the target, so that a crash or
// a kill at any moment leaves either the old or the new whole file.
void WriteAllBytes(IFileInterface& files, const std::string& path, std::span<const std::uint8_t> bytes);
void WriteAllText(IFileInterface& files, const std::string& path, std::string_view text);
// Joins the lines with "\n", with no line break after the last.
void WriteAllLines(IFileInterface& files, const std::string& path, std::span<const std::string> lines);

std::unique_ptr<Stream> OpenOrCreateFile(IFileInterface& files, const std::string& path);

// Makes the folder when it is missing. A file that stands where it or a folder above it should be is damage: it is
// kept aside as "<path>.bad", logged, and the folder made in its place.
void EnsureFolder(IFileInterface& files, const std::string& path);
// A folder that stands where a file should be is damage: it is kept aside as "<path>.bad" and logged.
void ClearWayForFile(IFileInterface& files, const std::string& path);
// Keeps a damaged file, or a folder that stands in its place, aside as "<path>.bad" (replacing an older one there)
// and logs why, so that a good one can be written in its place.
void KeepAside(IFileInterface& files, const std::string& path, std::string_view why);

// A name beside a target for WriteAllBytes to write first, new at every call, so that two writers of one file never
// share it: "<target>.<24 hexadecimal digits>.tmp".
std::string TemporaryPathFor(const std::string& path);

// Whether candidate is a name that TemporaryPathFor gives for target.
bool IsTemporaryOf(const std::string& target, std::string_view candidate);

// Whether path is a name that TemporaryPathFor gives for some target: a write in flight, or one cut short.
bool IsTemporary(std::string_view path);

// Deletes the temporaries of target that writers cut short left beside it. Only for a file whose writers all hold
// one lock, held now: another writer's temporary may be a write in flight.
void DeleteTemporariesOf(IFileInterface& files, const std::string& target);

} // namespace Mirrowen::FileInterface
