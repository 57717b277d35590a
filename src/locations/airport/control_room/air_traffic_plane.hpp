// The craft of the control room's air-traffic game and the places they land on. A craft blinks its entry mark at an
// edge of the play area, flies in straight ahead and follows the path a finger draws from it: the finger's points are
// smoothed by corner cutting, the craft steers for the path a little ahead of its nose and uses the path up behind
// it. Brought down at the end of a path on a fitting zone (a runway also wants the right heading), it lands and the
// game scores; two craft that touch inside the play area end the game; a craft that flies off the area is gone.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
}

namespace Mirrowen::Locations {

class MCWAirportControlRoomMiniGame;

// A place to land: a helipad takes a helicopter from any heading, a runway an aeroplane along its length.
class MWCAirportLandZone : public MWBehaviour {
public:
    enum class ZoneType { Helipad = 0, LandingPad = 1 };

    // Every live zone, in the order they were made.
    static inline std::vector<Ref<MWCAirportLandZone>> LandingZones;

    ZoneType zoneType = ZoneType::LandingPad;

    Ref<Engine::Collider2D> MyCollider();
    // Whether a craft whose right axis is this direction may land here.
    bool CandLand(Vec3 direction) const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCAirportLandZone);
    Ref<Engine::Collider2D> myCollider;
};

class MWCAirportControlRoomMinigamePlane : public MWInteractive {
public:
    // Every live craft, in the order they started.
    static inline std::vector<Ref<MWCAirportControlRoomMinigamePlane>> planes;
    static constexpr std::size_t MaxStrokePoints = 50;

    Ref<MCWAirportControlRoomMiniGame> game;
    Ref<Engine::SceneObject> spawnWarning; // the entry mark at the edge of the play area
    Ref<Engine::SceneObject> crashWarning; // shown while another craft is too close
    float speed = 0.1f;                    // world units a second
    float radius = 0.45f;                  // for the entry, the collision and the leaving tests
    MWCAirportLandZone::ZoneType compatibleLandingZone = MWCAirportLandZone::ZoneType::LandingPad;
    bool landed = false; // set, the flight ends at once

    // The path being followed, smoothed; and the raw points of the stroke being drawn.
    std::vector<Vec3> points;
    std::vector<Vec3> TempPoints;
    bool mouseHold = false;

    // Places the craft at a random edge of the play area and starts its entry.
    void Spawn();
    // Corner cutting, `count` passes: n points become 2n - 2 each pass, the ends kept.
    static std::vector<Vec3> Chaikin(const std::vector<Vec3>& pts, int count);
    static Vec3 NearestPointOnFiniteLine(Vec3 start, Vec3 end, Vec3 pnt);
    void UpdateRenderer(const std::vector<Vec3>& path);
    // The live craft, the gone ones dropped.
    static std::vector<Ref<MWCAirportControlRoomMinigamePlane>> Live();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCAirportControlRoomMinigamePlane);
    Routine PreFlight();
    Routine Fly();
    // One frame of flight; false ends the flight.
    bool FlyStep(Engine::Collider2D& own);
    bool InsidePlayArea(Vec2 point) const;

    Ref<Engine::PolygonCollider2D> gameCollider;
    Ref<Engine::LineRenderer> line;
    RoutineSlot flight;
};

// Turns a helicopter's rotor.
class MWCAiportMinigameHeliPropel : public MWBehaviour {
protected:
    void EachFrame() override;
};

} // namespace Mirrowen::Locations
