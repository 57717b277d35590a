/*
 * Flies each craft from its entry to a landing, a crash or the edge of the play area, one step a
 * frame. Spawn puts it outside an edge and starts PreFlight in the flight slot; when the entry
 * mark has blinked, the same slot goes over to Fly, which repeats FlyStep until that returns
 * false. The pointer handlers share points and mouseHold with the step: a drag writes the path,
 * the step uses it up. Spawn must find the play area's collider first, as flight and drawing both
 * need it. Craft and zones list themselves in static vectors, which the crash and landing tests
 * walk.
 */
#include "locations/airport/control_room/air_traffic_plane.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "locations/airport/control_room/air_traffic_game.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float DegreesPerRadian = 57.29578f;

// Also drops objects whose destruction is still pending, so a craft destroyed earlier in the same
// frame no longer counts as traffic.
template <class T>
void DropGone(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r || r->Owner().IsDestroyPending(); });
}

float Heading(const Engine::Transform& t) {
    return t.EulerAngles().z;
}

void SetHeading(Engine::Transform& t, float degrees) {
    const Vec3 e = t.EulerAngles();
    t.SetEulerAngles({e.x, e.y, degrees});
}

void SetAlpha(const Ref<Engine::SceneObject>& object, float alpha) {
    if (!object)
        return;
    if (Ref<Engine::SpriteRenderer> sprite = object->GetInChildren<Engine::SpriteRenderer>(true))
        sprite->SetAlpha(alpha);
}

} // namespace

// --- Landing zones.

void MWCAirportLandZone::WhenCreated() {
    LandingZones.push_back(Ref<MWCAirportLandZone>(this));
}

void MWCAirportLandZone::WhenDestroyed() {
    std::erase_if(LandingZones, [this](const Ref<MWCAirportLandZone>& z) { return !z || z.Get() == this; });
}

Ref<Engine::Collider2D> MWCAirportLandZone::MyCollider() {
    if (!myCollider)
        myCollider = Get<Engine::Collider2D>();
    return myCollider;
}

// For a runway the absolute dot product of the craft's right axis and the zone's own must exceed
// 0.7, which allows about 45 degrees off line and an approach from either end: at 30 degrees it is
// 0.87 and passes, at 60 degrees it is 0.5 and fails.
bool MWCAirportLandZone::CandLand(Vec3 direction) const {
    if (zoneType == ZoneType::Helipad)
        return true;
    return std::abs(Dot(direction, GetTransform().Right())) > 0.7f;
}

// --- A craft.

std::vector<Ref<MWCAirportControlRoomMinigamePlane>> MWCAirportControlRoomMinigamePlane::Live() {
    DropGone(planes);
    // The caller gets a copy, so a loop over it stays valid when craft join or leave the static
    // list meanwhile.
    return planes;
}

void MWCAirportControlRoomMinigamePlane::WhenStarted() {
    line = GetInChildren<Engine::LineRenderer>(true);
    planes.push_back(Ref<MWCAirportControlRoomMinigamePlane>(this));
}

void MWCAirportControlRoomMinigamePlane::WhenDestroyed() {
    std::erase_if(planes, [this](const Ref<MWCAirportControlRoomMinigamePlane>& p) { return !p || p.Get() == this; });
}

// False until Spawn has found the collider, so a stroke drawn before that leaves no points.
bool MWCAirportControlRoomMinigamePlane::InsidePlayArea(Vec2 point) const {
    return gameCollider && gameCollider->OverlapPoint(point);
}

void MWCAirportControlRoomMinigamePlane::Spawn() {
    if (game)
        gameCollider = game->coll;
    if (!gameCollider)
        return;
    const Engine::Bounds box = gameCollider->GetBounds();
    const Vec3 c = box.center, e = box.extents;
    Engine::Random& random = game ? game->Draws() : Engine::GameRandom();
    // Two draws pick one of the four edges: 0.3 and 0.8, for example, give the right one. A
    // heading of 0 points the nose up and positive angles turn it to the left, so each range below
    // spans 45 degrees either side of straight in.
    const float a = random.Value(), b = random.Value();
    float heading = 0;
    Vec3 at;
    if (a < 0.5f && b < 0.5f) { // the left edge, nose to the right
        heading = random.Range(-135.f, -45.f);
        at = {c.x - e.x - 2 * radius, random.Range(c.y - e.y + 1, c.y + e.y - 1), 0};
    } else if (a < 0.5f) { // the right edge, nose to the left
        heading = random.Range(45.f, 135.f);
        at = {c.x + e.x + 2 * radius, random.Range(c.y - e.y + 1, c.y + e.y - 2), 0};
    } else if (b < 0.5f) { // the top, nose down
        heading = random.Range(135.f, 225.f);
        at = {random.Range(c.x - e.x + 1, c.x + e.x - 2), c.y + e.y + 2 * radius, 0};
    } else { // the bottom, nose up
        heading = random.Range(-45.f, 45.f);
        at = {random.Range(c.x - e.x + 1, c.x + e.x - 1), c.y - e.y - 2 * radius, 0};
    }
    SetHeading(GetTransform(), heading);
    GetTransform().SetPosition(at);
    flight.Restart(this, PreFlight());
}

Routine MWCAirportControlRoomMinigamePlane::PreFlight() {
    if (spawnWarning && gameCollider) {
        if (Ref<Engine::Collider2D> own = Get<Engine::Collider2D>()) {
            const Engine::ColliderDistance2D gap = gameCollider->Distance(*own);
            // The mark stands just inside the play area, where the craft will come in.
            const Vec2 normal{-gap.normal.x, -gap.normal.y}; // from the craft into the play area
            // Up belongs to heading 0 while atan2 counts from the x axis, hence the 90 degrees
            // taken off: a normal of (1, 0) gives -90, and Up then points right, into the area.
            const float angle = std::atan2(normal.y, normal.x) * DegreesPerRadian - 90;
            Engine::Transform& mark = spawnWarning->GetTransform();
            mark.SetEulerAngles({0, 0, angle});
            const Vec3 up = mark.Up();
            mark.SetPosition(Vec3{gap.pointA.x, gap.pointA.y, 0} + up * 0.25f);
            // The rotation served only to get the inward direction for the offset; the mark itself
            // is shown upright.
            mark.SetEulerAngles({0, 0, 0});
        }
        // Made transparent before it is switched on, so it does not flash up at an earlier alpha.
        SetAlpha(spawnWarning, 0);
        spawnWarning->SetActive(true);
    }
    // Three blinks of about 1.1 seconds hold the craft back for some 3.3 seconds. Without a mark
    // the wait stays the same.
    for (int i = 0; i < 3; ++i) {
        if (game)
            game->PlaySpawnSound();
        co_await Over(0.5f, [this](float t) { SetAlpha(spawnWarning, t); });
        co_await Seconds(0.1f);
        co_await Over(0.5f, [this](float t) { SetAlpha(spawnWarning, 1 - t); });
    }
    if (spawnWarning)
        spawnWarning->SetActive(false);
    flight.Restart(this, Fly());
}

Routine MWCAirportControlRoomMinigamePlane::Fly() {
    Ref<Engine::Collider2D> own = Get<Engine::Collider2D>();
    if (!own || !gameCollider)
        co_return;
    while (FlyStep(*own))
        co_await NextFrame();
}

// Moves the craft first, then tests for leaving, traffic and landing, and steers last. It returns
// false only when landed is set or the craft has just been handed to Destroy, so it must not be
// stepped again after that.
bool MWCAirportControlRoomMinigamePlane::FlyStep(Engine::Collider2D& own) {
    if (landed)
        return false;
    Engine::Transform& t = GetTransform();
    const float dt = Engine::DeltaTime();
    t.SetPosition(t.Position() + t.Up() * (speed * dt));

    // Off the play area and not held: gone, neither scored nor lost.
    if (gameCollider->Distance(own).distance > radius && !mouseHold) {
        Engine::Destroy(Owner());
        return false;
    }

    // Traffic.
    if (crashWarning)
        crashWarning->SetActive(false);
    const Vec2 here = WorldPosition();
    for (const Ref<MWCAirportControlRoomMinigamePlane>& other : Live()) {
        if (other.Get() == this)
            continue;
        const float d = Distance(here, other->WorldPosition());
        // Distances run from centre to centre: with a radius of 0.45 the warning comes on below
        // 0.9 units and the game ends below 0.45. The second test also wants this craft inside the
        // play area, so while it is still outside, its own step only warns.
        if (d < 2 * radius) {
            if (crashWarning)
                crashWarning->SetActive(true);
            if (game)
                game->PlayWarningSound();
        }
        if (d < radius && InsidePlayArea(here)) {
            Ref<MCWAirportControlRoomMiniGame> ended = game;
            if (ended)
                ended->StopGame();
            // The list holds this craft too, so its own flight has to end here as well.
            for (const Ref<MWCAirportControlRoomMinigamePlane>& p : Live())
                Engine::Destroy(p->Owner());
            return false;
        }
    }

    // Fewer than three points are no path: the craft keeps its heading and flies straight on. A
    // used-up path also ends here, on the frame after its last segment was reached.
    if (points.size() < 3) {
        if (line)
            line->SetPositions({});
        return true;
    }

    // The nearest point of the path, a little ahead of the nose.
    const Vec3 nose = t.Position() + t.Up() * 0.15f;
    // Stroke points lie at z 0, so the craft's depth is dropped before the projection, which works
    // in three dimensions.
    const Vec3 lead{nose.x, nose.y, 0};
    std::size_t kept = 0;
    Vec3 nearest = NearestPointOnFiniteLine(points[0], points[1], lead);
    float best = Distance(Vec2{lead.x, lead.y}, Vec2{nearest.x, nearest.y});
    // On a tie the earlier segment wins, so path is skipped only when a later segment is strictly
    // nearer.
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        const Vec3 p = NearestPointOnFiniteLine(points[k], points[k + 1], lead);
        const float d = Distance(Vec2{lead.x, lead.y}, Vec2{p.x, p.y});
        if (d < best) {
            best = d;
            kept = k;
            nearest = p;
        }
    }

    if (kept > 0) {
        // Points before the nearest segment go for good, so the craft does not turn back for them.
        // The segment keeps both its ends: of 10 points with kept at 8, points 8 and 9 stay.
        points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(kept));
        if (points.size() <= 2) {
            // The path is used up: a landing, if it ends over a fitting zone.
            const Vec3 right = t.Right();
            // A copy, so that zones joining or leaving the static list cannot upset the loop.
            auto zones = MWCAirportLandZone::LandingZones;
            for (const Ref<MWCAirportLandZone>& zone : zones) {
                if (!zone || zone->zoneType != compatibleLandingZone)
                    continue;
                Ref<Engine::Collider2D> area = zone->MyCollider();
                if (!area || !area->Distance(own).isOverlapped || !zone->CandLand(right))
                    continue;
                if (game) {
                    if (compatibleLandingZone == MWCAirportLandZone::ZoneType::LandingPad)
                        game->PlayPlaneLandedSound();
                    else
                        game->PlayHeliLandedSound();
                }
                if (!mouseHold) {
                    Engine::Destroy(Owner());
                    if (game)
                        game->LandedPlane();
                    return false;
                }
            }
        }
    }

    // Steer toward the path.
    const Vec3 v = nearest - lead;
    const float length = Distance(Vec2{v.x, v.y}, Vec2{0, 0});
    const Vec2 direction = length > 0.00001f ? Vec2{v.x / length, v.y / length} : Vec2{0, 0};
    // Right on the path the direction is zero and the target comes out as -90, but the fraction
    // below is then close to zero too, so the heading hardly changes.
    const float target = std::atan2(direction.y, direction.x) * DegreesPerRadian - 90;
    // The turn is stronger the farther the path is, up to one unit: at 0.5 units and 60 frames a
    // second the fraction is 0.5 * 6 / 60, a twentieth of the remaining angle each frame.
    const float fraction = std::min(length, 1.f) * 6 * dt;
    SetHeading(t, Engine::LerpAngle(Heading(t), target, fraction));
    UpdateRenderer(points);
    return true;
}

// Each inner point gives way to two, three quarters along the segment before it and one quarter
// along the one after: (0,0), (4,0), (4,4) becomes (0,0), (3,0), (4,1), (4,4). Lists of two points
// or fewer come back unchanged, which also keeps the size sum in reserve from wrapping below zero.
std::vector<Vec3> MWCAirportControlRoomMinigamePlane::Chaikin(const std::vector<Vec3>& pts, int count) {
    std::vector<Vec3> current = pts;
    for (int pass = 0; pass < count && current.size() > 2; ++pass) {
        std::vector<Vec3> next;
        next.reserve(current.size() * 2 - 2);
        next.push_back(current.front());
        for (std::size_t i = 1; i + 1 < current.size(); ++i) {
            next.push_back(current[i - 1] + (current[i] - current[i - 1]) * 0.75f);
            next.push_back(current[i] + (current[i + 1] - current[i]) * 0.25f);
        }
        next.push_back(current.back());
        current = std::move(next);
    }
    return current;
}

// Projects the point on the segment and clamps to its ends: from (0,0) to (4,0), the point (6,3)
// projects to 6 and is cut to 4, giving (4,0). If both ends coincide, the direction is zero and
// the start is returned.
Vec3 MWCAirportControlRoomMinigamePlane::NearestPointOnFiniteLine(Vec3 start, Vec3 end, Vec3 pnt) {
    Vec3 direction = end - start;
    const float length = direction.Magnitude();
    direction = length > 0.00001f ? direction * (1 / length) : Vec3{};
    const float t = std::clamp(Dot(pnt - start, direction), 0.f, length);
    return start + direction * t;
}

void MWCAirportControlRoomMinigamePlane::UpdateRenderer(const std::vector<Vec3>& path) {
    if (!line)
        return;
    if (path.size() < 2) {
        line->SetPositions({});
        return;
    }
    std::vector<Vec3> shown;
    shown.reserve(path.size() + 1);
    // The line begins at the craft, so it stays joined to it while the path behind is dropped.
    shown.push_back(GetTransform().Position());
    shown.insert(shown.end(), path.begin(), path.end());
    line->SetPositions(std::move(shown));
}

// --- Drawing with the finger.

void MWCAirportControlRoomMinigamePlane::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Only the raw stroke is cleared. The craft goes on along its old path until the new stroke
    // has three points to replace it.
    TempPoints.clear();
    if (line)
        line->SetPositions({});
}

void MWCAirportControlRoomMinigamePlane::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    // While this is set, FlyStep does not remove the craft for leaving the area or for landing.
    mouseHold = true;
}

void MWCAirportControlRoomMinigamePlane::OnPointerDrag(Ref<MWBehaviour>, Vec2 position) {
    // The cap bounds the smoothing, which starts again from the raw points at each drag: 50 points
    // grow to 98, 194 and then 386.
    if (TempPoints.size() >= MaxStrokePoints || !InsidePlayArea(position))
        return;
    TempPoints.push_back({position.x, position.y, 0});
    if (TempPoints.size() > 2) {
        points = Chaikin(TempPoints, 3);
        UpdateRenderer(points);
    }
}

void MWCAirportControlRoomMinigamePlane::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    mouseHold = false;
    TempPoints.clear();
}

// --- A rotor.

void MWCAiportMinigameHeliPropel::EachFrame() {
    Engine::Transform& t = GetTransform();
    const Vec3 e = t.LocalEulerAngles();
    // Scaled by the frame time, so a full turn takes three seconds at any frame rate.
    t.SetLocalEulerAngles({e.x, e.y, e.z + Engine::DeltaTime() * 120});
}

MW_ENUM(MWCAirportLandZone::ZoneType, Helipad, LandingPad);
MW_REGISTER(MWCAirportLandZone, MWBehaviour) {
    MW_FIELDS(MWCAirportLandZone, zoneType);
}
MW_COMPONENT(MWCAirportControlRoomMinigamePlane, MWInteractive, game, spawnWarning, crashWarning, speed, radius,
             compatibleLandingZone, landed);
MW_COMPONENT(MWCAiportMinigameHeliPropel, MWBehaviour);

} // namespace Mirrowen::Locations
