/*
 * Runs the manhole as a chain of events. The lever animation's end opens it and its start shuts
 * it; both handlers set onOff and start Wait, which times the cover, the ladder and the lever.
 * Start resolves the references and subscribes the handlers, and EachFrame does nothing until it
 * has done so. The lever's box collider is the one lock, switched by Wait, by the brick sockets'
 * events and by EachFrame. A character put on the ladder is carried to the room above by a routine
 * of its own.
 */
#include "locations/police/basement/manhole.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {

constexpr int LadderDown = 3; // the ladder's frame when it is down

void SlideTo(Engine::SceneObject* half, float x) {
    if (half)
        Tween::Move(*half, {x, 0, 0}).Axes(Engine::Axes::X).Local().Speed(2).Ease(Engine::Ease::InSine);
}

void Show(Engine::SceneObject* o, bool shown) {
    if (o)
        o->SetActive(shown);
}

void Play(const Ref<MWAudioController>& ac) {
    if (ac)
        ac->Play();
}

Ref<MWSocket> SocketOf(Engine::SceneObject* o) {
    return o ? o->Get<MWSocket>() : nullptr;
}

// No object, or one without a socket, counts as 0, so BricksAway takes a brick place that is not
// set as clear.
int CountIn(Engine::SceneObject* o) {
    const Ref<MWSocket> s = SocketOf(o);
    return s ? s->Count() : 0;
}

void SetBox(const Ref<Engine::BoxCollider2D>& box, bool on) {
    if (box)
        box->SetEnabled(on);
}

void SetSortingLayer(MWDraggableObject& character, const char* layer) {
    character.SetSortingLayerID(Engine::SortingLayer::NameToId(layer));
}

} // namespace

void MWCPoliceManHole::WhenStarted() {
    Engine::StartRoutine(*this, Start());
}

Routine MWCPoliceManHole::Start() {
    leverAnim = Get<Extensions::MWEClickObjectAnimation>();
    // The references may be filled in some frames after the start. Everything below uses them, so
    // nothing is subscribed before all three are assigned.
    while (!bricksGo.IsAssigned() || !ledderSocket.IsAssigned() || !rledder.IsAssigned())
        co_await Engine::EndOfFrame();
    ledder = rledder.GetTarget<Extensions::MWEObjectAnimation>();
    if (ledder)
        ledder->onEndAnimReached.Add<&MWCPoliceManHole::Ledder_onEndAnimReached>(this);
    leverClick = Get<MWClickableObject>();
    if (leverAnim) {
        leverAnim->onEndAnimReached.Add<&MWCPoliceManHole::LeverAnim_onEndAnimReached>(this);
        leverAnim->onStartAnimReached.Add<&MWCPoliceManHole::LeverAnim_onStartAnimReached>(this);
    }
    if (const Ref<MWSocket> ladder = LadderSocket())
        ladder->OnReceivedObject.Add<&MWCPoliceManHole::LedderSocket_OnReceivedObject>(this);
    for (const Ref<MWSocket>& s : bricksGo.Target()->GetAllInChildren<MWSocket>(true)) {
        s->OnReceivedObject.Add<&MWCPoliceManHole::Socket_OnReceivedObject>(this);
        s->OnRemovedObject.Add<&MWCPoliceManHole::Socket_OnRemovedObject>(this);
    }
    if (closeSound)
        ac = BorrowSound(*this, closeSound, {.keep = true, .at = this});
    if (openSound)
        ac2 = BorrowSound(*this, openSound, {.keep = true, .at = this});
    if (ledderSound)
        ac3 = BorrowSound(*this, ledderSound, {.keep = true, .at = this});
    // A ladder that is down already at the start gets what the handlers show after an opening: the
    // arrow and the way to the basement.
    if (ledder && ledder->index == LadderDown) {
        Show(arrow, true);
        Show(goToBasement, true);
    }
    // Set before the two seconds' wait, so that EachFrame can hold the lever locked during it.
    started = true;
    co_await Seconds(2);
    // Looks for active draggables under the place and does not use the socket's count. The result
    // can only unlock the lever; with a brick found, it is left as it is.
    auto holdsBrick = [](Engine::SceneObject* place) {
        const Ref<MWSocket> s = SocketOf(place);
        if (!s)
            return false;
        for (const Ref<MWDraggableObject>& d : s->Owner().GetAllInChildren<MWDraggableObject>())
            if (d->Owner().ActiveInHierarchy())
                return true;
        return false;
    };
    if (brickSocket.IsAssigned() && leverClick && !holdsBrick(brickSocket) && !holdsBrick(brickSocket1))
        SetLever(true);
}

Ref<MWSocket> MWCPoliceManHole::LadderSocket() const {
    return ledderSocket.GetTarget<MWSocket>();
}

void MWCPoliceManHole::SetLever(bool on) {
    if (leverClick)
        SetBox(leverClick->Get<Engine::BoxCollider2D>(), on);
}

bool MWCPoliceManHole::BricksAway() const {
    return CountIn(brickSocket) == 0 && CountIn(brickSocket1) == 0;
}

void MWCPoliceManHole::ShowHole(bool closed) {
    if (Engine::SceneObject* hole = holeOutside) {
        const Engine::Transform& t = hole->GetTransform();
        // Only the first two children are switched, and fewer if the hole has fewer.
        for (int i = 0; i < 2 && i < t.ChildCount(); ++i)
            t.Child(i)->Owner().SetActive(closed);
    }
}

void MWCPoliceManHole::LeverAnim_onEndAnimReached() {
    Play(ac2);
    // onOff must be set before Wait starts, since Wait chooses its half by it.
    onOff = true;
    SetLever(false);
    SlideTo(left, 2.8f);
    SlideTo(right, 5.25f);
    Engine::StartRoutine(*this, Wait());
    ShowHole(false);
    Show(goToBasement, true);
}

void MWCPoliceManHole::LeverAnim_onStartAnimReached() {
    Show(arrow, false);
    onOff = false;
    // The ladder's box goes off before the ladder moves up, so it takes nobody on the way. Wait
    // turns it on again only when the ladder is sent down.
    if (const Ref<MWSocket> ladder = LadderSocket())
        SetBox(ladder->Owner().Get<Engine::BoxCollider2D>(), false);
    SetLever(false);
    if (ledder)
        ledder->PlayTheAnimation();
    Play(ac3);
    Engine::StartRoutine(*this, Wait());
    ShowHole(true);
    Show(goToBasement, false);
}

void MWCPoliceManHole::Ledder_onEndAnimReached() {
    Show(arrow, true);
}

// One routine for both ways: the ladder comes down once the cover is open, and the cover shuts once the ladder is
// up. The lever stays locked until the move is over, and longer while a brick lies on it.
Routine MWCPoliceManHole::Wait() {
    if (onOff) {
        // Opening: the ladder starts 1.2 seconds after the cover, and the lever can come free 0.7
        // later, at 1.9 in all. Shutting: the cover starts at 1.2, its sound comes at 1.65 and the
        // lever can come free at 2.35.
        co_await Seconds(1.2f);
        if (ledder)
            ledder->PlayTheAnimation();
        Play(ac3);
        if (const Ref<MWSocket> ladder = LadderSocket())
            SetBox(ladder->Owner().Get<Engine::BoxCollider2D>(), true);
        co_await Seconds(0.7f);
        // The bricks are counted only now, after the waits, because one may have been laid down
        // during the move.
        if (BricksAway())
            SetLever(true);
        OnLadderActivated();
    }
    if (!onOff) {
        co_await Seconds(1.2f);
        SlideTo(left, 3.781f);
        SlideTo(right, 4.407f);
        co_await Seconds(0.45f);
        Play(ac);
        co_await Seconds(0.7f);
        if (BricksAway())
            SetLever(true);
    }
}

void MWCPoliceManHole::LedderSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    Engine::StartRoutine(*this, GoToEntranceRoom(draggable));
}

// Up the ladder in a second, then down in the room above, where the camera follows.
Routine MWCPoliceManHole::GoToEntranceRoom(Ref<MWDraggableObject> character) {
    // The character can vanish during any wait, so it is tested again after each one before it is
    // touched.
    co_await Seconds(0.1f);
    if (!character)
        co_return;
    SetSortingLayer(*character, "S_DRAGGABLE");
    const Vec3 p0 = character->GetTransform().Position();
    const float end = Engine::Time() + 1;
    while (end > Engine::Time() && character) {
        if (Engine::SceneObject* top = charUp) {
            // t runs from 0 to 1 over the second: with end at 11, time 10.25 gives 0.25, a quarter
            // of the way from p0. The top is read each frame, so it may move. Without charUp the
            // character stays put, but the second still passes.
            const float t = 1 - (end - Engine::Time());
            character->GetTransform().SetPosition(p0 + (top->GetTransform().Position() - p0) * t);
        }
        co_await NextFrame();
    }
    if (!character)
        co_return;
    // The move comes before DiscardAll, so the character is already in the room above when the
    // ladder lets go of it.
    if (Engine::SceneObject* landing = charRoomPos)
        character->GetTransform().SetPosition(landing->GetTransform().Position());
    if (const Ref<MWSocket> ladder = LadderSocket())
        ladder->DiscardAll();
    // Ends the change of layer made for the climb.
    SetSortingLayer(*character, "S_INTERACTIVE");
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->GoToRoom(room.RoomName, 1, 0);
}

void MWCPoliceManHole::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    Engine::StartRoutine(*this, EnableLever(draggable));
}

// A brick tucked out of sight does not lock the lever.
Routine MWCPoliceManHole::EnableLever(Ref<MWDraggableObject> draggable) {
    co_await Seconds(0.3f);
    if (!draggable)
        co_return;
    const Ref<MWSprites> sprites = draggable->Sprites();
    // Sets the lever either way: visible sprites lock it, hidden ones unlock it. A draggable
    // without sprites counts as hidden.
    SetLever(!(sprites && sprites->Owner().ActiveInHierarchy()));
}

void MWCPoliceManHole::Socket_OnRemovedObject() {
    // With one brick left the counts are 1 and 0 and the lever locks; with the last one gone both
    // are 0 and it unlocks. The two tests cannot both hold.
    if (CountIn(brickSocket) == 1 || CountIn(brickSocket1) == 1)
        SetLever(false);
    if (BricksAway())
        SetLever(true);
}

void MWCPoliceManHole::EachFrame() {
    if (!started)
        return;
    const Engine::Transform& t = GetTransform();
    // While the second child is active the lever is locked anew each frame, whatever the other
    // handlers set. This only locks: once the child is inactive, the lever waits for one of them
    // to free it.
    if (t.ChildCount() > 1 && t.Child(1)->Owner().ActiveInHierarchy())
        SetLever(false);
}

MW_COMPONENT(MWCPoliceManHole, MWBehaviour, left, right, bricksGo, ledderSocket, brickSocket, brickSocket1, rledder,
             charUp, charRoomPos, room, arrow, holeOutside, goToBasement, closeSound, openSound, ledderSound);

} // namespace Mirrowen::Locations
