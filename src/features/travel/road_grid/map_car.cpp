/*
 * Drives the car along the node path held in the map's path-finding grid, and picks its pictures
 * and wheel turn from the way it moved. MapNavigator passes it press, hold and release in drag
 * mode; in tap mode the navigator places target, runs the search and raises followPath. Each frame
 * FollowPath takes one step and sends target back through MouseHold, so a dragged car and a
 * driving one share the turning code. Later in the frame FollowWithCamera gives the navigator a
 * wanted camera place. Road lines are kept in the map's frame, so world points are converted
 * before they are compared.
 */
#include "features/travel/road_grid/map_car.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "features/travel/road_grid/map_navigator.hpp"

namespace Mirrowen::Features {

namespace {
// Distance over the ground: height is left out, so a target lifted to 0.22 counts as no farther
// away than one at 0.
float Flat(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
} // namespace

// The height is measured in the map's frame, so it still holds when the map's parent is raised or
// tilted; without a map it is plain world y.
Vec3 MapCar::OnMap(Vec3 world, float height) const {
    if (!map)
        return {world.x, height, world.z};
    Vec3 p = map->FromWorld(world);
    p.y = height;
    return map->ToWorld(p);
}

void MapCar::Show(const Ref<Engine::SpriteRenderer>& r, bool shown) const {
    if (r)
        r->SetEnabled(shown);
}

// Switches the whole object, where Show switches just the renderer. A picture is seen when both
// are on: MouseHold picks the pair by axis with this one and the picture within the pair with
// Show.
void MapCar::ShowObject(const Ref<Engine::SpriteRenderer>& r, bool shown) const {
    if (r)
        r->Owner().SetActive(shown);
}

void MapCar::ParkTarget() {
    if (target)
        target->SetPosition(OnMap({10000, 0, 0}, 0));
}

void MapCar::WhenStarted() {
    if (!rigidbody)
        rigidbody = Owner().Get<Engine::Rigidbody>();
    Vec3 p = GetTransform().Position();
    // p goes in as the car's place and comes back as the nearest road point. Its x and z are taken
    // and the car keeps its own height.
    currentPath = GetClosestPointFromAll(p);
    GetTransform().SetPosition({p.x, GetTransform().Position().y, p.z});
    if (target)
        target->SetPosition(GetTransform().Position());
    lastPos = lastCarPosition = GetTransform().Position();
    if (navigateWithClick)
        navigateWithClick->OnValueChanged.Add<&MapCar::NavigateByClick>(this);
    if (navigateReturnCam)
        navigateReturnCam->OnValueChanged.Add<&MapCar::NavigateReturn>(this);
    if (followTheCar)
        followTheCar->OnValueChanged.Add<&MapCar::FollowTheCar>(this);
    // Run once by hand so that the mode and the visible toggles agree before anyone touches a
    // toggle.
    if (navigateWithClick || navigateReturnCam || followTheCar)
        NavigateByClick();
    if (carStartDistance) {
        // Set before the handler is added, so this change does not reach it; the direct call below
        // fills the field and the label instead.
        carStartDistance->SetValue(targetMinDistance);
        carStartDistance->OnValueChanged.Add<&MapCar::CarStartDistance>(this);
        CarStartDistance();
    }
}

// The point is both input and output: it is replaced by its projection on the nearest road line,
// and that line is returned. With no map or no lines the result is null, so a caller must allow
// for that.
std::shared_ptr<PathLine> MapCar::GetClosestPointFromAll(Vec3& point) const {
    std::shared_ptr<PathLine> best;
    Vec3 nearest;
    float bestDistance = 0;
    if (map) {
        const Vec3 local = map->FromWorld(point);
        for (const auto& line : map->processedLines) {
            const Vec3 r = PathLine::ProjectPointOnLineSegment(line->start.pos, line->end.pos, local);
            const float d = (local - r).Magnitude();
            if (!best || d < bestDistance) {
                best = line;
                bestDistance = d;
                nearest = r;
            }
        }
    }
    // With no road lines the nearest point is the map's middle.
    point = map ? map->ToWorld(nearest) : nearest;
    return best;
}

// Moves the point along the given line, or onto a joined line when it has reached an end. Close to
// an intersection point it returns early and leaves the point as it was.
std::shared_ptr<PathLine> MapCar::GetClosestPointFromEnds(Vec3& point, const std::shared_ptr<PathLine>& path) const {
    if (!map || !path)
        return path;
    const Vec3 local = map->FromWorld(point);
    for (const Vec3& q : map->intersectionPoints)
        if (Flat(q, local) <= map->intersectionRadius / 200)
            return path;
    const Vec3 r = PathLine::ProjectPointOnLineSegment(path->start.pos, path->end.pos, local);
    // The current line stands first and the comparison below is strict, so on a tie the car stays
    // on the line it is on.
    std::vector<PathLine*> candidates{path.get()};
    if ((r - path->start.pos).Magnitude() < 0.1f) {
        for (const Vertice* v : path->startConnections)
            candidates.push_back(v->parentLine);
    } else if ((r - path->end.pos).Magnitude() < 0.1f) {
        for (const Vertice* v : path->endConnections)
            candidates.push_back(v->parentLine);
    } else {
        point = map->ToWorld(r);
        return path;
    }
    PathLine* best = nullptr;
    Vec3 nearest;
    float bestDistance = 0;
    for (PathLine* line : candidates) {
        const Vec3 p = PathLine::ProjectPointOnLineSegment(line->start.pos, line->end.pos, local);
        const float d = (p - local).Magnitude();
        if (!best || d < bestDistance) {
            best = line;
            bestDistance = d;
            nearest = p;
        }
    }
    point = map->ToWorld(nearest);
    // The connections hold raw pointers, so the winner is looked up in the map's list to return a
    // pointer that shares ownership.
    for (const auto& line : map->processedLines)
        if (line.get() == best)
            return line;
    return path;
}

void MapCar::MouseDown(Vec3 /*pos*/, Vec3 gPos) {
    const Vec3 at = GetTransform().Position();
    // Keeps the gap between the car and the pressed ground point; MouseUp adds it back so that a
    // grab off the car's middle does not count as movement.
    offset = at - gPos;
    lastPos = at;
    deltaLerped = {};
    StopAllRoutines();
    if (rigidbody)
        rigidbody->drag = 0;
    follow = true;
    followPath = true;
}

// Called by the navigator while a finger holds the car, and by TurnCar with target's own place
// while the car drives. Pictures and wheels therefore follow the car's real movement, not the
// finger's.
void MapCar::MouseHold(Vec3 pos) {
    const Vec3 at = GetTransform().Position();
    mousePosOnMap = OnMap(pos, 0.1f);
    targetCarDistance = Flat(mousePosOnMap, at);
    if (target)
        target->SetPosition(OnMap(pos, 0.22f));
    // In drag mode a finger nearer than targetMinDistance starts no search, which keeps the car
    // from twitching under it. In tap mode the navigator has already searched.
    if (!navigateByClick && targetCarDistance > targetMinDistance && map)
        map->pathfinding->FindPath();
    // The step is eased to calm the pictures: at 0.02 s a frame, a fifth of the difference is
    // taken in. Between -0.01 and 0.01 the last picture stays.
    deltaLerped += ((lastPos - at) - deltaLerped) * std::clamp(10 * Engine::DeltaTime(), 0.f, 1.f);
    lastPos = at;
    // Along x: the picture facing the way it goes. (deltaLerped runs from the new place to the old one.)
    if (deltaLerped.x > 0.01f) {
        Show(forwardRenderer, false);
        Show(backwardRenderer, true);
    } else if (deltaLerped.x < -0.01f) {
        Show(forwardRenderer, true);
        Show(backwardRenderer, false);
    }
    for (const Ref<Engine::Transform>& wheel : wheels)
        if (wheel)
            wheel->Rotate({0, 0, deltaLerped.x * 120});
    // Along z: toward the camera it shows its front, away from it its back.
    if (deltaLerped.z > 0.01f) {
        Show(frontRenderer, true);
        Show(backRenderer, false);
    } else if (deltaLerped.z < -0.01f) {
        Show(frontRenderer, false);
        Show(backRenderer, true);
    }
    // From here on the raw step since the last call is used, and it is also what the next call
    // eases from. A car at rest gives 0 on both axes, which counts as Horizontal.
    deltaLerped.x = lastCarPosition.x - at.x;
    deltaLerped.z = lastCarPosition.z - at.z;
    const bool alongZ = std::fabs(deltaLerped.z) > std::fabs(deltaLerped.x);
    carDirection = alongZ ? CarDirection::Vertical : CarDirection::Horizontal;
    ShowObject(backRenderer, alongZ);
    ShowObject(frontRenderer, alongZ);
    ShowObject(backwardRenderer, !alongZ);
    ShowObject(forwardRenderer, !alongZ);
    lastCarPosition = at;
}

void MapCar::MouseUp(Vec3 pos) {
    if (rigidbody)
        rigidbody->drag = 10;
    follow = false;
    const Vec3 v = (pos + offset) - GetTransform().Position();
    if (v.Magnitude() > 0 && rigidbody) {
        // The throw runs along the axis the car was facing, so it does not slide sideways off its
        // road. Speed is six times the gap, at most 4: a gap of 0.5 gives 3, a gap of 1 gives 4.
        const Vec3 along = carDirection == CarDirection::Horizontal ? Vec3(v.x, v.y, 0) : Vec3(0, v.y, v.z);
        rigidbody->velocity = UnitOrZero(along) * std::min(v.Magnitude() * 6, 4.f);
    }
    if (!navigateByClick && getCamFocus)
        followPath = false;
}

// Swaps a walkable node that carries a penalty for a walkable one near it without any. If none is
// found the node itself comes back, so the car still has somewhere to go.
vMapNode* MapCar::GetValidNode(vMapNode* node) const {
    if (!node || !node->walkable || node->penalty == 0 || !map)
        return node;
    vMapGrid& grid = *map->pathfinding->grid;
    const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, 2}};
    for (const auto& d : around)
        if (vMapNode* n = grid.GetNode(node->gridX + d[0], node->gridY + d[1]); n && n->walkable && n->penalty == 0)
            return n;
    return node;
}

void MapCar::FollowPath() {
    following = false;
    if (!followPath || !map)
        return;
    vMapGrid& grid = *map->pathfinding->grid;
    // newPath is a one-time signal: it is cleared here, and the walk starts again at index 1, past
    // the path's first node.
    if (grid.newPath) {
        targetIndex = 1;
        grid.newPath = false;
    }
    // Also catches an empty path. Tap mode ends the trip here; in drag mode followPath stays on,
    // so the next path found under the finger is driven at once.
    if (targetIndex >= static_cast<int>(grid.path.size())) {
        if (navigateByClick) {
            if (navigateCamReturn)
                blockFollow = false;
            followPath = false;
        }
        ParkTarget();
        return;
    }
    vMapNode* c = GetValidNode(grid.path[static_cast<std::size_t>(targetIndex)]);
    const Vec3 at = GetTransform().Position();
    const Vec3 goal{c->worldPosition.x, at.y, c->worldPosition.z};
    const Vec3 way = goal - at;
    const float step = carSpeed * Engine::DeltaTime();
    // Must be stored before the move: MouseHold, reached through TurnCar, subtracts the new place
    // from it to get this step.
    lastPos = at;
    // Lands on the goal when it is within one step, so the car cannot overshoot and swing back. At
    // speed 20 and 0.02 s a step is 0.4.
    GetTransform().SetPosition(way.Magnitude() <= step ? goal : at + way.Normalized() * step);
    following = true;
    TurnCar();
    // The size is tested again because TurnCar may have started a new search since the index was
    // checked above.
    if (Flat(GetTransform().Position(), c->worldPosition) < 0.3f && targetIndex < static_cast<int>(grid.path.size()))
        ++targetIndex;
}

void MapCar::TurnCar() {
    if (target)
        MouseHold(target->Position());
}

// Takes the facing from two given places instead of the eased step. z is tested first, so an even
// diagonal, about 0.71 on both axes, shows front or back.
void MapCar::TurnCar(Vec3 oldPos, Vec3 newPos) {
    const Vec3 d = UnitOrZero(oldPos - newPos);
    if (d.z > 0.5f) {
        Show(frontRenderer, true);
        Show(backRenderer, false);
    } else if (d.z < -0.5f) {
        Show(frontRenderer, false);
        Show(backRenderer, true);
    } else if (d.x > 0.5f) {
        Show(forwardRenderer, false);
        Show(backwardRenderer, true);
    } else if (d.x < -0.5f) {
        Show(forwardRenderer, true);
        Show(backwardRenderer, false);
    }
}

void MapCar::NavigateByClick() {
    if (navigateWithClick)
        navigateByClick = navigateWithClick->isOn;
    // The toggle's parent is switched, so whatever stands beside the toggle under that parent goes
    // with it.
    auto showParent = [](const Ref<Engine::Toggle>& t, bool shown) {
        if (t)
            if (Engine::Transform* p = t->GetTransform().Parent())
                p->Owner().SetActive(shown);
    };
    showParent(followTheCar, !navigateByClick);
    showParent(navigateReturnCam, navigateByClick);
    blockFollow = false;
}

void MapCar::NavigateReturn() {
    if (navigateReturnCam)
        navigateCamReturn = navigateReturnCam->isOn;
}

void MapCar::FollowTheCar() {
    if (followTheCar)
        getCamFocus = followTheCar->isOn;
}

void MapCar::CarStartDistance() {
    if (!carStartDistance)
        return;
    targetMinDistance = carStartDistance->value;
    if (carStartText)
        carStartText->text = fmt::format("{:.2f}", targetMinDistance);
}

void MapCar::FollowWithCamera() {
    if (!follow || blockFollow)
        return;
    Ref<MapNavigator> navigator = MapNavigator::instance;
    if (!navigator || !navigator->cam)
        return;
    // The offset eases toward 16 units behind on z while the camera follows, and keeps its value
    // when following stops.
    cameraDelta += (Vec3(0, 0, -16) - cameraDelta) * std::clamp(Engine::DeltaTime(), 0.f, 1.f);
    // In drag mode without getCamFocus the camera looks to the path's target instead of the car.
    // The camera's own height is kept either way.
    Vec3 followed = GetTransform().Position();
    if (!getCamFocus && !navigateByClick && map)
        followed = map->pathfinding->grid->target;
    navigator->SetFarCameraPos(
        {followed.x + cameraDelta.x, navigator->cam->GetTransform().Position().y, followed.z + cameraDelta.z});
}

MW_REGISTER(MapItem, Core::MWBehaviour) {}
MW_ENUM(MapCar::CarDirection, Vertical, Horizontal);
// currentPath is not in this list; WhenStarted works it out from the car's place.
MW_COMPONENT(MapCar, MapItem, backRenderer, backwardRenderer, carDirection, forwardRenderer, frontRenderer, lerpSpeed,
             map, wheels, cameraDelta, deltaLerped, follow, lastPos, offset, rigidbody, target, followPath, getCamFocus,
             navigateByClick, navigateCamReturn, blockFollow, lastCarPosition, targetCarDistance, targetMinDistance,
             mousePosOnMap, targetIndex, carSpeed, following, navigateWithClick, navigateReturnCam, followTheCar,
             carStartDistance, carStartText);

} // namespace Mirrowen::Features
