/*
 * Keeps a grid of waypoints and a schedule of those the finger has passed over, and tells the car
 * where to go next. Update appends to the schedule or cuts it back as the finger moves;
 * GetNextDestination walks it with the index next, and steers by the finger's direction when there
 * is no current entry. The grid owns the waypoints, while the schedule only points at them.
 */
#include "features/travel/road_grid/waypoint_schedule.hpp"
#include "engine/log/log.hpp"

#include <algorithm>
#include <cmath>

#include "features/travel/road_grid/road_lines.hpp"

namespace Mirrowen::Features {

vWayPointSystem::vWayPointSystem(int sizeX_, int sizeY_, float size_, Vec3 offset_)
    : sizeX(std::max(sizeX_, 0)), sizeY(std::max(sizeY_, 0)), size(size_), offset(offset_) {
    waypoints_.resize(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY));
}

vWayPoint* vWayPointSystem::Waypoint(int x, int y) const {
    if (x < 0 || y < 0 || x >= sizeX || y >= sizeY)
        return nullptr;
    return waypoints_[static_cast<std::size_t>(x) * sizeY + y].get();
}

// The old pointer is taken out of the schedule before the slot is refilled, since refilling frees
// the waypoint. Its entry turns null and is not erased, so next still means the same place.
void vWayPointSystem::AddWaypoint(int x, int y, Vec3 point) {
    if (x < 0 || y < 0 || x >= sizeX || y >= sizeY)
        return;
    auto& slot = waypoints_[static_cast<std::size_t>(x) * sizeY + y];
    // A waypoint replaced in its slot is no longer scheduled.
    std::replace(schedule.begin(), schedule.end(), slot.get(), static_cast<vWayPoint*>(nullptr));
    slot = std::make_unique<vWayPoint>(point + offset, x, y);
}

void vWayPointSystem::End() {
    schedule.clear();
    next = -1;
}

// Passed entries are emptied but stay in the list, so the indices hold: going from 0 to 1 empties
// entry 0. That waypoint can then be scheduled again.
void vWayPointSystem::Next() {
    ++next;
    // Only an entry that exists is emptied: past the end of the schedule there is none.
    if (next >= 1 && static_cast<std::size_t>(next - 1) < schedule.size())
        schedule[static_cast<std::size_t>(next - 1)] = nullptr;
}

void vWayPointSystem::Begin() {
    End();
    Next();
}

vWayPoint* vWayPointSystem::GetClosestPoint(Vec3 point, const vWayPoint* exclude) const {
    vWayPoint* best = nullptr;
    float bestDistance = 0;
    for (const auto& w : waypoints_) {
        if (!w || w.get() == exclude)
            continue;
        const float d = Distance(w->point, point);
        if (!best || d < bestDistance) {
            best = w.get();
            bestDistance = d;
        }
    }
    return best;
}

void vWayPointSystem::Update(Vec3 mousepos, Vec3 carpos) {
    mp = mousepos;
    cp = carpos;
    for (const auto& slot : waypoints_) {
        vWayPoint* w = slot.get();
        if (!w || Distance(w->point, mousepos) > size)
            continue;
        if (std::find(schedule.begin(), schedule.end(), w) != schedule.end()) {
            // The finger is back on a scheduled waypoint, so the stops after it are dropped: with
            // A, B, C and the finger at B, C goes.
            for (std::size_t i = schedule.size() - 1; i >= 1 && schedule[i] != w; --i)
                schedule.erase(schedule.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!schedule.empty() && schedule.back()) {
            const int dx = std::abs(w->x - schedule.back()->x), dy = std::abs(w->y - schedule.back()->y);
            // Only a neighbour along one axis may follow: after (2, 3), (3, 3) is taken and (3, 4)
            // is not. A refusal ends the whole update.
            if (dx > 1 || dy > 1 || (dx == 1 && dy == 1))
                return;
        }
        schedule.push_back(w);
    }
}

Vec3 vWayPointSystem::GetNextDestination(Vec3 mouse, Vec3 currentPos, const std::string& /*dir*/) {
    cp = currentPos;
    // A finger nearer than 1.5 to the car cancels the trip and leaves next at 0, ready for the
    // first new entry.
    if (Distance(mouse, currentPos) < 1.5f) {
        End();
        End();
        Next();
        return currentPos;
    }
    auto inSchedule = [&] { return next >= 0 && static_cast<std::size_t>(next) < schedule.size(); };
    if (inSchedule() && schedule[static_cast<std::size_t>(next)]) {
        if (Distance(currentPos, schedule[static_cast<std::size_t>(next)]->point) < 0.3f)
            Next();
        // Past the last stop next equals the schedule's size, so the car's own place is returned;
        // a waypoint appended later lands on that index.
        if (inSchedule() && schedule[static_cast<std::size_t>(next)])
            return schedule[static_cast<std::size_t>(next)]->point;
        return currentPos;
    }
    if (vWayPoint* w = GetFromDirection(mouse, currentPos)) {
        Engine::LogDebug("{} {} ({:.2f}, {:.2f}, {:.2f})", w->x, w->y, w->point.x, w->point.y, w->point.z);
        return w->point;
    }
    return currentPos;
}

vWayPoint* vWayPointSystem::GetFromDirection(Vec3 mouse, Vec3 pos) const {
    // The difference points away from the finger, so a negative x means the finger is to the
    // right: car at the origin and finger at (5, 0, 2) give R. A tie goes to the z axis.
    const Vec3 d = UnitOrZero(pos - mouse);
    char letter;
    if (std::fabs(d.x) > std::fabs(d.z))
        letter = d.x < 0 ? 'R' : 'L';
    else
        letter = d.z < 0 ? 'U' : 'D';
    vWayPoint* best = nullptr;
    float bestDistance = 0;
    for (const auto& w : waypoints_) {
        if (!w)
            continue;
        const bool fits = letter == 'L'   ? w->point.x < pos.x
                          : letter == 'R' ? w->point.x > pos.x
                          : letter == 'D' ? w->point.z < pos.z
                                          : w->point.z > pos.z;
        if (!fits)
            continue;
        const float dist = Distance(w->point, pos);
        if (!best || dist < bestDistance) {
            best = w.get();
            bestDistance = dist;
        }
    }
    return best;
}

void vWayPointSystem::GetBetween(Vec3 point) {
    closest1 = GetClosestPoint(point, nullptr);
    // Without waypoints closest2 keeps its old value; beyond the rim of the grid Waypoint makes it
    // null.
    if (!closest1)
        return;
    const Vec3 d = UnitOrZero(point - closest1->point);
    if (std::fabs(d.x) > std::fabs(d.z))
        closest2 = Waypoint(d.x < 0 ? closest1->x + 1 : closest1->x - 1, closest1->y);
    else
        closest2 = Waypoint(closest1->x, d.z < 0 ? closest1->y + 1 : closest1->y - 1);
}

} // namespace Mirrowen::Features
