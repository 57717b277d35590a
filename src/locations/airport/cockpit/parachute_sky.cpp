/*
 * Carries one doll through a parachute jump and puts the room, the camera and the doll back
 * afterwards; a second component blinks a red and a green lamp. DraggableEntered chooses doll and
 * pack, SetCameraPos sets up the sky, and Land runs the float and starts the drop, whose end leads
 * through ResetAll to ResetAllEnum. The phase field tells how far this has come, and the jump slot
 * holds the routine now running. ChangedRoom and FinishAtOnce cut the same path short, so a change
 * to the setup has to be undone in both the timed and the immediate ending.
 */
#include "locations/airport/cockpit/parachute_sky.hpp"

#include <algorithm>
#include <cctype>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/parachute.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "locations/airport/cockpit/birds.hpp"
#include "locations/airport/flight/speed_lever.hpp"
#include "locations/airport/flight/window_scenery.hpp"
#include "menus/interface/button_list_popup.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Locations {

using Core::MWCameraManager;
using Engine::Tween;
using Extensions::MWECharacterController;

namespace {
// The swing tween carries this name so that the endings can stop it by name, without a handle to
// it.
constexpr const char* Swing = "parachuteist";

bool IsParachute(const Engine::SceneObject& o) {
    std::string name = o.Name();
    // Works on a lower-case copy, so "RedParachute" and "parachute_2" both match. The parameter is
    // unsigned char because tolower is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("parachute") != std::string::npos;
}
} // namespace

void MWCAirportParachuteSky::WhenStarted() {
    if (parachutePool)
        parachutePoolSocket = parachutePool->Get<MWSocket>();
    if (landingSound)
        ac = BorrowSound(*this, landingSound, {.keep = true});
    for (Engine::Scene* scene : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            if (Ref<Features::DayRewardPanel> panel = root->GetInChildren<Features::DayRewardPanel>(true)) {
                // The first panel found ends the whole method, so a step added after this loop
                // would be skipped whenever there is a panel.
                dayRewards = Ref<Engine::SceneObject>(&panel->Owner());
                return;
            }
}

void MWCAirportParachuteSky::WhenEnabled() {
    socket = Get<MWSocket>();
    // Paired with the removal in WhenDisabled, so that switching the component off and on does not
    // leave the handler subscribed twice.
    if (socket)
        socket->OnDraggableEnterOverMe.Add<&MWCAirportParachuteSky::DraggableEntered>(this);
}

void MWCAirportParachuteSky::WhenDisabled() {
    if (socket)
        socket->OnDraggableEnterOverMe.Remove<&MWCAirportParachuteSky::DraggableEntered>(this);
}

void MWCAirportParachuteSky::DraggableEntered(Ref<MWDraggableObject> draggable, Vec2) {
    // One jump at a time: a doll that comes by during a jump or its clean-up is not taken in.
    if (!Idle())
        return;
    const Ref<MWCameraManager> cameras = MWCameraManager::Instance;
    // A jump needs the aeroplane in the air and at most one finger on the screen, as far as the
    // camera manager can tell.
    if ((cameras && cameras->GetNumberOfInputs() > 1) || !leverScript || !leverScript->inAir)
        return;
    const Ref<MWECharacterController> doll = draggable->Get<MWECharacterController>();
    if (!doll || draggable->GetTransform().ChildCount() == 0)
        return;
    const Ref<MWSocket> slot = doll->socketData.accesory;
    if (!slot)
        return;
    const Ref<MWDraggableObject> worn = slot->FirstChild();
    // A doll wearing a parachute jumps with her own; with an empty slot or another accessory she
    // is lent a spare. hasNoParachute records which it was. The clean-up must ask it before
    // touching parachuteDraggable, which can still name the pack lent for an earlier jump.
    if (worn && IsParachute(worn->Owner())) {
        parachute = Ref<Engine::SceneObject>(&worn->Owner());
        hasNoParachute = false;
    } else {
        if (!parachutePoolSocket)
            return;
        const Ref<MWDraggableObject> lent = parachutePoolSocket->FirstChild();
        if (!lent)
            return;
        // The spare leaves the pool before the slot is asked to take it, so two sockets do not lay
        // claim to it at once.
        parachutePoolSocket->Discard(*lent);
        // A slot that keeps what it holds refuses the lent pack: it goes back to the spares and nobody jumps.
        if (!slot->Receive(*lent, true) || slot->FirstChild() != lent) {
            slot->RemoveOnBeforeRecieveObject(*lent);
            parachutePoolSocket->Receive(*lent, false);
            return;
        }
        parachuteDraggable = lent;
        parachute = Ref<Engine::SceneObject>(&lent->Owner());
        hasNoParachute = true;
    }
    // The refusals above all return before a member is changed, so a doll that is turned away
    // leaves no half-made jump behind.
    parachuteist = Ref<Engine::SceneObject>(&draggable->Owner());
    parachuteistDraggable = draggable;
    accessorySocket = slot;
    SetCameraPos();
}

void MWCAirportParachuteSky::SetMusic(const Ref<Engine::AudioClip>& clip, bool play) {
    if (!room)
        return;
    // The clip goes into the room's first sound entry as well as the audio source, so the two
    // agree. Without a room found by SetCameraPos nothing is changed.
    auto& music = room->backgroundAudioInterpolation.soundData;
    if (!music.empty())
        music[0].clip = clip;
    if (Ref<Engine::AudioSource> source = room->sourceOne ? room->sourceOne : room->Get<Engine::AudioSource>()) {
        source->SetClip(clip);
        if (play)
            source->Play();
    }
}

void MWCAirportParachuteSky::PlaceCamera(Vec3 at) {
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance) {
        if (Engine::Transform* t = cameras->CameraTransform())
            t->SetPosition(at);
        // The manager is given the new x too, since moving the transform alone would not tell it.
        cameras->SetCameraXPosition(at.x);
    }
}

// While the doll floats, no finger slides the camera out of the sky, as in a minigame above a room.
void MWCAirportParachuteSky::HoldCamera(bool hold) {
    const Ref<Core::MWGeneralGameManager> game = Core::MWGeneralGameManager::Instance;
    const Ref<MWCameraManager> cameras = MWCameraManager::Instance;
    // The room's name is stored when the hold is taken, because another room may be current when
    // it is given up. An empty name means there is nothing held, which makes a second release
    // harmless.
    if (hold && cameras)
        if (const Core::RoomInformations* here = cameras->CurrentRoom())
            heldRoom = here->RoomName;
    if (!game || heldRoom.empty())
        return;
    for (Core::RoomInformations& r : game->rooms)
        if (r.RoomName == heldRoom)
            r.DisableSliderInThisRoom = hold;
    if (!hold)
        heldRoom.clear();
}

void MWCAirportParachuteSky::SetCameraPos() {
    // The phase is set before anything else, so a doll that enters while the sky is being set up
    // is already refused.
    phase = Phase::Jumping;
    for (const Ref<Menus::MWButtonListPopup>& list : {charButton1, charButton2, charButton3})
        if (list)
            list->HideInstant();
    if (fireScript)
        fireScript->StopFire(1);
    // Cleared first, so that if no room matches, SetMusic does nothing instead of changing the
    // music of an earlier jump's room.
    room = nullptr;
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        if (const Core::RoomInformations* here = cameras->CurrentRoom())
            Core::MWRoom::TryGet(room, [&](const Core::MWRoom& r) { return r.RoomTag.RoomName == here->RoomName; });
    SetMusic(newBgMusic, true);
    if (hideUI && !hideUIHandle.IsHeld())
        hideUIHandle = hideUI->GetHandle();
    if (dayRewards)
        dayRewards->SetActive(false);
    if (Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(true);
    if (birdSpawner)
        birdSpawner->StartStartSpawn(2, {}, {});
    if (cloudSpawner)
        cloudSpawner->StartSpawnPublic(2, "y", cloudStartY);
    if (Ref<Extensions::MWEParachuteFixer> fixer = parachute->Get<Extensions::MWEParachuteFixer>())
        fixer->OpenParachute();
    // The canopy's collider is held through the flight; ResetAllEnum or FinishAtOnce gives it up.
    if (Ref<Engine::BoxCollider2D> box = parachute->Get<Engine::BoxCollider2D>())
        canopyCollider = Hold(Ref<Engine::Collider2D>(box));
    // The camera point is this object's position plus camPos, and the doll hangs off it by
    // hangBelow: a point at (10, 20) with hangBelow (1, 3) puts her at (9, 17), with z at 0.
    const Vec3 sky = GetTransform().Position() + camPos;
    parachuteist->GetTransform().SetPosition({sky.x - hangBelow.x, sky.y - hangBelow.y, 0});
    parachuteistDraggable->lockPosition = true;
    parachuteistDraggable->OnPointerUp.Add<&MWCAirportParachuteSky::Released>(this);
    PlaceCamera(sky);
    HoldCamera(true);
    // She starts tilted to one end of the swing, so the tween to 13 and back covers 26 degrees
    // evenly about upright.
    parachuteist->GetTransform().SetEulerAngles({0, 0, -13});
    Tween::Turn(*parachuteist, {0, 0, 13}, 3).Ease(Engine::Ease::InOutSine).PingPong().Name(Swing);
    jump.Restart(this, Land());
}

// A doll let go in the sky hangs where she is rather than falling out of it.
void MWCAirportParachuteSky::Released() {
    if (parachuteist)
        if (Ref<Engine::Rigidbody2D> body = parachuteist->Get<Engine::Rigidbody2D>())
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
}

bool MWCAirportParachuteSky::HitBird(Engine::Collider2D& sensing, const Ref<Engine::Collider2D>& bird,
                                     MWDraggableObject& doll) {
    // True means the colliders overlap, even if the bird has no triggerer to tell; the caller then
    // looks no further in that frame.
    if (!bird || !sensing.Distance(*bird).isOverlapped)
        return false;
    if (Ref<MWCAirportBirdTriggerer> triggerer = bird->Get<MWCAirportBirdTriggerer>())
        triggerer->CollidedWithCharacter(Ref<MWDraggableObject>(&doll));
    return true;
}

Routine MWCAirportParachuteSky::Land() {
    co_await Seconds(0.1f);
    if (shortCircuitClickable)
        shortCircuitClickable->SimulatePointerDown({0, 0});
    if (birdSpawner)
        birdSpawner->StopSpawn();
    // Room changes are listened to from here on, 0.1 seconds into the jump. Both endings remove
    // the handler.
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCAirportParachuteSky::ChangedRoom>(this);
    // The end is a fixed time, so the float lasts about ten seconds whatever the frame rate.
    const float end = Engine::Time() + 10;
    while (Engine::Time() < end) {
        if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
            for (const MWCameraManager::HeldFinger& finger : cameras->InputsWithObjects()) {
                // Bumps count for any doll a finger holds, not just the jumper. The second bird is
                // tested only when the first was missed, and a hit ends the search until the next
                // frame.
                const Ref<MWDraggableObject> held = finger.data.holder.As<MWDraggableObject>();
                if (!held || !held->Get<MWECharacterController>())
                    continue;
                const Ref<Core::MWPhysics> physics = held->Physics();
                const Ref<Engine::Collider2D> sensing = physics ? physics->DraggableCollider() : nullptr;
                if (sensing && (HitBird(*sensing, birdCollider1, *held) || HitBird(*sensing, birdCollider2, *held)))
                    break;
            }
        co_await NextFrame();
    }
    if (ac)
        ac->Play();
    // The camera's hold is given up and the doll set down before the arrow is pressed. The phase
    // is still Jumping at that point, so a room change raised by the press is handled by
    // ChangedRoom.
    StopJumpTweens();
    HoldCamera(false);
    PlaceCamera(landingCamera);
    SetDown();
    if (roomArrow)
        roomArrow->SimulatePointerDown({0, 0});
    Tween::StopByName(Swing);
    co_await Engine::EndOfFrame();
    phase = Phase::Dropping;
    // The tween is limited to Y: she keeps the x SetDown gave her and sinks to groundY. ResetAll
    // waits for her arrival, or runs at once if the doll is gone.
    if (parachuteist)
        Tween::Move(*parachuteist, {0, groundY, 0}, 3)
            .Axes(Engine::Axes::Y)
            .Ease(Engine::Ease::OutSine)
            .OnComplete([this] { ResetAll(); });
    else
        ResetAll();
}

// Only the jump's own motions end at the landing: the swing, the birds and the clouds. Doors, levers and
// scanners elsewhere in the airport go on to their ends.
void MWCAirportParachuteSky::StopJumpTweens() {
    Tween::StopByName(Swing);
    if (birdSpawner)
        birdSpawner->Rest();
    if (cloudSpawner)
        cloudSpawner->StopRandomSpawning(0, "");
}

void MWCAirportParachuteSky::SetDown() {
    if (!parachuteist)
        return;
    // A doll who is in the menu is taken out first, before her place in the world is set.
    if (const Ref<MWECharacterController> doll = parachuteist->Get<MWECharacterController>(); doll && doll->IsInMenu())
        doll->PullOutFromMenu();
    parachuteist->GetTransform().SetEulerAngles({0, 0, 0});
    Vec3 at = topOfEntrance;
    // The position of the object named by landingPlace wins; topOfEntrance serves when the name is
    // empty or finds nothing.
    if (!landingPlace.empty())
        if (Engine::SceneObject* place = Engine::SceneObject::Find(landingPlace))
            at = place->GetTransform().Position();
    parachuteist->GetTransform().SetPosition({at.x, at.y, 0});
}

void MWCAirportParachuteSky::ResetAll() {
    SetMusic(oldBgMusic, true);
    hideUIHandle.Dispose();
    if (dayRewards)
        dayRewards->SetActive(true);
    Tween::StopByName(Swing);
    phase = Phase::CleaningUp;
    // The clean-up takes over the slot Land used, so one jump.Stop() ends whichever of the two is
    // running.
    jump.Restart(this, ResetAllEnum());
}

void MWCAirportParachuteSky::ResetParachute() {
    Tween::StopByName(Swing);
    if (parachute)
        if (Ref<Extensions::MWEParachuteFixer> fixer = parachute->Get<Extensions::MWEParachuteFixer>())
            fixer->LetDownParachute();
}

Routine MWCAirportParachuteSky::ResetAllEnum() {
    Tween::StopByName(Swing);
    co_await Engine::EndOfFrame();
    if (cloudSpawner)
        cloudSpawner->StopRandomSpawning(0, "");
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        cameras->onRoomChanged.Remove<&MWCAirportParachuteSky::ChangedRoom>(this);
    if (parachuteistDraggable) {
        parachuteistDraggable->OnPointerUp.Remove<&MWCAirportParachuteSky::Released>(this);
        parachuteistDraggable->lockPosition = false;
        parachuteistDraggable->SetEnabled(true);
    }
    // Her own canopy can be touched again now; a lent one stays held until it has left her slot,
    // after the wait below.
    if (!hasNoParachute)
        canopyCollider.Release();
    if (parachuteist) {
        parachuteist->GetTransform().SetEulerAngles({0, 0, 0});
        // Undoes the Kinematic body that Released may have set; without this she would go on
        // hanging.
        if (Ref<Engine::Rigidbody2D> body = parachuteist->Get<Engine::Rigidbody2D>())
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
    // Set free, she settles on the floor she came down over, which keeps her there from then on.
    if (parachuteistDraggable)
        parachuteistDraggable->BeginDrop();
    ResetParachute();
    const Ref<MWSocket> slot = accessorySocket;
    co_await Seconds(2);
    if (hasNoParachute && parachuteDraggable && parachutePoolSocket) {
        // Discard comes before Receive, as when the pack was lent, so it leaves her slot before
        // the pool takes it.
        if (slot)
            slot->Discard(*parachuteDraggable);
        canopyCollider.Release();
        parachutePoolSocket->Receive(*parachuteDraggable, true);
    }
    // Idle comes last: until the lent pack is back, about two seconds after the landing, no new
    // jump can begin.
    phase = Phase::Idle;
}

void MWCAirportParachuteSky::WhenSaving() {
    // A save in mid-jump would otherwise catch the doll in the sky and a lent pack on her back, so
    // the jump is brought to its end first.
    if (!Idle())
        FinishAtOnce();
}

void MWCAirportParachuteSky::FinishAtOnce() {
    jump.Stop();
    // In the CleaningUp phase, ResetAll has already restored the music and interface and the doll
    // is down, so just the steps after this block remain.
    if (phase == Phase::Jumping || phase == Phase::Dropping) {
        StopJumpTweens();
        HoldCamera(false);
        PlaceCamera(landingCamera);
        SetDown();
        if (parachuteist) {
            // The drop is stopped before her height is set, or the tween could move her away from
            // groundY again.
            Tween::Stop(*parachuteist);
            const Vec3 at = parachuteist->GetTransform().Position();
            parachuteist->GetTransform().SetPosition({at.x, groundY, at.z});
        }
        SetMusic(oldBgMusic, true);
        hideUIHandle.Dispose();
        if (dayRewards)
            dayRewards->SetActive(true);
    }
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        cameras->onRoomChanged.Remove<&MWCAirportParachuteSky::ChangedRoom>(this);
    if (parachuteistDraggable) {
        parachuteistDraggable->OnPointerUp.Remove<&MWCAirportParachuteSky::Released>(this);
        parachuteistDraggable->lockPosition = false;
        parachuteistDraggable->SetEnabled(true);
    }
    if (parachuteist) {
        parachuteist->GetTransform().SetEulerAngles({0, 0, 0});
        if (Ref<Engine::Rigidbody2D> body = parachuteist->Get<Engine::Rigidbody2D>())
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
    ResetParachute();
    if (hasNoParachute && parachuteDraggable && parachutePoolSocket) {
        if (accessorySocket)
            accessorySocket->Discard(*parachuteDraggable);
        parachutePoolSocket->Receive(*parachuteDraggable, false, true);
    }
    canopyCollider.Release();
    phase = Phase::Idle;
}

void MWCAirportParachuteSky::ChangedRoom(const Core::RoomInformations& to) {
    // The handler stays subscribed until ResetAllEnum has passed its end-of-frame wait, so a
    // change during the clean-up can still arrive and is ignored here.
    if (phase != Phase::Jumping && phase != Phase::Dropping)
        return;
    SetMusic(oldBgMusic, true);
    // Any change of room brings the old music back, but only these two end the jump; elsewhere
    // Land keeps running.
    if (to.RoomName != "MainMenu" && to.RoomName != "Cockpit")
        return;
    // Land is stopped first, or it would wake later and carry out the landing a second time.
    jump.Stop();
    StopJumpTweens();
    HoldCamera(false);
    PlaceCamera(landingCamera);
    SetDown();
    ResetAll();
}

MW_REGISTER(MWCAirportParachuteSky, MWBehaviour) {
    MW_FIELDS(MWCAirportParachuteSky, charButton1, charButton2, charButton3, cloudSpawner, birdCollider1, birdCollider2,
              topOfEntrance, camPos, roomArrow, leverScript, birdSpawner, parachutePool, oldBgMusic, newBgMusic,
              landingSound, shortCircuitClickable, fireScript, hideUI, landingPlace, landingCamera, groundY,
              cloudStartY, hangBelow)
}

// --- The jump lamps.

void MWCAirportParachuteLights::Show(const Ref<Engine::SceneObject>& light, bool shown) {
    if (light)
        light->SetActive(shown);
}

void MWCAirportParachuteLights::WhenStarted() {
    if (parachuteSocket) {
        parachuteSocket->OnDraggableEnterOverMe.Add<&MWCAirportParachuteLights::Entered>(this);
        parachuteSocket->OnDraggableExitOverMe.Add<&MWCAirportParachuteLights::Exited>(this);
    }
    const Engine::Transform& t = GetTransform();
    // The lamps are found by their order: the first child is red, the second green. Reordering the
    // children swaps them.
    if (t.ChildCount() > 0)
        redLight = Ref<Engine::SceneObject>(&t.Child(0)->Owner());
    if (t.ChildCount() > 1)
        greenLight = Ref<Engine::SceneObject>(&t.Child(1)->Owner());
    Show(redLight, false);
    Show(greenLight, false);
}

void MWCAirportParachuteLights::Green() {
    green.Restart(this, BlinkGreen());
}

void MWCAirportParachuteLights::Red() {
    // A green blink still running would light its lamp again during the red flash, so it is
    // stopped first.
    green.Stop();
    red.Restart(this, BlinkRed());
}

Routine MWCAirportParachuteLights::BlinkGreen() {
    // From index 0 the loop runs eleven times, 0.2 seconds apiece, about 2.2 seconds in all, and
    // leaves index at 11. With index above 10 it is skipped. The Show after it leaves the lamp
    // dark whichever way the last toggle went.
    while (index <= 10) {
        ++index;
        blink = !blink;
        co_await Seconds(0.2f);
        Show(greenLight, blink);
    }
    Show(greenLight, false);
}

Routine MWCAirportParachuteLights::BlinkRed() {
    // Stopping the green routine can leave its lamp lit, so it is put out here before the single
    // red flash.
    Show(greenLight, false);
    co_await Seconds(0.2f);
    Show(redLight, true);
    co_await Seconds(0.2f);
    Show(redLight, false);
}

MW_REGISTER(MWCAirportParachuteLights, MWBehaviour) {
    MW_FIELDS(MWCAirportParachuteLights, parachuteSocket, index)
    type.Operation<&MWCAirportParachuteLights::Green>("Green");
    type.Operation<&MWCAirportParachuteLights::Red>("Red");
}

} // namespace Mirrowen::Locations
