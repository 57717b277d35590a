/*
 * Holds the identities of shared items, answers whether one is among them, and keeps the list in a
 * file. Lookups go through two sets built from _datas on demand: adding, removing or loading
 * entries clears indexed_, and the next ContainsPrefab rebuilds the sets. A new method that
 * changes _datas has to clear it too, or lookups answer from the old entries.
 */
#include "saving/sharing/list_of_shared_items.hpp"

#include "engine/reflect/register.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::Core {

using TaggedSerialization::DamagedDataError;
using TaggedSerialization::SerializerInput;
using TaggedSerialization::SerializerOutput;

MW_REGISTER(ListOfSharedItems, Engine::NoBase) {
    type.FullName("Mirrowen.Core.MWSharing+ListOfSharedItems");
    type.Field<&ListOfSharedItems::_datas>("_datas");
}

ListOfSharedItems::ListOfSharedItems(const std::vector<Engine::Ref<MWShareItem>>& items) {
    _datas.reserve(items.size());
    for (const Engine::Ref<MWShareItem>& item : items)
        if (item && !item->ImDone())
            _datas.push_back(item->shareInformations);
}

void ListOfSharedItems::Add(const Identity& identity) {
    _datas.push_back(identity);
    indexed_ = false;
}

void ListOfSharedItems::Add(const ListOfSharedItems& other) {
    _datas.insert(_datas.end(), other._datas.begin(), other._datas.end());
    indexed_ = false;
}

// The index must be below the size. Later entries move down by one, so a loop that removes several
// by index should run from the end.
void ListOfSharedItems::RemoveAt(std::size_t index) {
    _datas.erase(_datas.begin() + static_cast<std::ptrdiff_t>(index));
    indexed_ = false;
}

void ListOfSharedItems::Index() const {
    statics_.clear();
    plain_.clear();
    for (const Identity& i : _datas) {
        // An entry lands in one set only: one with static id 7 goes into statics_, whatever its
        // other ids.
        if (i.staticObjectID != 0)
            statics_.insert(i.staticObjectID);
        else
            plain_.emplace(i.objectID, i.originGame);
    }
    indexed_ = true;
}

bool ListOfSharedItems::ContainsPrefab(const Identity& identity) const {
    if (!indexed_)
        Index();
    // An identity with a static id equals exactly the entries with that static id; one without equals the entries
    // without one that agree on id and origin.
    if (identity.staticObjectID != 0)
        return statics_.contains(identity.staticObjectID);
    return plain_.contains({identity.objectID, identity.originGame});
}

bool ListOfSharedItems::TryLoad(FileInterface::IFileInterface& files, TaggedSerialization::TaggedSerializer& serializer,
                                const std::string& path, ListOfSharedItems& list) {
    if (!files.FileExists(path))
        return false;
    auto stream = files.OpenFileReadOnly(path);
    SerializerInput input(8192, stream.get());
    // Read into a separate list, so a damaged file throws and leaves the caller's list as it was.
    ListOfSharedItems read;
    if (!serializer.TryDeserialize(input, read))
        throw DamagedDataError("The list of shared items cannot be read");
    stream->Close();
    list = std::move(read);
    list.indexed_ = false;
    return true;
}

void ListOfSharedItems::Save(FileInterface::IFileInterface& files, TaggedSerialization::TaggedSerializer& serializer,
                             const std::string& path, const ListOfSharedItems& list) {
    // The bytes are gathered in memory first, so the file is not created until serializing is
    // over. Flush must come before Bytes, or what the output still buffers would be missing.
    FileInterface::MemoryStream memory;
    SerializerOutput output(4096, &memory);
    serializer.Serialize(output, list);
    output.Flush();
    auto stream = files.CreateFile(path);
    stream->Write(memory.Bytes());
    stream->Close();
}

} // namespace Mirrowen::Core
