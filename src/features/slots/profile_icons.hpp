// The player's profile on a slot, a name and a picture from a fixed catalogue of icons, as the slot screens show it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"
#include "features/slots/save_slot.hpp"

namespace Mirrowen::Features {

class IconCollection : public Engine::DataAsset {
public:
    struct IconEntry {
        std::string Key;
        Ref<Engine::Sprite> Icon;
    };
    std::vector<IconEntry> _iconEntries;

    const std::vector<IconEntry>& Entries() const { return _iconEntries; }
    // The first entry with exactly this key.
    const IconEntry* TryFind(std::string_view key) const;
    Ref<Engine::Sprite> FirstOrNull() const;
    // The picture of the key, else the first one.
    Ref<Engine::Sprite> PictureOf(std::string_view key) const;

private:
    MW_REFLECTED(IconCollection);
};

// The profile record of a slot: {"UserName": ..., "Icon": ...}.
struct ProfileData {
    static constexpr const char* DefaultKey = "ProfileData";
    std::string UserName;
    std::string Icon;

    nlohmann::ordered_json ToJson() const { return {{"UserName", UserName}, {"Icon", Icon}}; }
    // The profile of the data; none when there is none or it cannot be read (logged).
    static std::optional<ProfileData> From(const SlotData& data, const std::string& key = DefaultKey);
    static std::optional<ProfileData> From(const SaveSlot& slot, const std::string& key = DefaultKey);
};

} // namespace Mirrowen::Features
