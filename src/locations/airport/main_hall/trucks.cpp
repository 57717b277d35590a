/*
 * Trucks drive in a chain held by one routine slot: a room change into the trucks' room starts
 * GetIndex, which waits, picks a truck and calls MoveCar, which starts GetIndex again. A change to
 * another room breaks the chain and parks the trucks. The arrays for wheels, start scale and
 * direction run parallel to the truck list, and entries beyond truckCount are ignored.
 */
#include "locations/airport/main_hall/trucks.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/math/random.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {

void MWCAirportTrucksInBG::WhenStarted() {
    index = 0;
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCAirportTrucksInBG::RoomChanged>(this);
    // The first truck's four wheels are its children 2 to 5, the others' two wheels their children 2 and 3.
    for (int i = 0; i < truckCount && i < static_cast<int>(trucks.size()); ++i) {
        if (!trucks[static_cast<std::size_t>(i)])
            continue;
        Engine::Transform& truck = trucks[static_cast<std::size_t>(i)]->GetTransform();
        startScale[static_cast<std::size_t>(i)] = truck.LocalScale();
        const int count = i == 0 ? 4 : 2;
        // The wheels are taken together or not at all: the first truck needs at least 6 children,
        // the others 4. A truck with fewer still drives, with its wheels still.
        if (truck.ChildCount() >= 2 + count)
            for (int w = 2; w < 2 + count; ++w)
                wheels[static_cast<std::size_t>(i)].push_back(Ref<Engine::Transform>(truck.Child(w)));
    }
}

void MWCAirportTrucksInBG::RoomChanged(const Core::RoomInformations& info) {
    if (info.RoomName != room.RoomName) {
        index = 0;
        StopTrucks();
        return;
    }
    // The first change into the room finds 0 and starts the chain; later ones find 1, 2 and so on
    // and leave the running wait alone.
    if (index++ == 0) // raised again after every load: one chain of drives only
        driving.Restart(this, GetIndex());
}

Routine MWCAirportTrucksInBG::GetIndex() {
    // Lets the drive started just before this finish, with a hair to spare, so two trucks do not
    // drive at once. With the default values the next drive starts 6.01 to 9.01 seconds after the
    // last one began.
    co_await Seconds(timeToMove + 0.01f);
    const int truck = Engine::GameRandom().Range(0, truckCount);
    co_await Seconds(Engine::GameRandom().Range(waitTime.x, waitTime.y));
    MoveCar(truck);
}

void MWCAirportTrucksInBG::MoveCar(int i) {
    if (i < 0 || i >= truckCount || i >= static_cast<int>(trucks.size()) || !trucks[static_cast<std::size_t>(i)])
        return;
    const auto k = static_cast<std::size_t>(i);
    Engine::SceneObject& truck = *trucks[k];
    for (const Ref<Engine::Transform>& wheel : wheels[k])
        if (wheel)
            Engine::Tween::TurnBy(wheel->Owner(), {0, 0, rotateTime}, timeToMove).Ease(Engine::Ease::Linear);
    const Vec3 scale = truck.GetTransform().LocalScale();
    // Negating x mirrors the truck, which turns it to face the way it is about to go.
    truck.GetTransform().SetLocalScale({-scale.x, scale.y, 1});
    // Limited to the x axis, so the zeros for y and z do not pull the truck off its lane.
    Engine::Tween::Move(truck, {right[k] ? rightPos : leftPos, 0, 0}, timeToMove)
        .Axes(Engine::Axes::X)
        .Ease(Engine::Ease::Linear);
    // The flag names the side of the next drive: it begins false, so the first goes to leftPos,
    // the second to rightPos.
    right[k] = !right[k];
    auto engine = truck.Get<Extensions::MWCMallSoundManager>();
    if (engine) {
        PlayOnce(*this, engine->sound, {.at = &truck.GetTransform()});
        engine->Stop(0);
    }
    // GetIndex has nothing left to do after calling this method, so its slot can be given to the
    // next round.
    driving.Restart(this, GetIndex());
}

// The chain is stopped first so that no new drive begins, then the tween of each truck, which
// would otherwise carry it on from the place set below.
void MWCAirportTrucksInBG::StopTrucks() {
    driving.Stop();
    for (std::size_t i = 0; i < trucks.size() && i < truckCount; ++i) {
        if (!trucks[i])
            continue;
        Engine::Tween::Stop(*trucks[i], true);
        Engine::Transform& t = trucks[i]->GetTransform();
        const Vec3 at = t.Position();
        // The scale comes from the copy taken at start, because after an odd number of drives the
        // current one is mirrored.
        t.SetPosition({rightPos, at.y, at.z});
        // Parked on the right as at the start: facing as then, and the next drive goes left.
        t.SetLocalScale(startScale[i]);
        right[i] = false;
    }
}

MW_REGISTER(MWCAirportTrucksInBG, MWBehaviour) {
    MW_FIELDS(MWCAirportTrucksInBG, trucks, waitTime, timeToMove, leftPos, rightPos, rotateTime, room);
}

} // namespace Mirrowen::Locations
