/*
 * Looks up profile pictures by key and reads a slot's profile record leniently. A key the
 * catalogue lacks gives its first picture, and an empty catalogue gives a null reference, which
 * callers must expect. Both From overloads share one reader, so slot data and a live slot follow
 * the same rules.
 */
#include "features/slots/profile_icons.hpp"

#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

// The pointer leads into _iconEntries and holds only until that list changes.
const IconCollection::IconEntry* IconCollection::TryFind(std::string_view key) const {
    for (const IconEntry& entry : _iconEntries)
        if (entry.Key == key)
            return &entry;
    return nullptr;
}

Ref<Engine::Sprite> IconCollection::FirstOrNull() const {
    return _iconEntries.empty() ? Ref<Engine::Sprite>() : _iconEntries.front().Icon;
}

Ref<Engine::Sprite> IconCollection::PictureOf(std::string_view key) const {
    const IconEntry* entry = TryFind(key);
    return entry ? entry->Icon : FirstOrNull();
}

namespace {

std::optional<ProfileData> Read(const std::optional<nlohmann::json>& j) {
    if (!j)
        return std::nullopt;
    if (!j->is_object()) {
        Engine::LogError("A slot's profile is not a record and counts as missing");
        return std::nullopt;
    }
    ProfileData p;
    // Each member is read on its own: {"UserName": 5, "Icon": "cat"} still gives a profile, with
    // an empty name and the icon "cat".
    if (auto it = j->find("UserName"); it != j->end() && it->is_string())
        p.UserName = it->get<std::string>();
    if (auto it = j->find("Icon"); it != j->end() && it->is_string())
        p.Icon = it->get<std::string>();
    return p;
}

} // namespace

std::optional<ProfileData> ProfileData::From(const SlotData& data, const std::string& key) {
    return Read(TryGetJson(data, key));
}

std::optional<ProfileData> ProfileData::From(const SaveSlot& slot, const std::string& key) {
    return Read(TryGetJson(slot, key));
}

MW_STRUCT(IconCollection::IconEntry, Key, Icon);
MW_COMPONENT(IconCollection, Engine::DataAsset, _iconEntries);

} // namespace Mirrowen::Features
