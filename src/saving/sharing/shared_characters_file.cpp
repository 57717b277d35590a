/*
 * Turns the bytes of a character index into records and back, and rebuilds both file images from a
 * chosen set of records. Decoding goes through a cursor that checks every length before taking
 * bytes; encoding appends the same fields in the same order. The functions work on buffers passed
 * in and keep no state between calls.
 */
#include "saving/sharing/shared_characters_file.hpp"

#include <cstring>
#include <optional>

#include "engine/log/log.hpp"

namespace Mirrowen::Core {

namespace {

// at_ does not pass bytes_.size(), which keeps the subtractions below from wrapping. The span is a
// view, so the bytes must outlive the cursor.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ >= bytes_.size(); }
    template <class T>
    std::optional<T> Fixed() {
        if (bytes_.size() - at_ < sizeof(T))
            return std::nullopt;
        T value;
        // Copied bytewise because at_ need not be aligned for T; the byte order is the host's, as
        // in Put.
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    std::optional<std::string> String() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Each byte adds seven bits, lowest first: AC 02 gives 44 + (2 << 7) = 300. A fifth
            // byte that still has its high bit set leads to nullopt here.
            if (AtEnd() || shift > 28)
                return std::nullopt;
            const std::uint8_t b = bytes_[at_++];
            length |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80))
                break;
        }
        if (length > bytes_.size() - at_)
            return std::nullopt;
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return text;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

template <class T>
void Put(std::vector<std::uint8_t>& out, T value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

void PutString(std::vector<std::uint8_t>& out, const std::string& text) {
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    // The body runs at least once, so an empty string still writes the 0 byte that String expects.
    do {
        std::uint8_t b = length & 0x7f;
        length >>= 7;
        if (length)
            b |= 0x80;
        out.push_back(b);
    } while (length);
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

std::string SharedCharactersFile::DataFileOf(const std::string& indexPath) {
    return indexPath.substr(0, indexPath.size() - 5);
}

std::vector<SharedCharacterRecord> SharedCharactersFile::DecodeIndex(std::span<const std::uint8_t> bytes,
                                                                     const std::string& indexPath) {
    std::vector<SharedCharacterRecord> records;
    Cursor cursor(bytes);
    const std::string target = DataFileOf(indexPath);
    while (!cursor.AtEnd()) {
        auto offset = cursor.Fixed<std::int64_t>();
        auto current = cursor.String();
        // From here on each read depends on the one before, so a filled staticId proves that all
        // five fields were read.
        auto origin = offset && current ? cursor.String() : std::nullopt;
        auto id = origin ? cursor.Fixed<std::int32_t>() : std::nullopt;
        auto staticId = id ? cursor.Fixed<std::int32_t>() : std::nullopt;
        if (!staticId || *offset < 0) {
            Engine::LogError("The index {} is damaged after {} records; the rest is ignored", indexPath,
                             records.size());
            break;
        }
        SharedCharacterRecord& r = records.emplace_back();
        r.targetFile = target;
        r.position = *offset;
        r.infos.currentGame = std::move(*current);
        r.infos.originGame = std::move(*origin);
        r.infos.objectID = *id;
        r.infos.staticObjectID = *staticId;
    }
    return records;
}

void SharedCharactersFile::AppendIndexRecord(std::vector<std::uint8_t>& out, std::int64_t offset,
                                             const MWShareItem::ShareInformation& infos) {
    Put(out, offset);
    PutString(out, infos.currentGame);
    PutString(out, infos.originGame);
    Put(out, static_cast<std::int32_t>(infos.objectID));
    Put(out, static_cast<std::int32_t>(infos.staticObjectID));
}

void SharedCharactersFile::Compact(std::span<const std::uint8_t> data, const std::vector<SharedCharacterRecord>& kept,
                                   const std::string& indexPath, std::vector<std::uint8_t>& newData,
                                   std::vector<std::uint8_t>& newIndex) {
    // data must not be a view of newData, which is emptied here. Records are copied in the order
    // of kept, and targetFile is not compared, so all positions must refer to data.
    newData.clear();
    newIndex.clear();
    for (const SharedCharacterRecord& r : kept) {
        // -1 remains when the four size bytes do not fit, and the check below then stops before
        // its subtraction could wrap. With 20 bytes of data and position 10, size 6 just fits and
        // 7 is dropped.
        std::int32_t size = -1;
        const auto at = static_cast<std::uint64_t>(r.position);
        if (at <= data.size() && data.size() - at >= 4)
            std::memcpy(&size, data.data() + at, 4);
        if (size < 0 || data.size() - at - 4 < static_cast<std::uint64_t>(size)) {
            Engine::LogError("A record of {} reaches past its data and is dropped: {}", indexPath, r.infos.ToString());
            continue;
        }
        // Must come before the copy, while newData.size() is still the start of this record: after
        // a first record of 10 bytes, the second gets offset 10.
        AppendIndexRecord(newIndex, static_cast<std::int64_t>(newData.size()), r.infos);
        newData.insert(newData.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + 4 + static_cast<std::uint64_t>(size)));
    }
}

} // namespace Mirrowen::Core
