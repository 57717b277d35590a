// Describing a travel map as data: the waypoints of a map read from the scene and written as a compact text file
// ("waypoints.txt": "x,y/n,n|x,y/|...") or as "GPSJson/mapData.json", and the JSON read back. Numbers are written
// with a full stop as the decimal sign whatever the locale, so the commas stay separators. Scenes and tools drive it;
// the game itself never calls it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class SceneObject;
}

namespace Mirrowen::Features {

struct WaypointNeighbor {
    int index = 0;
    bool operator==(const WaypointNeighbor&) const = default;
};

struct GPSWaypointData {
    Vec2 position;
    int index = 0;
    std::vector<WaypointNeighbor> neighbors;
    bool operator==(const GPSWaypointData&) const = default;
};

struct GPSBuildingData {
    std::string name;
    int gameID = 0;
    std::string texture; // the picture's asset path
    Vec2 position;
    int waypoint = 0; // the index of its waypoint
    bool operator==(const GPSBuildingData&) const = default;
};

struct GPSMapData {
    std::vector<GPSBuildingData> buildings;
    std::vector<GPSWaypointData> waypoints;
    std::string backgroundTexture;
    bool operator==(const GPSMapData&) const = default;

    std::string ToJson() const;
    // Overwrites the members the text holds; false (and nothing changed) when it is not such an object.
    bool Overwrite(const std::string& json);
};

class MapDataExporter : public MWBehaviour {
public:
    Ref<Engine::SceneObject> houseParent, waypointParent;
    std::string sharedJsonPath, sharedTexturesPath;
    std::string jsonString;
    GPSMapData gpsMapData;

    // A waypoint per direct child of the waypoints' parent, at its local x and y, in child order.
    void ReadWaypoints();
    // "waypoints.txt" in the persistent folder.
    void ExportWaypoints();
    // "GPSJson/mapData.json" in the persistent folder; Load reads it back when it is there.
    void Save();
    void Load();

    static std::string ReturnPosition(float x, float y);
    static std::string ReturnWaypoints(const GPSWaypointData& waypoint);
    static std::string WaypointsText(const std::vector<GPSWaypointData>& waypoints);

    static std::filesystem::path WaypointsFile();
    static std::filesystem::path JsonFolder();

private:
    MW_REFLECTED(MapDataExporter);
};

} // namespace Mirrowen::Features
