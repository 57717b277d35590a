/*
 * Turns the JSON table of the family's apps into records and picks the core app's record out of
 * it. WhenStarted parses the text asset through MapData::Parse, which fills the items with the
 * Read helpers; while mapData is still empty, GetOrlanGameDetails answers with the built-in
 * record. The record found is copied into orlanGameDetails, so the pointer handed out refers to
 * the manager's own copy and not into the table.
 */
#include "core/sibling_apps/map_data_manager.hpp"

#include <stdexcept>

#include "core/json/json.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_STRUCT(MapDataItem, game_id, game_name, android_app_id, ios_app_id, url_scheme, amazon_url, is_published_googleplay,
          is_published_appstore, is_published_amazon);
MW_STRUCT(MapData, games);
MW_COMPONENT(MapDataManager, MWBehaviour, mapDataResource, mapData, mapDataLoaded, orlanGameDetails);

namespace {

void Read(const JsonValue& record, std::string_view key, int& out) {
    // An absent key or a value of another type leaves out as it was. A real number is cut toward
    // zero, so 2.9 reads as 2.
    if (const JsonValue* v = record.Find(key); v && v->IsNumber())
        out = static_cast<int>(v->IsInteger() ? v->AsInteger() : static_cast<std::int64_t>(v->AsReal()));
}
void Read(const JsonValue& record, std::string_view key, std::string& out) {
    if (const JsonValue* v = record.Find(key); v && v->IsString())
        out = v->AsString();
}
void Read(const JsonValue& record, std::string_view key, bool& out) {
    if (const JsonValue* v = record.Find(key); v && v->IsBool())
        out = v->AsBool();
}

} // namespace

void MapDataItem::OpenStoreLink() const {
    Engine::LogInfo("opening link: market://details?id={}", android_app_id);
    if (Engine::App::IsEditor())
        return;
    Engine::Platform::Current().OpenStorePage(android_app_id);
}

MapData MapData::Parse(std::string_view json) {
    const JsonValue root = Json::Deserialize(json);
    if (!root.IsMap())
        throw std::runtime_error("the table of the family's apps is no JSON object");
    MapData data;
    const JsonValue* games = root.Find("games");
    // An object without a games list gives an empty table rather than an error, and
    // GetOrlanGameDetails then falls back to the built-in record.
    if (!games || !games->IsList())
        return data;
    for (const JsonValue& record : games->AsList()) {
        // A fresh item per record, so that a key missing here takes the default and not the value
        // of the record before.
        MapDataItem item;
        Read(record, "game_id", item.game_id);
        Read(record, "game_name", item.game_name);
        Read(record, "android_app_id", item.android_app_id);
        Read(record, "ios_app_id", item.ios_app_id);
        Read(record, "url_scheme", item.url_scheme);
        Read(record, "amazon_url", item.amazon_url);
        Read(record, "is_published_googleplay", item.is_published_googleplay);
        Read(record, "is_published_appstore", item.is_published_appstore);
        Read(record, "is_published_amazon", item.is_published_amazon);
        data.games.push_back(std::move(item));
    }
    return data;
}

MapDataItem MapDataManager::BuiltInCoreApp() {
    MapDataItem item;
    item.game_id = 1;
    item.game_name = "Orlan Mirrowen";
    item.android_app_id = "fennick.orlan";
    item.ios_app_id = "6443420001";
    item.url_scheme = "fennickorlan://";
    item.amazon_url = "https://www.amazon.com/gp/product/B0BFENNICK";
    item.is_published_googleplay = true;
    item.is_published_appstore = true;
    item.is_published_amazon = true;
    return item;
}

const MapDataItem* MapDataManager::GetOrlanGameDetails() {
    if (mapData.games.empty()) {
        orlanGameDetails = BuiltInCoreApp();
    } else {
        for (const MapDataItem& item : mapData.games)
            if (item.game_id == 1) {
                // The first record with id 1 wins; later ones are not looked at.
                orlanGameDetails = item;
                break;
            }
    }
    return orlanGameDetails ? &*orlanGameDetails : nullptr;
}

void MapDataManager::WhenStarted() {
    if (!mapDataResource)
        throw std::runtime_error("the table of the family's apps (MapData/map_data) is missing");
    mapData = MapData::Parse(mapDataResource->Text());
    // Set only after Parse has returned, so a throw leaves it false.
    mapDataLoaded = true;
}

} // namespace Mirrowen::Core
