/*
 * Checks the map data's two file forms, the compact waypoint text and the JSON file, under a
 * global locale that writes a decimal comma. The fixture sets a scratch data folder and the locale
 * before a test body runs and undoes both afterwards. The tests fill an exporter, let it write,
 * and compare the raw file or what a second exporter loads from it. Damaged files must leave the
 * data in memory as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <locale>
#include <sstream>

#include "engine/device/files.hpp"
#include "engine/object/scene_object.hpp"
#include "features/travel/map_data_export.hpp"
#include "testing/scratch_folder.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

// A locale that writes "1,5" for one and a half, as many do.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three make 1234.5 come out as 1.234,5 under this locale, so the 1234.5 case
    // catches grouping as well as the comma.
    std::string do_grouping() const override { return "\3"; }
};

class MapDataExportTest : public Testing::WorldTest {
protected:
    void SetUp() override {
        Testing::WorldTest::SetUp();
        Engine::Folders::SetDataFolder(data.Path());
        // The locale owns the facet and deletes it, so the bare new needs no delete. Built on the
        // classic locale, it differs from it in number punctuation alone.
        previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    }
    void TearDown() override {
        // The global locale belongs to the whole process; left in place, it would change the
        // numbers later tests write.
        std::locale::global(previous);
        Engine::Folders::SetDataFolder({});
        Testing::WorldTest::TearDown();
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Testing::ScratchFolder data{"mw-map-data"};
    std::locale previous;
};

TEST_F(MapDataExportTest, WaypointTextUsesAFullStopWhateverTheLocale) {
    struct Case {
        const char* name;
        std::vector<GPSWaypointData> waypoints;
        const char* text;
    };
    // The number between position and neighbours does not show in the text: {3, 4} with neighbours
    // 0 and 1 gives 3,4/0,1. The empty case comes last, so the text of the case before it must be
    // gone from the file.
    const std::vector<Case> cases = {
        {"two joined", {{{1, 2}, 0, {{1}}}, {{3, 4}, 1, {{0}, {1}}}}, "1,2/1|3,4/0,1"},
        {"no neighbours", {{{1.5f, -2.25f}, 0, {}}, {{1234.5f, 0}, 1, {{0}}}}, "1.5,-2.25/|1234.5,0/0"},
        {"none", {}, ""},
    };
    MapDataExporter& exporter = Make("Exporter").Add<MapDataExporter>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exporter.gpsMapData.waypoints = c.waypoints;
        exporter.ExportWaypoints();
        EXPECT_EQ(Read(MapDataExporter::WaypointsFile()), c.text);
    }
}

// The scene's waypoints, read in child order at their local places, survive the JSON file and back.
TEST_F(MapDataExportTest, TheJsonFileReadsBackWhatWasSaved) {
    auto& parent = Make("Waypoints");
    parent.GetTransform().SetPosition({100, 100, 0});
    for (Vec3 at : {Vec3{0.5f, 1.25f, 0}, Vec3{-3, 4.75f, 0}})
        Make("Point", &parent).GetTransform().SetLocalPosition(at);
    MapDataExporter& exporter = Make("Exporter").Add<MapDataExporter>();
    exporter.waypointParent = Ref<Engine::SceneObject>(&parent);
    exporter.ReadWaypoints();
    ASSERT_EQ(exporter.gpsMapData.waypoints.size(), 2u);
    exporter.gpsMapData.waypoints[1].neighbors = {{0}};
    exporter.gpsMapData.buildings = {{"House", 1, "art/house", {2.5f, 3}, 1}};
    exporter.gpsMapData.backgroundTexture = "art/map";
    exporter.Save();
    const std::string saved = Read(MapDataExporter::JsonFolder() / "mapData.json");
    EXPECT_NE(saved.find("1.25"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("1,25"), std::string::npos) << saved;

    // A second exporter has none of the first one's data, so equality has to come from the file.
    MapDataExporter& reader = Make("Reader").Add<MapDataExporter>();
    reader.Load();
    EXPECT_EQ(reader.gpsMapData, exporter.gpsMapData);
    EXPECT_EQ(reader.jsonString, saved);
    EXPECT_EQ(reader.sharedJsonPath, MapDataExporter::JsonFolder().string());
}

TEST_F(MapDataExportTest, LoadOverwritesOnlyWhatTheFileHoldsAndKeepsAllOnDamage) {
    MapDataExporter& exporter = Make("Exporter").Add<MapDataExporter>();
    exporter.gpsMapData.backgroundTexture = "art/map";
    exporter.gpsMapData.waypoints = {{{1, 1}, 0, {}}};
    std::filesystem::create_directories(MapDataExporter::JsonFolder());
    const auto file = MapDataExporter::JsonFolder() / "mapData.json";
    std::ofstream(file) << R"({"waypoints": [{"position": {"x": 7}}]})";
    exporter.Load();
    EXPECT_EQ(exporter.gpsMapData.backgroundTexture, "art/map");
    ASSERT_EQ(exporter.gpsMapData.waypoints.size(), 1u);
    // The list is replaced, not merged: the old waypoint's y of 1 is gone and the missing y reads
    // as 0.
    EXPECT_EQ(exporter.gpsMapData.waypoints[0].position, Vec2(7, 0));

    const GPSMapData before = exporter.gpsMapData;
    // A wrong type deep inside, a wrong type at the root, and a text that breaks off.
    for (const char* damaged : {"{\"waypoints\": [{\"index\": \"one\"}]}", "[]", "{"}) {
        AllowError("malformed");
        std::ofstream(file) << damaged;
        exporter.Load();
        EXPECT_EQ(exporter.gpsMapData, before) << damaged;
    }
}

} // namespace
} // namespace Mirrowen::Features
