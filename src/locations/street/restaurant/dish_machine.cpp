/*
 * Takes a plate from the machine's socket to a finished dish. The plate's name gives its kind, and
 * the kind picks the preview, the pictures and the spawners that later steps use. The arrows move
 * the choice within that kind; the cook button starts a routine that locks the controls, counts
 * down, spawns the dish onto the plate and unlocks again. Handlers and routines share the kind,
 * the choice and the cooking flag. Wiring waits until the saved socket reference resolves, and the
 * socket handlers come off for saving and return after loading.
 */
#include "locations/street/restaurant/dish_machine.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Any food item found beneath the plate makes it count as full, which blocks the arrows and the
// cook button.
bool IsEmpty(const MWDraggableObject& plate) {
    return !plate.Owner().GetInChildren<Extensions::MWEFoodItem>(true);
}

void ShowAll(Engine::SceneObject* parent) {
    if (!parent)
        return;
    Engine::Transform& t = parent->GetTransform();
    // Only direct children are switched on: the same parts that the cooking countdown hides one by
    // one.
    for (int i = 0; i < t.ChildCount(); ++i)
        t.Child(i)->Owner().SetActive(true);
}

} // namespace

// The order of the tests decides when a name holds two fragments: "Ramen_Dish_15" is 1, not 2.
int MWCStreetFoodieFood::KindOf(std::string_view plateName) {
    const std::string name = Lower(std::string(plateName));
    if (name.find("dimsum") != std::string::npos)
        return 0;
    if (name.find("ramen") != std::string::npos)
        return 1;
    if (name.find("dish_15") != std::string::npos)
        return 2;
    return -1;
}

// Wraps one step past either end: with three dishes, -1 becomes 2 and 3 becomes 0. The count must
// be above zero, as an index of -1 with no dishes would stay -1.
int MWCStreetFoodieFood::SafeIndex(int index, int maxCount) {
    if (index < 0)
        return maxCount - 1;
    if (index >= maxCount)
        return 0;
    return index;
}

Ref<MWSocket> MWCStreetFoodieFood::Socket() const {
    return rSocket.GetTarget<MWSocket>();
}

// The machine's place is a saved reference, bound once the room's objects are known: the wiring waits for it.
void MWCStreetFoodieFood::WhenStarted() {
    starting.Restart(this, Begin());
}

Routine MWCStreetFoodieFood::Begin() {
    // An unassigned reference is not waited for, so a machine without a place still gets its
    // buttons wired. An assigned one is tried again each frame until it resolves.
    while (rSocket.IsAssigned() && !Socket())
        co_await NextFrame();
    Initialize();
}

void MWCStreetFoodieFood::Initialize() {
    EnableControls(true);
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCStreetFoodieFood::PressedLeft>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCStreetFoodieFood::PressedRight>(this);
    if (spawnButton)
        spawnButton->OnPointerDown.Add<&MWCStreetFoodieFood::PressedSpawn>(this);
    HidePreviews();
    ShowAll(doorCloseState.Get());
    HookSocket(true);
    if (door)
        door->OnPointerDown.Add<&MWCStreetFoodieFood::HandleClickOnDoor>(this);
    // A plate the room save put back: its kind comes from its name again, with the first dish chosen.
    if (Ref<MWSocket> socket = Socket(); socket && socket->Count() > 0) {
        if (Ref<MWDraggableObject> plate = socket->FirstChild()) {
            selectedType = KindOf(plate->Owner().Name());
            selected = 0;
            if (Ref<Engine::SpriteRenderer> preview = Preview(selectedType);
                preview && !Pictures(selectedType).empty()) {
                preview->SetSprite(Pictures(selectedType)[0]);
                // The picture shows only while the door is not open. Without an open-state object
                // the door counts as closed.
                preview->Owner().SetActive(!(doorOpenState && doorOpenState->ActiveSelf()));
            }
        }
    }
}

void MWCStreetFoodieFood::HookSocket(bool on) {
    Ref<MWSocket> socket = Socket();
    if (!socket)
        return;
    // Removing before adding keeps one subscription per event, even though both starting and
    // loading ask for the hooks.
    socket->OnReceivedObject.Remove<&MWCStreetFoodieFood::HandleReceive>(this);
    socket->OnRemovedObject.Remove<&MWCStreetFoodieFood::HandleRemove>(this);
    if (on) {
        socket->OnReceivedObject.Add<&MWCStreetFoodieFood::HandleReceive>(this);
        socket->OnRemovedObject.Add<&MWCStreetFoodieFood::HandleRemove>(this);
    }
}

void MWCStreetFoodieFood::WhenSaving() {
    HookSocket(false);
}

void MWCStreetFoodieFood::WhenLoaded() {
    HookSocket(true);
    EnableControls(true);
}

void MWCStreetFoodieFood::EnableControls(bool on) {
    // The door is locked along with the buttons, so it cannot be tapped open in the middle of
    // cooking.
    for (const Ref<MWClickableObject>& c : {leftArrow, rightArrow, spawnButton, door})
        if (c)
            c->SetEnabled(on);
}

Ref<Engine::SpriteRenderer> MWCStreetFoodieFood::Preview(int kind) const {
    switch (kind) {
    case 0:
        return dimsumPreview;
    case 1:
        return ramenPreview;
    case 2:
        return otherPreview;
    default:
        return {};
    }
}

const std::vector<Ref<Engine::Sprite>>& MWCStreetFoodieFood::Pictures(int kind) const {
    // The function returns a reference, so an unknown kind needs an empty list that outlives the
    // call.
    static const std::vector<Ref<Engine::Sprite>> none;
    switch (kind) {
    case 0:
        return dimsums;
    case 1:
        return ramens;
    case 2:
        return others;
    default:
        return none;
    }
}

void MWCStreetFoodieFood::HidePreviews() {
    for (const Ref<Engine::SpriteRenderer>& p : {dimsumPreview, ramenPreview, otherPreview})
        if (p)
            p->Owner().SetActive(false);
}

bool MWCStreetFoodieFood::HoldsOneEmptyPlate() const {
    Ref<MWSocket> socket = Socket();
    // Two plates are refused as well as none, since the later steps work on the first child alone.
    if (!socket || socket->Count() != 1)
        return false;
    Ref<MWDraggableObject> plate = socket->FirstChild();
    return plate && IsEmpty(*plate);
}

void MWCStreetFoodieFood::HandleReceive(Ref<MWDraggableObject> plate) {
    HidePreviews();
    selectedType = KindOf(plate->Owner().Name());
    // The old choice may lie beyond the end of the new kind's list, so every plate begins at its
    // first dish. No picture shows until an arrow or the door is used.
    selected = 0;
}

void MWCStreetFoodieFood::HandleRemove() {
    // The kind is left as it was; with no plate in the socket, the one-empty-plate check stops the
    // arrows and the cook button.
    HidePreviews();
}

void MWCStreetFoodieFood::PressedLeft() {
    if (selectedType != -1 && HoldsOneEmptyPlate())
        SelectItem(-1);
}

void MWCStreetFoodieFood::PressedRight() {
    if (selectedType != -1 && HoldsOneEmptyPlate())
        SelectItem(1);
}

void MWCStreetFoodieFood::SelectItem(int dir) {
    const std::vector<Ref<Engine::Sprite>>& pictures = Pictures(selectedType);
    Ref<Engine::SpriteRenderer> preview = Preview(selectedType);
    // Checked before the index is wrapped, because an empty list has no valid choice.
    if (pictures.empty() || !preview)
        return;
    // With three pictures and the first one chosen, the left arrow gives -1, which wraps to 2, the
    // last.
    selected = SafeIndex(selected + dir, static_cast<int>(pictures.size()));
    preview->Owner().SetActive(true);
    preview->SetSprite(pictures[static_cast<std::size_t>(selected)]);
}

void MWCStreetFoodieFood::HandleClickOnDoor() {
    // The slot is restarted, so a quick second tap replaces the check still waiting on the first.
    if (door)
        doorCheck.Restart(this, CheckDoorAndStuff(door->Get<Extensions::MWEClickObjectAnimation>()));
}

Routine MWCStreetFoodieFood::CheckDoorAndStuff(Ref<Extensions::MWEClickObjectAnimation> anim) {
    // One frame passes first, giving the tap's animation time to start before its playing flag is
    // polled. Whether the door is open is read only after the movement ends.
    co_await NextFrame();
    while (anim && anim->isPlaying)
        co_await NextFrame();
    if (selectedType == -1)
        co_return;
    Ref<Engine::SpriteRenderer> preview = Preview(selectedType);
    const std::vector<Ref<Engine::Sprite>>& pictures = Pictures(selectedType);
    if (!preview)
        co_return;
    Ref<MWSocket> socket = Socket();
    Ref<MWDraggableObject> plate = socket && socket->Count() > 0 ? socket->FirstChild() : nullptr;
    // The plate is looked up again after the wait, since it may have been taken out or filled
    // while the door moved.
    if (plate && IsEmpty(*plate) && selected < static_cast<int>(pictures.size())) {
        preview->SetSprite(pictures[static_cast<std::size_t>(selected)]);
        preview->Owner().SetActive(!(doorOpenState && doorOpenState->ActiveSelf()));
    } else {
        preview->Owner().SetActive(false);
    }
}

void MWCStreetFoodieFood::PressedSpawn() {
    // The cooking flag turns away a second press. The last check has also found both socket and
    // plate, so the next line can use them directly.
    if (selectedType == -1 || isCooking || !HoldsOneEmptyPlate())
        return;
    cooking.Restart(this, SpawnItem(Socket()->FirstChild()));
}

// Cooks the chosen dish onto the plate. Past the spawner check there is no early exit, so the
// plate's body is released, the controls return and the flag is cleared even when no dish comes
// out.
Routine MWCStreetFoodieFood::SpawnItem(Ref<MWDraggableObject> plate) {
    isCooking = true;
    if (particle)
        particle->SetActive(false);
    const std::vector<Core::RComponent>& spawners = selectedType == 0   ? dimsumSpawners
                                                    : selectedType == 1 ? ramenSpawners
                                                                        : otherSpawners;
    // The arrows choose by picture, so each spawner list must follow the order of its picture
    // list: picture 2 is cooked by spawner 2. An index past the end gives no spawner.
    Ref<Core::MWClickSpawner> spawner =
        selected < static_cast<int>(spawners.size())
            ? spawners[static_cast<std::size_t>(selected)].GetTarget<Core::MWClickSpawner>()
            : nullptr;
    if (!spawner || spawner->AvailItemsCount() < 1) {
        // Nothing has been held or locked yet, so the flag is all there is to undo.
        isCooking = false;
        co_return;
    }
    if (Ref<Engine::Rigidbody2D> body = plate->Get<Engine::Rigidbody2D>())
        plateBody = Hold(body);
    if (doorOpenState && doorOpenState->ActiveSelf() && door) {
        // An open door is closed through its own tap handling, sent while the door is still
        // enabled, and gets half a second to move.
        door->SimulatePointerDown(Vec2(doorOpenState->GetTransform().Position()));
        co_await Seconds(0.5f);
    }
    EnableControls(false);
    Ref<MWAudioController> making = PlayOnce(*this, makingFoodSound, {.loop = true, .at = this});
    if (particle) {
        particle->SetActive(true); // shown, its effect plays
        if (Ref<Extensions::MWEInstantiateParticleSystem> effect =
                particle->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true))
            effect->Play();
    }
    Engine::Transform* parts = doorCloseState ? &doorCloseState->GetTransform() : nullptr;
    const int count = parts ? parts->ChildCount() : 0;
    // One part disappears each second, so five parts make five seconds. With no parts the loop
    // still runs once, and cooking takes one second.
    for (int i = 0; i < std::max(count, 1); ++i) {
        if (i < count)
            parts->Child(i)->Owner().SetActive(false);
        co_await Seconds(1);
    }
    if (making)
        making->Stop();
    Ref<MWDraggableObject> dish;
    // Spawner and plate are checked again, as either may have gone during the countdown.
    if (spawner && spawner->GenerateNewItem(dish) && dish && plate) {
        Ref<MWSocket> place;
        if (Ref<MWSprites> sprites = plate->Sprites())
            for (const Ref<MWSocket>& s : sprites->Owner().GetAllInChildren<MWSocket>(true))
                if (s->socketTag.name == "Consumables\\Plate" && s->Count() == 0) {
                    place = s;
                    break;
                }
        if (place) {
            place->Receive(*dish, true, true);
            PlayOnce(*this, foodReadySound, {.at = this});
            if (Ref<Core::MWPhysics> physics = dish->Physics())
                if (Ref<Engine::Collider2D> c = physics->DraggableCollider()) {
                    c->SetEnabled(true);
                    c->SetIsTrigger(false);
                }
        }
    }
    plateBody.Release();
    if (Ref<Engine::SpriteRenderer> preview = Preview(selectedType))
        preview->Owner().SetActive(false);
    // The effect is watched in its own routine, so the controls come back without waiting for the
    // last particles.
    particleWatch.Restart(this, StopParticle());
    co_await NextFrame();
    ShowAll(doorCloseState.Get());
    EnableControls(true);
    // Cleared last, so a new cooking cannot begin until the door parts and the controls are
    // restored.
    isCooking = false;
}

Routine MWCStreetFoodieFood::StopParticle() {
    if (!particle)
        co_return;
    Engine::Transform& t = particle->GetTransform();
    Ref<Engine::ParticleSystem> system =
        t.ChildCount() > 0 ? t.Child(0)->Owner().GetInChildren<Engine::ParticleSystem>(true) : nullptr;
    // Without a particle system the loop ends at once and the effect is hidden straight away.
    while (system && system->IsPlaying())
        co_await NextFrame();
    if (particle)
        particle->SetActive(false);
}

// The kind, the choice and the cooking flag are not listed, which is why starting works them out
// again from the plate in the socket.
MW_COMPONENT(MWCStreetFoodieFood, MWBehaviour, leftArrow, rightArrow, spawnButton, door, particle, rSocket,
             doorOpenState, doorCloseState, makingFoodSound, foodReadySound, dimsumPreview, ramenPreview, otherPreview,
             dimsums, ramens, others, dimsumSpawners, ramenSpawners, otherSpawners);

} // namespace Mirrowen::Locations
