// The identities of shareable objects that one game holds, as kept in its "SharedGameObjectsList.json" (every
// object of its scene) and "ImportedSharedGameObjectsList.json" (those that came from other games). Despite the
// extension both files hold the list's binary record as the sharing serializer writes it, with nothing around it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/mw_share_item.hpp"
#include "serialization/objects/tagged_serializer.hpp"
#include "storage/file_interface.hpp"

namespace Mirrowen::Core {

class ListOfSharedItems {
public:
    using Identity = MWShareItem::ShareInformation;

    ListOfSharedItems() = default;
    // The identities of the items that exist and are not done, in list order.
    explicit ListOfSharedItems(const std::vector<Engine::Ref<MWShareItem>>& items);

    std::size_t Count() const { return _datas.size(); }
    bool IsEmpty() const { return _datas.empty(); }
    const Identity& operator[](std::size_t i) const { return _datas[i]; }
    const std::vector<Identity>& Items() const { return _datas; }

    void Add(const Identity& identity);
    void Add(const ListOfSharedItems& other);
    void RemoveAt(std::size_t index);
    // Removes the entries the predicate accepts and answers how many went.
    template <class P>
    std::size_t RemoveIf(P&& accept) {
        const std::size_t before = _datas.size();
        std::erase_if(_datas, accept);
        if (_datas.size() != before)
            indexed_ = false;
        return before - _datas.size();
    }
    // Whether an equal identity is in the list (equality of share identities: by static id when either has one).
    bool ContainsPrefab(const Identity& identity) const;

    // Reads the list of a file; false without a file. A damaged file raises DamagedDataError.
    static bool TryLoad(FileInterface::IFileInterface& files, TaggedSerialization::TaggedSerializer& serializer,
                        const std::string& path, ListOfSharedItems& list);
    // Writes the list as the whole file.
    static void Save(FileInterface::IFileInterface& files, TaggedSerialization::TaggedSerializer& serializer,
                     const std::string& path, const ListOfSharedItems& list);

    std::vector<Identity> _datas;

private:
    void Index() const;
    mutable bool indexed_ = false;
    mutable std::set<int> statics_;
    mutable std::set<std::pair<int, std::string>> plain_;
};

} // namespace Mirrowen::Core
