// A grid of waypoints and the queue of those a vehicle is to pass, filled by a finger dragged across neighbouring
// waypoints, with the next waypoint chosen by the direction of the finger when the queue is empty.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class vWayPoint {
public:
    vWayPoint(Vec3 point_, int x_, int y_) : point(point_), x(x_), y(y_) {}
    Vec3 point;
    int x, y;
};

class vWayPointSystem {
public:
    vWayPointSystem(int sizeX, int sizeY, float size, Vec3 offset);

    int sizeX, sizeY;
    float size;  // how near a finger must come to pick a waypoint
    Vec3 offset; // added to every waypoint's point
    // Waypoints to pass, in order; a passed one is emptied in place. Waypoints of this system.
    std::vector<vWayPoint*> schedule;
    int next = -1; // the entry being approached
    Vec3 mp, cp;   // the last finger and vehicle positions
    vWayPoint* closest1 = nullptr;
    vWayPoint* closest2 = nullptr;

    void AddWaypoint(int x, int y, Vec3 point);
    vWayPoint* Waypoint(int x, int y) const;
    void Begin();
    void End();
    void Next();
    vWayPoint* GetClosestPoint(Vec3 point, const vWayPoint* exclude) const;
    void Update(Vec3 mousepos, Vec3 carpos);
    Vec3 GetNextDestination(Vec3 mouse, Vec3 currentPos, const std::string& dir);
    vWayPoint* GetFromDirection(Vec3 mouse, Vec3 pos) const;
    void GetBetween(Vec3 point);

private:
    std::vector<std::unique_ptr<vWayPoint>> waypoints_; // [x, y] at x × sizeY + y; empty slots are null
};

} // namespace Mirrowen::Features
