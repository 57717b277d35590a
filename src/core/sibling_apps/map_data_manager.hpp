// The table of the family's apps that ships with the game: which apps there are, in map order, how to open each one
// and where it is published. The travel map reads it; the core app (game_id 1) hosts the files the family shares.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/scene/text_asset.hpp"

namespace Mirrowen::Core {

// One app of the family, as the table writes it.
struct MapDataItem {
    int game_id = 0; // 1 is the core app
    std::string game_name;
    std::string android_app_id;
    std::string ios_app_id;
    std::string url_scheme; // "fennickorlan://"
    std::string amazon_url;
    bool is_published_googleplay = false;
    bool is_published_appstore = false;
    bool is_published_amazon = false;

    bool operator==(const MapDataItem&) const = default;

    // Opens the Android store's page of the app (not in the editor).
    void OpenStoreLink() const;
};

struct MapData {
    std::vector<MapDataItem> games;

    // The table from its JSON text. Keys match by exact name; a missing one leaves its default, unknown ones are
    // ignored. Throws when the text holds no JSON object.
    static MapData Parse(std::string_view json);
};

class MapDataManager : public MWBehaviour {
public:
    // The table's text; scenes point it at "MapData/map_data".
    Ref<Engine::TextAsset> mapDataResource;
    MapData mapData;
    bool mapDataLoaded = false;
    std::optional<MapDataItem> orlanGameDetails;

    // The manager created last.
    static inline Ref<MapDataManager> Instance;

    // Both read the table as it stands: empty until it has loaded.
    const std::vector<MapDataItem>& GetMapDataItems() const { return mapData.games; }
    bool MapDataLoaded() const { return mapDataLoaded; }
    // The core app's record: from the table when it has one; the built-in record when the table is empty; otherwise
    // the record found before (none at first). Valid until the next call.
    const MapDataItem* GetOrlanGameDetails();

    // The record used when the table lists no app at all.
    static MapDataItem BuiltInCoreApp();

private:
    void WhenCreated() override { Instance = Ref<MapDataManager>(this); }
    // A missing or unreadable table fails the start, so the error is logged and the table stays unloaded.
    void WhenStarted() override;
};

} // namespace Mirrowen::Core
