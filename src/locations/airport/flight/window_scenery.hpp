// What passes the aeroplane's windows. The scenery rolls the ground and sky backdrop and the terminal building past
// as the aeroplane rolls, climbs, descends and rolls out; each manoeuvre first puts both at its own starting place,
// so a landing begun in the middle of a take-off starts from the landing's picture. The drifting objects (clouds,
// a balloon) set off one after another while the aeroplane flies and go back to their places when it lands.
// Places, moves and turns are in the moving objects' parents' own space, so a room can stand anywhere.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportMovingBG : public MWBehaviour {
public:
    Ref<Engine::SceneObject> backgrounds; // the backdrop that moves
    Ref<Engine::SceneObject> building;    // the terminal seen outside
    float toStartMove = 0;                // x the backdrop rolls to as a take-off begins
    float landFinishMove = 0;             // x it rolls to as a landing ends
    float toBuildingMove = 0;             // x the building goes to after a take-off
    float landBuildingMove = 0;           // x the building goes to during a landing
    float toRotateTo = 0;                 // the backdrop's turn as it climbs
    float landRotateTo = 0;               // and as it descends
    Vec3 toFlyMove{};                     // where the backdrop climbs to
    Vec3 landFlyMove{};                   // where it descends to
    Vec3 landBGTeleport{};                // the backdrop's place as a landing begins
    Vec3 landBuildingTeleport{};          // the building's place as a landing begins
    Vec3 toBGTeleport{};                  // the backdrop's place as a take-off begins
    Vec3 toBuildingTeleport{};            // the building's place as a take-off begins
    float toBGRotate = 0;                 // the backdrop's turn as a landing begins
    float landBGRotate = 0;               // its turn as a take-off begins

    void TakeOff();
    void Land();
    void FinishTakeOff();
    void FinishLanding();
};

class MWCAirportSpawnRandom : public MWBehaviour {
public:
    Vec2 randomTimeToSpawn{};                        // the wait before each sets off; none: 3 to 6 whole seconds
    std::vector<Ref<Engine::SceneObject>> spawnList; // in the order they set off
    float moveTime = 0;
    float random = 0;             // the last wait drawn
    std::vector<Vec3> startPoses; // each one's resting place, taken at start

    // One after another the objects set off and drift along the axis ("x" or "y") from pos back to their
    // places, again and again, each pass lasting time seconds.
    Routine StartSpawn(float time, std::string dir, float pos);
    void StartSpawnPublic(float time, std::string dir, float pos);
    // Everything goes back to its place: over time seconds along the axis, or at once with no axis.
    void StopRandomSpawning(float time, std::string dir);

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
