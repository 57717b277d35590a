/*
 * Three egg places feed one incubation routine. StartUp finds the places and listens to them; each
 * object received makes StartMachineIfReady look at all three, and when none is empty it sets isOn
 * and starts StartIncubator. That routine holds the colliders, counts down, hatches the chicks and
 * sends the eggs to the pool. The flag isOn bars a second start and, being saved, tells the next
 * StartUp to run the incubation again. A separate component on a socket decides what the socket
 * ignores.
 */
#include "locations/farm/barn/incubator.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/food/food.hpp"
#include "locations/farm/shared/back_to_pool.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseIncubator::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCFarmHouseIncubator::StartUp() {
    textMesh = rTextMesh.GetTarget<Engine::WorldText>();
    loopAC = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (loopAC)
        loopAC->SetLoop(true);
    timerSeconds1 = 2;
    timerSeconds2 = 0;
    const std::pair<const Core::RGameObject*, Ref<MWSocket>*> places[] = {
        {&rsocket1, &socket1}, {&rsocket2, &socket2}, {&rsocket3, &socket3}};
    for (const auto& [ref, socket] : places) {
        // The references may be assigned later than this start, so the routine waits for each in
        // turn. No handler is added before all three are there, because the readiness check needs
        // every place.
        co_await Until([ref] { return ref->IsAssigned(); });
        *socket = ref->Target()->Get<MWSocket>();
    }
    for (const Ref<MWSocket>& s : Sockets())
        if (s)
            s->OnReceivedObject.Add<&MWCFarmHouseIncubator::OnSocketReceived>(this);
    bound = true;
    // StartMachineIfReady would return at once here, as isOn is already set, so the routine is
    // started directly.
    if (isOn) {
        timerSeconds1 = 2;
        timerSeconds2 = 0;
        incubation.Restart(this, StartIncubator());
    }
}

void MWCFarmHouseIncubator::StartMachineIfReady() {
    if (isOn)
        return;
    // A missing place counts as an empty one and keeps the machine from starting.
    for (const Ref<MWSocket>& s : Sockets())
        if (!s || s->Count() < 1)
            return;
    isOn = true;
    timerSeconds1 = 2;
    timerSeconds2 = 0;
    incubation.Restart(this, StartIncubator());
}

void MWCFarmHouseIncubator::Show(const char* text) {
    if (textMesh)
        textMesh->text = text;
}

void MWCFarmHouseIncubator::ShowLid(bool incubating) {
    const Ref<Engine::Transform> t = lid.GetTarget<Engine::Transform>();
    if (!t || t->ChildCount() < 2)
        return;
    // The first child is the look at rest and the second the look while incubating; just one of
    // them is active at a time.
    t->Child(0)->Owner().SetActive(!incubating);
    t->Child(1)->Owner().SetActive(incubating);
}

// The places and the eggs in them are held shut while they incubate; a save writes them as they normally stand.
Routine MWCFarmHouseIncubator::StartIncubator() {
    if (loopAC)
        loopAC->Play();
    // Lets go of holds left by a run that was cut short before new ones are taken.
    locks.clear();
    for (const Ref<MWSocket>& s : Sockets()) {
        if (!s)
            continue;
        if (const Ref<Engine::BoxCollider2D> box = s->Get<Engine::BoxCollider2D>())
            locks.push_back(Hold(*box));
        if (const Ref<MWDraggableObject> egg = s->FirstChild())
            for (const Ref<Engine::BoxCollider2D>& box : egg->Owner().GetAll<Engine::BoxCollider2D>())
                locks.push_back(Hold(*box));
    }
    ShowLid(true);
    Show("--:--");
    for (int step = 0; step < Steps;) {
        co_await Seconds(1);
        // The digits are shown first and lowered afterwards: 00:20 appears after one second, then
        // 2 and 0 become 1 and 9 for 00:19. The 21st step shows 00:00 and leaves the digits at -1
        // and 9, which is why they are set to 2 and 0 before each start.
        const std::string shown = "00:" + std::to_string(timerSeconds1) + std::to_string(timerSeconds2);
        Show(shown.c_str());
        if (--timerSeconds2 < 0) {
            --timerSeconds1;
            timerSeconds2 = 9;
        }
        ++step;
    }
    if (loopAC)
        loopAC->Stop();
    // The holds end before the eggs leave, so no egg goes back to the pool with its colliders
    // still held.
    locks.clear();
    // Places and spawners are paired crosswise: the egg in the first place hatches at the third
    // spawner, and the other way round.
    const std::pair<Ref<MWSocket>, Ref<Core::MWClickSpawner>> hatch[] = {
        {socket1, spawner3}, {socket2, spawner2}, {socket3, spawner1}};
    for (const auto& [socket, spawner] : hatch)
        if (socket && socket->Count() > 0 && spawner) {
            spawner->GenerateNewItem();
            PlayOnce(*this, hatchSound, {.at = this});
        }
    // A second pass, so that the chicks are out before any egg goes. An egg whose spawner is
    // missing is sent back too, without a chick.
    for (const auto& [socket, spawner] : hatch)
        if (socket)
            if (const Ref<MWDraggableObject> egg = socket->FirstChild())
                BackToPool(*egg);
    ShowLid(false);
    // Cleared last, so that nothing received during the hatching can start another run.
    isOn = false;
}

void MWCFarmHouseIncubator::WhenDestroyed() {
    Show("00:00");
    // The routine is stopped before its holds are dropped and the machine is put back to its
    // resting state.
    incubation.Stop();
    locks.clear();
    isOn = false;
    timerSeconds1 = 2;
    timerSeconds2 = 0;
    ShowLid(false);
}

void MWCFarmHouseOnlyEggs::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCFarmHouseOnlyEggs::HandleIgnore>(this);
}

// True means that the thing is ignored. Something that is not food is ignored whatever its name;
// food named "Egg_2" is lowered to "egg_2", holds "egg" and gives false.
bool MWCFarmHouseOnlyEggs::HandleIgnore(Ref<MWDraggableObject> draggable, Vec2) {
    if (!draggable->Get<Extensions::MWEFoodItem>())
        return true;
    std::string name = draggable->Owner().Name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("egg") == std::string::npos;
}

MW_COMPONENT(MWCFarmHouseIncubator, MWBehaviour, rTextMesh, lid, spawner1, spawner2, spawner3, rsocket1, rsocket2,
             rsocket3, loopSound, hatchSound, isOn, timerSeconds1, timerSeconds2);
MW_COMPONENT(MWCFarmHouseOnlyEggs, MWBehaviour);

} // namespace Mirrowen::Locations
