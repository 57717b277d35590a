// The pair of files in which a game keeps the characters it holds, read by every game of the family:
//
//   <game>.objects        records back to back: int32 size, then an object tree of that many bytes
//   <game>.objects.meta   one index record per character, in the same order, up to the end of the file:
//                         int64 offset of the record's size field, currentGame, originGame (each a varint byte
//                         count and UTF-8), int32 objectID, int32 staticObjectID
//
// Other games write these files, so every length and offset is checked before it is trusted.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/objects/mw_share_item.hpp"

namespace Mirrowen::Core {

struct SharedCharacterRecord {
    std::string targetFile; // the ".objects" file of the record
    std::int64_t position = 0;
    MWShareItem::ShareInformation infos; // memorySize is not kept
};

class SharedCharactersFile {
public:
    static constexpr const char* DataExtension = ".objects";
    static constexpr const char* IndexExtension = ".objects.meta";

    // The index records of an index file's bytes. Decoding stops at the first record that does not fit, which is
    // logged; the records before it are kept.
    static std::vector<SharedCharacterRecord> DecodeIndex(std::span<const std::uint8_t> bytes,
                                                          const std::string& indexPath);
    static void AppendIndexRecord(std::vector<std::uint8_t>& out, std::int64_t offset,
                                  const MWShareItem::ShareInformation& infos);
    // The data file of an index file: the path without ".meta".
    static std::string DataFileOf(const std::string& indexPath);

    // New images of both files holding only the kept records, with offsets recomputed. A record whose size field
    // or tree reaches past the data is dropped and logged.
    static void Compact(std::span<const std::uint8_t> data, const std::vector<SharedCharacterRecord>& kept,
                        const std::string& indexPath, std::vector<std::uint8_t>& newData,
                        std::vector<std::uint8_t>& newIndex);
};

} // namespace Mirrowen::Core
