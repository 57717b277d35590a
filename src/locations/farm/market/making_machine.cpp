/*
 * Turns a raw thing lying in the button's socket into a new one from a matching spawner. The
 * button holds the thing when it is pressed or when the thing arrives by itself, and CheckInput
 * later passes it to the machine found among the button's parents. The machine works out a kind
 * from the thing's name or data, looks up the spawner for it and asks for a new item. On success
 * the raw thing goes back to the pool; otherwise it stays where it lies. Both outcomes must end
 * the button's hold, or the thing could not be picked up again.
 */
#include "locations/farm/market/making_machine.hpp"

#include <algorithm>
#include <cctype>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/farm/shared/back_to_pool.hpp"

namespace Mirrowen::Locations {

namespace {
// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold outside ASCII.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
} // namespace

std::string MWCFarmHouseMakingMachine::GetItemName(const std::string& itemName) const {
    for (const std::string& refused : itemNotContain)
        if (refused.find(itemName) != std::string::npos)
            return {};
    for (const std::string& known : itemsList)
        if (known.find(itemName) != std::string::npos)
            return known;
    return {};
}

// Kinds are compared whole, so farm_bucket1 does not answer for farm_bucket10. A spawner left
// unassigned comes back as null, the same as an unknown kind, and CheckDraggable treats both as a
// failure.
Ref<Core::MWClickSpawner> MWCFarmHouseMakingMachine::SpawnerFor(const std::string& kind) const {
    const std::pair<const char*, Ref<Core::MWClickSpawner>> table[] = {
        {"apple", appleSpawner},   {"orange", orangeSpawner},     {"strawberry", strawberrySpawner},
        {"tomato", tomatoSpawner}, {"egg", eggSpawner},           {"milk", milkSpawner},
        {"wool", wool1Spawner},    {"potato", potatoSpawner},     {"corn", cornSpawner},
        {"wheat", wheatSpawner},   {"cucumber", cucumberSpawner}, {"raspberry", raspberrySpawner}};
    for (const auto& [name, spawner] : table)
        if (kind == name)
            return spawner;
    const Ref<Core::MWClickSpawner> buckets[] = {bucket1Spawner, bucket2Spawner, bucket3Spawner, bucket4Spawner,
                                                 bucket5Spawner, bucket6Spawner, bucket7Spawner, bucket8Spawner,
                                                 bucket9Spawner, bucket10Spawner};
    // The index starts at 0 and the names at 1: farm_bucket3 is met at i = 2, which is
    // bucket3Spawner.
    for (int i = 0; i < 10; ++i)
        if (kind == "farm_bucket" + std::to_string(i + 1))
            return buckets[i];
    return nullptr;
}

// The button that held the thing lets it go; without one, its collider comes back on.
void MWCFarmHouseMakingMachine::GiveBack(MWDraggableObject& draggable) {
    if (const Ref<MWSocket> in = draggable.CurrentSocketParent())
        if (const Ref<MWCFarmHouseMakingMachineButton> button = in->GetInParent<MWCFarmHouseMakingMachineButton>()) {
            button->Release();
            return;
        }
    if (const Ref<Core::MWPhysics> physics = draggable.Physics())
        if (const Ref<Engine::Collider2D> collider = physics->DraggableCollider())
            collider->SetEnabled(true);
}

void MWCFarmHouseMakingMachine::CheckDraggable(MWDraggableObject& draggable) {
    const std::string name = draggable.Owner().Name();
    // A box is handed back without the fail sound and without a spawner being looked up.
    if (Lower(name).find("box_") != std::string::npos) {
        GiveBack(draggable);
        return;
    }
    std::string kind;
    // The name is tested for an egg before the data holder is read, so Egg_2 gives egg whatever
    // its data says. Wool, cucumber and the buckets are not in itemsList, so they are recognised
    // through a data holder carrying exactly the kind SpawnerFor compares with.
    if (Upper(name).find("EGG") != std::string::npos)
        kind = "egg";
    else if (const Ref<Extensions::MWEDataHolder> data = draggable.Get<Extensions::MWEDataHolder>())
        kind = data->strings;
    else
        kind = GetItemName(Lower(name));
    const Ref<Core::MWClickSpawner> spawner = kind.empty() ? nullptr : SpawnerFor(kind);
    // A spawner with nothing left to give makes nothing: the thing is given back.
    if (!spawner || !spawner->GenerateNewItem()) {
        PlayFailSound(draggable);
        return;
    }
    PlayOnce(*this, successSound, {.at = this});
    if (instPart)
        instPart->Play();
    // GiveBack finds the button through the socket the thing lies in, so it has to run before
    // BackToPool takes the thing out of that socket. The other way round, the button would keep
    // its hold.
    GiveBack(draggable);
    BackToPool(draggable);
}

void MWCFarmHouseMakingMachine::PlayFailSound(MWDraggableObject& draggable) {
    GiveBack(draggable);
    PlayOnce(*this, failSound);
}

void MWCFarmHouseMakingMachineButton::WhenStarted() {
    socket = GetInChildren<MWSocket>(true);
    clickable->OnPointerDown.Add<&MWCFarmHouseMakingMachineButton::Clickable_OnPointerDown>(this);
    // autoStart is read once, here; changing it after the start neither adds nor removes the
    // subscription.
    if (autoStart && socket)
        socket->OnReceivedObject.Add<&MWCFarmHouseMakingMachineButton::OnRecievedObject>(this);
}

void MWCFarmHouseMakingMachineButton::Clickable_OnPointerDown() {
    if (!socket)
        return;
    if (const Ref<MWDraggableObject> in = socket->FirstChild())
        if (const Ref<Core::MWPhysics> physics = in->Physics())
            if (const Ref<Engine::Collider2D> collider = physics->DraggableCollider())
                held = Hold(*collider);
}

// Sends the event that sets off the working sequence, then takes hold of the thing just as a press
// does. The press handler itself sends no event.
void MWCFarmHouseMakingMachineButton::OnRecievedObject() {
    if (const Ref<Engine::StateMachine> machine = Engine::StateMachine::Find(Owner()))
        machine->SendEvent("ev0");
    Clickable_OnPointerDown();
}

void MWCFarmHouseMakingMachineButton::CheckInput() {
    const Ref<MWCFarmHouseMakingMachine> machine = GetInParent<MWCFarmHouseMakingMachine>();
    const Ref<MWDraggableObject> in = socket ? socket->FirstChild() : nullptr;
    // The thing may have gone while the sequence ran; the hold is dropped so that it does not
    // outlast it.
    if (!in) {
        held.Release();
        return;
    }
    // CheckDraggable ends the hold itself through GiveBack, whether it takes the thing, refuses it
    // or meets a box. Without a machine nobody else would, so the button does it here.
    if (machine)
        machine->CheckDraggable(*in);
    else
        held.Release();
}

MW_COMPONENT(MWCFarmHouseMakingMachine, MWBehaviour, appleSpawner, orangeSpawner, strawberrySpawner, tomatoSpawner,
             eggSpawner, milkSpawner, wool1Spawner, potatoSpawner, cornSpawner, wheatSpawner, cucumberSpawner,
             raspberrySpawner, bucket1Spawner, bucket2Spawner, bucket3Spawner, bucket4Spawner, bucket5Spawner,
             bucket6Spawner, bucket7Spawner, bucket8Spawner, bucket9Spawner, bucket10Spawner, successSound, failSound,
             instPart);

// The socket and the hold are not among the fields: the socket is looked up again in WhenStarted.
MW_REGISTER(MWCFarmHouseMakingMachineButton, MWBehaviour) {
    MW_FIELDS(MWCFarmHouseMakingMachineButton, autoStart)
    type.Operation<&MWCFarmHouseMakingMachineButton::CheckInput>("CheckInput");
}

} // namespace Mirrowen::Locations
