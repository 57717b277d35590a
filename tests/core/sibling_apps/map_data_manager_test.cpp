/*
 * Checks how MapDataManager reads its JSON table of games and hands out the records, first with
 * the shipped table and then with tables the tests write. Most tests load a scene with the
 * manager, run a frame and then read the result through the static Instance.
 */
#include <gtest/gtest.h>

#include "core/content_fixture.hpp"
#include "core/sibling_apps/map_data_manager.hpp"

namespace Mirrowen::Core::Testing {
namespace {

struct MapDataTest : ContentTest {
    // Each table under a name of its own: loaded texts are kept by name.
    MapDataManager& Load(const std::string& table) {
        const std::string name = "MapData/table_" + std::to_string(++tables_);
        // The file carries the extension, while the scene names the resource without it.
        WriteContent(name + ".json", table);
        LoadScene("- {name: Map, MapDataManager: {mapDataResource: " + name + "}}\n");
        Frames(1);
        return *MapDataManager::Instance;
    }
    int tables_ = 0;
};

using ShippedMapData = Mirrowen::Testing::WorldTest;

TEST_F(ShippedMapData, NamesTheCoreApp) {
    LoadScene("- {name: Map, MapDataManager: {mapDataResource: MapData/map_data}}\n");
    Frames(1);
    auto& map = *MapDataManager::Instance;
    ASSERT_TRUE(map.MapDataLoaded());
    ASSERT_GE(map.GetMapDataItems().size(), 2u);
    const MapDataItem* core = map.GetOrlanGameDetails();
    ASSERT_TRUE(core);
    EXPECT_EQ(core->game_id, 1);
    EXPECT_EQ(core->url_scheme, "fennickorlan://");
}

TEST_F(MapDataTest, RecordsTakeTheirKeysByExactName) {
    // "Game_Name" comes after "game_name" but differs in case, so it does not overwrite "Bakery".
    // The unknown key "extra" is skipped, and a missing key leaves an empty text or false.
    auto& map = Load(R"({"games": [
        {"game_id": 4, "game_name": "Bakery", "android_app_id": "a.b", "url_scheme": "bake://",
         "is_published_googleplay": true, "Game_Name": "wrong case", "extra": [1, 2]},
        {"game_id": 1, "game_name": "Core", "amazon_url": "https://example.com/core"}]})");
    ASSERT_TRUE(map.MapDataLoaded());
    ASSERT_EQ(map.GetMapDataItems().size(), 2u);
    const MapDataItem& bakery = map.GetMapDataItems()[0];
    EXPECT_EQ(bakery.game_name, "Bakery");
    EXPECT_EQ(bakery.url_scheme, "bake://");
    EXPECT_TRUE(bakery.is_published_googleplay);
    EXPECT_FALSE(bakery.is_published_amazon);
    EXPECT_EQ(bakery.amazon_url, "");
    // The core app is recognised by game_id 1 and not by its place; here it is the second record.
    ASSERT_TRUE(map.GetOrlanGameDetails());
    EXPECT_EQ(map.GetOrlanGameDetails()->amazon_url, "https://example.com/core");
}

TEST_F(MapDataTest, TheCoreAppRecordWhenTheTableLacksIt) {
    auto& without = Load(R"({"games": [{"game_id": 2}, {"game_id": 3}]})");
    // A table with records but without id 1 gives null, so callers must check the pointer. The
    // built-in record stands in only when the table is empty, as below.
    EXPECT_EQ(without.GetOrlanGameDetails(), nullptr);

    auto& empty = Load(R"({"games": []})");
    const MapDataItem* core = empty.GetOrlanGameDetails();
    ASSERT_TRUE(core);
    EXPECT_EQ(*core, MapDataManager::BuiltInCoreApp());
    EXPECT_EQ(core->game_name, "Orlan Mirrowen");
    EXPECT_EQ(core->android_app_id, "fennick.orlan");
    EXPECT_TRUE(core->is_published_googleplay && core->is_published_appstore && core->is_published_amazon);
}

TEST_F(MapDataTest, AMissingTableLeavesTheDataUnloaded) {
    AllowError("table of the family's apps");
    // No resource is named. The manager logs an error and stays usable: its list can still be read
    // and is empty.
    LoadScene("- {name: Map, MapDataManager: {}}\n");
    Frames(1);
    EXPECT_FALSE(Find("Map").Get<MapDataManager>()->MapDataLoaded());
    EXPECT_TRUE(Find("Map").Get<MapDataManager>()->GetMapDataItems().empty());
}

} // namespace
} // namespace Mirrowen::Core::Testing
