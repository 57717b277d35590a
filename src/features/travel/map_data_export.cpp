/*
 * Keeps the map in gpsMapData and moves it between scene, text and JSON. ReadWaypoints fills it
 * from the scene and ExportWaypoints writes it as compact text, while Save and Load go through
 * GPSMapData's ToJson and Overwrite. File errors are caught and logged, so a failed write or read
 * does not reach the caller as an exception.
 */
#include "features/travel/map_data_export.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MapDataExporter, MWBehaviour, houseParent, waypointParent, sharedJsonPath, sharedTexturesPath);

namespace {

using Json = nlohmann::ordered_json;

Json VectorJson(Vec2 v) {
    return Json{{"x", v.x}, {"y", v.y}};
}

// Members that the text holds replace the value; anything of the wrong kind throws, and the caller keeps the old.
void Take(const nlohmann::json& doc, const char* name, Vec2& v) {
    if (const auto it = doc.find(name); it != doc.end()) {
        // x and y are taken separately: {"x": 3} read over (1, 2) gives (3, 2). Working on a copy
        // keeps v whole when x reads well and y then throws.
        Vec2 read = v;
        if (it->contains("x"))
            read.x = it->at("x").get<float>();
        if (it->contains("y"))
            read.y = it->at("y").get<float>();
        v = read;
    }
}
template <class T>
void Take(const nlohmann::json& doc, const char* name, T& value) {
    if (const auto it = doc.find(name); it != doc.end())
        value = it->get<T>();
}

} // namespace

std::string MapDataExporter::ReturnPosition(float x, float y) {
    // fmt's plain form is the shortest that reads back, with a full stop whatever the locale.
    return fmt::format("{},{}", x, y);
}

// Joins the neighbours' indices with commas: neighbours 1 and 4 give "1,4", none gives an empty
// text.
std::string MapDataExporter::ReturnWaypoints(const GPSWaypointData& waypoint) {
    std::string text;
    for (const WaypointNeighbor& n : waypoint.neighbors)
        text += (text.empty() ? "" : ",") + std::to_string(n.index);
    return text;
}

// Waypoints are parted by "|", and each position from its neighbours by "/". A point at (1.5, 2.5)
// with neighbour 1, followed by one at (3.5, -1.25) without neighbours, gives
// "1.5,2.5/1|3.5,-1.25/". A waypoint's own index is not written, only its place in the list tells
// it.
std::string MapDataExporter::WaypointsText(const std::vector<GPSWaypointData>& waypoints) {
    std::string text;
    for (const GPSWaypointData& w : waypoints) {
        if (!text.empty())
            text += '|';
        text += ReturnPosition(w.position.x, w.position.y) + "/" + ReturnWaypoints(w);
    }
    return text;
}

std::filesystem::path MapDataExporter::WaypointsFile() {
    return Engine::Folders::Persistent() / "waypoints.txt";
}

std::filesystem::path MapDataExporter::JsonFolder() {
    return Engine::Folders::Persistent() / "GPSJson";
}

void MapDataExporter::ReadWaypoints() {
    // Cleared before the parent is checked, so without a parent the list ends up empty instead of
    // keeping old points.
    gpsMapData.waypoints.clear();
    if (!waypointParent)
        return;
    for (Engine::Transform* child : waypointParent->GetTransform().Children()) {
        const Vec3 at = child->LocalPosition();
        // The scene gives positions only: each index is 0 and each neighbour list empty until
        // something else fills them.
        gpsMapData.waypoints.push_back({{at.x, at.y}, 0, {}});
    }
}

void MapDataExporter::ExportWaypoints() {
    const std::string text = WaypointsText(gpsMapData.waypoints);
    try {
        std::filesystem::create_directories(WaypointsFile().parent_path());
        Engine::WriteFileAtomically(WaypointsFile(), std::as_bytes(std::span(text)));
    } catch (const std::exception& e) {
        Engine::LogError("the waypoints cannot be written to {}: {}", WaypointsFile().string(), e.what());
    }
}

std::string GPSMapData::ToJson() const {
    // The ordered form of the JSON type keeps members in the order they are added here, so the
    // same data gives the same text.
    Json doc;
    // Set up as an array first, so a map without buildings is still written with "buildings": [].
    doc["buildings"] = Json::array();
    for (const GPSBuildingData& b : buildings)
        doc["buildings"].push_back({{"name", b.name},
                                    {"gameID", b.gameID},
                                    {"texture", b.texture},
                                    {"position", VectorJson(b.position)},
                                    {"waypoint", b.waypoint}});
    doc["waypoints"] = Json::array();
    for (const GPSWaypointData& w : waypoints) {
        Json neighbours = Json::array();
        for (const WaypointNeighbor& n : w.neighbors)
            neighbours.push_back({{"index", n.index}});
        doc["waypoints"].push_back(
            {{"position", VectorJson(w.position)}, {"index", w.index}, {"neighbors", neighbours}});
    }
    doc["backgroundTexture"] = backgroundTexture;
    return doc.dump(4);
}

// Both lists are replaced whole, not merged: a text with one building leaves one building, however
// many there were. A list or member the text lacks stays as it was, but inside a new building or
// waypoint a missing member gets the struct's default.
bool GPSMapData::Overwrite(const std::string& json) {
    // With exceptions switched off a broken text gives a discarded value, which is no object and
    // so fails the next check.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object())
        return false;
    // All reading goes into a copy, which takes the place of the data only at the end, so an
    // exception halfway leaves the old map untouched.
    GPSMapData read = *this;
    try {
        if (const auto it = doc.find("buildings"); it != doc.end()) {
            read.buildings.clear();
            for (const auto& b : *it) {
                GPSBuildingData building;
                Take(b, "name", building.name);
                Take(b, "gameID", building.gameID);
                Take(b, "texture", building.texture);
                Take(b, "position", building.position);
                Take(b, "waypoint", building.waypoint);
                read.buildings.push_back(std::move(building));
            }
        }
        if (const auto it = doc.find("waypoints"); it != doc.end()) {
            read.waypoints.clear();
            for (const auto& w : *it) {
                GPSWaypointData waypoint;
                Take(w, "position", waypoint.position);
                Take(w, "index", waypoint.index);
                if (const auto n = w.find("neighbors"); n != w.end())
                    for (const auto& neighbour : *n)
                        waypoint.neighbors.push_back({neighbour.value("index", 0)});
                read.waypoints.push_back(std::move(waypoint));
            }
        }
        Take(doc, "backgroundTexture", read.backgroundTexture);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    *this = std::move(read);
    return true;
}

void MapDataExporter::Save() {
    const std::filesystem::path folder = JsonFolder();
    // The folder is noted even when the write then fails; Load likewise notes it before looking
    // for the file.
    sharedJsonPath = folder.string();
    const std::string text = gpsMapData.ToJson();
    try {
        std::filesystem::create_directories(folder);
        Engine::WriteFileAtomically(folder / "mapData.json", std::as_bytes(std::span(text)));
    } catch (const std::exception& e) {
        Engine::LogError("the map data cannot be written to {}: {}", folder.string(), e.what());
    }
}

void MapDataExporter::Load() {
    const std::filesystem::path folder = JsonFolder();
    sharedJsonPath = folder.string();
    const std::filesystem::path file = folder / "mapData.json";
    std::error_code ec;
    // The overload with an error code does not throw, so a missing or unreachable file just means
    // there is nothing to load.
    if (!std::filesystem::is_regular_file(file, ec))
        return;
    try {
        const std::vector<std::byte> bytes = Engine::ReadWholeFile(file);
        // jsonString keeps the raw text even when Overwrite then refuses it.
        jsonString.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    } catch (const std::exception& e) {
        Engine::LogError("the map data cannot be read from {}: {}", file.string(), e.what());
        return;
    }
    if (!gpsMapData.Overwrite(jsonString))
        Engine::LogError("the map data in {} is malformed: the map data stays as it was", file.string());
}

} // namespace Mirrowen::Features
