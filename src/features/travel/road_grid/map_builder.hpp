// The road-grid map's builder: when it is made it lays out a grid of islands (blocks of houses, each a sidewalk slab
// with a collider) and their house pictures, the path-finding grid, and one merged mesh of roads, corners,
// crosswalks and island tops from a 2 × 2 road atlas. Its fields are the map's shared measures, read by the car and
// the navigator, and it holds the road-line network.
//
// A piece the builder makes on its own (not as its child) stands beside it, under the builder's parent: the map may
// stand anywhere in the world, and everything is placed in the frame of that parent as the map's own world.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "features/behaviour.hpp"
#include "features/travel/road_grid/map_pathfinding.hpp"
#include "features/travel/road_grid/road_lines.hpp"
#include "features/travel/road_grid/waypoint_schedule.hpp"

namespace Mirrowen::Features {

class GenerateMap : public Engine::Behaviour {
public:
    int columns = 3;
    Ref<Engine::Material> houseMat;
    std::vector<Ref<Engine::Sprite>> houseSprites;
    float intersectionRadius = 3;
    float islandHeight = 100;
    Ref<Engine::Material> islandMat;
    float islandWidth = 100;
    bool renderHouses = false;
    Ref<Engine::Material> roadLineMat;
    Ref<Engine::Material> roadMaterial;
    float roadWidth = 10;
    int rows = 3;
    Ref<Engine::Material> sideWalkMat;
    float sidewalkWidth = 2;
    float houseHeight = 1.5f;
    float mapHeight = 0;
    float mapWidth = 0;
    std::vector<Vec3> intersectionPoints;
    PathLines horizontalLines;
    PathLines processedLines;
    PathLines verticalLines;
    std::vector<std::vector<Vec3>> Points; // [h][v]
    std::unique_ptr<vWayPointSystem> waypoints;
    Ref<Engine::Texture> roadTexLine, roadTexCorner, roadTexIntersect, roadTexCross;
    Required<vMapPathfinding> pathfinding{this};
    Ref<Engine::Material> mat;
    Ref<Engine::Texture> tex;

    // The pieces of the map.
    Ref<Engine::Mesh> GenerateMesh(float width, float length, float level, bool standing) const;
    Ref<Engine::SceneObject> GenerateObject(const std::string& gname, Ref<Engine::Mesh> mesh,
                                            Ref<Engine::Material> material);
    float GetSprites(std::vector<Ref<Engine::Sprite>>& sprites);
    void GeneratePathfinderGrid();
    void GenerateRoadMesh(float roadSize, Vec2 islandSize, int islandsX, int islandsY);
    Ref<Engine::SceneObject> GenerateRoadSegment(const std::string& name, int segments, float width, float height,
                                                 Vec2 u, Vec2 v);
    static Ref<Engine::Mesh> GenerateQuad(float w, float h, Vec2 u, Vec2 v);
    void CombineMeshes(Engine::SceneObject& go);
    void GenerateIntersections(int intersectionRows, int intersectionCols);
    void ProcessLines();

    // Merging by material: one submesh per material, told apart by name (Combine) or by identity (Combine2).
    void Combine(Engine::SceneObject& obj);
    void Combine2();
    static int Contains(const std::vector<Ref<Engine::Material>>& searchList, std::string_view searchName);

    // The frame the map is laid out in: the builder's parent, or the world.
    Engine::Transform* Frame() const { return GetTransform().Parent(); }
    // A point of the map's frame in the world, and back.
    Vec3 ToWorld(Vec3 p) const;
    Vec3 FromWorld(Vec3 p) const;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(GenerateMap);
    Engine::SceneObject& TopLevel(const std::string& name);
    // The placement of a transform in the map's frame.
    Engine::Mat4 InFrame(const Engine::Transform& t) const;
    void PutUnder(Engine::SceneObject& child, Engine::SceneObject& parent, Vec3 local, bool turned);
    struct Part {
        Ref<Engine::Mesh> mesh;
        int subMesh = 0;
        Engine::Mat4 matrix;
    };
    void MergeInto(Engine::SceneObject& obj, const std::vector<Ref<Engine::Material>>& materials,
                   std::vector<std::vector<Part>>& parts);
    bool Fits(Engine::MeshFilter& filter, Ref<Engine::MeshRenderer>& renderer) const;
};

} // namespace Mirrowen::Features
