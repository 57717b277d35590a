/*
 * Runs the belt, judges the suitcases on it and turns the lever's gestures into belt commands. The
 * belt's socket reports arrivals and removals; an arriving suitcase gets a verdict picture and is
 * tested, and a removed one has that undone. The lever sets the holdingRight and holdingLeft flags
 * and then calls the belt, whose frame loops run for as long as their flag stays true. Both loops
 * share one routine slot, so the belt has one direction at a time.
 */
#include "locations/airport/baggage_room/baggage_belt.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/bags/suitcase.hpp"

namespace Mirrowen::Locations {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for non-ASCII letters.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Goes by the object's name, and upper and lower case count: "BlueSuitcase2" passes, "suitcase"
// does not. Renaming an object can therefore shut it out of the belt.
bool IsSuitcase(const MWDraggableObject& d) {
    return d.Owner().Name().find("Suitcase") != std::string::npos;
}

// Searches depth first through all levels and returns the first match; the starting object itself
// is not tested. Null when there is none.
Engine::SceneObject* Below(Engine::SceneObject& o, std::string_view name) {
    Engine::Transform& t = o.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::SceneObject& child = t.Child(i)->Owner();
        if (child.Name() == name)
            return &child;
        if (Engine::SceneObject* found = Below(child, name))
            return found;
    }
    return nullptr;
}

void SetVerdictX(Engine::SpriteRenderer& verdict, float x) {
    Engine::Transform& t = verdict.GetTransform();
    Vec3 at = t.LocalPosition();
    at.x = x;
    t.SetLocalPosition(at);
}

} // namespace

// With the fragment "Knife", the name "kitchenKNIFE_2" is forbidden, since both sides are lowered
// first. Empty fragments are skipped because an empty string is found in every name and would
// forbid everything.
bool MWCAirportLuggageCheck::IsForbidden(const std::string& name, const std::vector<std::string>& fragments) {
    const std::string lower = Lower(name);
    for (const std::string& f : fragments)
        if (!f.empty() && lower.find(Lower(f)) != std::string::npos)
            return true;
    return false;
}

void MWCAirportLuggageCheck::WhenStarted() {
    sound.Attach(this, conveyorSound, {.loop = true, .spatialBlend = 1});
    for (const auto& s : spritesToChange)
        if (s)
            s->SetActive(false);
    if (!conveyorSocket)
        return;
    // Read before any suitcase is handled, as SocketRemove puts the socket back at this point.
    socketStartPos = conveyorSocket->GetTransform().Position();
    conveyorSocket->draggableIgnoreInterogations.Add<&MWCAirportLuggageCheck::IgnoresNonSuitcase>(this);
    conveyorSocket->OnBeforeReceivedObject.Add<&MWCAirportLuggageCheck::BeforeReceive>(this);
    conveyorSocket->OnRemovedObject.Add<&MWCAirportLuggageCheck::SocketRemove>(this);
    WhenLoaded();
}

// Suitcases that the room brings back on the belt are put on it again: checked, seen by the beacon and carried.
void MWCAirportLuggageCheck::WhenLoaded() {
    if (!conveyorSocket)
        return;
    // Walks its own copy of the list, so handling a suitcase cannot disturb the loop. Running this
    // again for the same suitcase adds no second verdict, because Verdict finds the one already
    // there.
    const std::vector<Ref<MWDraggableObject>> onBelt = conveyorSocket->DraggablesList();
    for (const auto& d : onBelt)
        if (d)
            PutOn(*d);
}

bool MWCAirportLuggageCheck::IgnoresNonSuitcase(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable || !IsSuitcase(*draggable);
}

// The ignore filter turns down the same objects; this check also discards a non-suitcase that
// reaches the socket some other way.
void MWCAirportLuggageCheck::BeforeReceive(Ref<MWDraggableObject> draggable) {
    if (!IsSuitcase(*draggable)) {
        conveyorSocket->Discard(*draggable);
        return;
    }
    PutOn(*draggable);
}

// Leaves hasLuggage alone when the object lacks the scanned suitcase component, so such an object
// by itself does not set the belt's loops moving.
void MWCAirportLuggageCheck::PutOn(MWDraggableObject& draggable) {
    if (!IsSuitcase(draggable))
        return;
    const Ref<Extensions::MWEScannedSuitcase> suitcase = draggable.Get<Extensions::MWEScannedSuitcase>();
    if (!suitcase)
        return;
    if (suitcase->triggerCollider)
        suitcase->triggerCollider->SetEnabled(true);
    // Asks for the picture to be made if absent. This has to come before TestTheLuggage, which
    // only looks for an existing verdict and would otherwise have nowhere to show its result.
    if (const Ref<Engine::SpriteRenderer> verdict = Verdict(draggable, true)) {
        SetVerdictX(*verdict, verdictBesideX);
        verdict->Owner().SetActive(true);
        if (const Ref<Engine::Collider2D> c = verdict->Get<Engine::Collider2D>())
            c->SetEnabled(true);
    }
    TestTheLuggage(*suitcase);
    hasLuggage = true;
}

// An empty suitcase, or one without a socket, counts as fine but gets emptySprite. Otherwise one
// forbidden item is enough: with a shirt, a knife and a hat inside and "knife" forbidden, the loop
// stops at the second item with badSprite and isOk false.
bool MWCAirportLuggageCheck::TestTheLuggage(Extensions::MWEScannedSuitcase& suitcase) {
    bool fine = true;
    Ref<Engine::Sprite> picture = emptySprite;
    const Ref<MWSocket> inside = suitcase.Socket();
    const bool empty = !inside || inside->Count() == 0;
    if (!empty) {
        picture = goodSprite;
        for (const auto& item : inside->DraggablesList())
            if (item && IsForbidden(item->Owner().Name(), forbiddenNames)) {
                fine = false;
                picture = badSprite;
                break;
            }
    }
    // With no forbidden names set, a filled suitcase keeps whatever picture it had, while isOk
    // still becomes true. The suitcase's object must also carry a MWDraggableObject, which is
    // dereferenced here.
    if (const Ref<Engine::SpriteRenderer> verdict = Verdict(*suitcase.Get<MWDraggableObject>()))
        if (empty || !forbiddenNames.empty())
            verdict->SetSprite(picture);
    suitcase.isOk = fine;
    return fine;
}

// Undoes what PutOn did to the trigger and the verdict. isOk is not touched, so the suitcase
// carries its last result away with it.
void MWCAirportLuggageCheck::SocketRemove(Ref<MWDraggableObject> draggable) {
    if (!IsSuitcase(*draggable))
        return;
    if (const Ref<Extensions::MWEScannedSuitcase> suitcase = draggable->Get<Extensions::MWEScannedSuitcase>())
        if (suitcase->triggerCollider)
            suitcase->triggerCollider->SetEnabled(false);
    if (const Ref<Engine::SpriteRenderer> verdict = Verdict(*draggable)) {
        verdict->SetSprite(nullptr);
        SetVerdictX(*verdict, 0);
        verdict->Owner().SetActive(false);
    }
    if (conveyorSocket)
        conveyorSocket->GetTransform().SetPosition(socketStartPos);
    // Counted afresh rather than set to false, since other suitcases may still lie on the belt.
    hasLuggage = conveyorSocket && conveyorSocket->Count() > 0;
}

// Without make, a suitcase that has no verdict yields an empty reference, so callers must test the
// result.
Ref<Engine::SpriteRenderer> MWCAirportLuggageCheck::Verdict(MWDraggableObject& draggable, bool make) const {
    if (Engine::SceneObject* v = Below(draggable.Owner(), "Verdict"))
        return v->Get<Engine::SpriteRenderer>();
    if (!make)
        return {};
    const Ref<MWSprites> sprites = draggable.Sprites();
    Engine::SceneObject* v = Engine::SceneObject::Create("Verdict", draggable.Owner().GetScene());
    // The parent is set first because the local position and scale below are measured from it.
    v->GetTransform().SetParent(sprites ? &sprites->GetTransform() : &draggable.GetTransform(), false);
    v->GetTransform().SetLocalPosition(verdictAt);
    v->GetTransform().SetLocalScale({verdictScale, verdictScale, 1});
    auto& r = v->Add<Engine::SpriteRenderer>();
    r.SetSortingOrder(4);
    return Ref<Engine::SpriteRenderer>(&r);
}

// The caller must set holdingRight beforehand: MoveRight tests it before its first step and would
// end at once. HoldingLeft needs holdingLeft in the same way.
void MWCAirportLuggageCheck::HoldingRight() {
    for (const auto& a : normalAnims)
        if (a)
            a->PlayTheAnimation();
    running.Restart(this, MoveRight());
}

void MWCAirportLuggageCheck::HoldingLeft() {
    for (const auto& a : reverseAnims)
        if (a)
            a->PlayTheAnimation();
    running.Restart(this, MoveLeft());
}

// The routine is stopped before the sound, because its loop switches the sound on every frame. The
// holding flags stay as they are; the lever's Stop clears them.
void MWCAirportLuggageCheck::StopSound() {
    running.Stop();
    for (const auto* list : {&normalAnims, &reverseAnims})
        for (const auto& a : *list)
            if (a)
                a->StopAnimation(true);
    sound.Stop();
}

Routine MWCAirportLuggageCheck::MoveRight() {
    while (holdingRight && conveyorSocket) {
        sound.SetPlaying(true);
        // The limit is tested before the step, so a suitcase may end up to one step past it: with
        // maxPos 5, speed 1 and a 0.02 second frame, one at 4.99 moves to 5.01 and then rests.
        // Multiplying by the frame time keeps the speed independent of the frame rate.
        for (const auto& d : conveyorSocket->DraggablesList())
            if (d && hasLuggage && d->WorldPositionX() <= maxPos)
                d->SetWorldPositionX(d->WorldPositionX() + speed * Engine::DeltaTime());
        co_await NextFrame();
    }
}

// One suitcase at most leaves the belt a frame, the last of those past its end.
Routine MWCAirportLuggageCheck::MoveLeft() {
    while (holdingLeft && conveyorSocket) {
        sound.SetPlaying(true);
        // Only noted during the loop and removed after it, so the socket's contents do not change
        // while they are being walked. Any others past the end wait for later frames.
        Ref<MWDraggableObject> leaving;
        for (const auto& d : conveyorSocket->DraggablesList()) {
            if (!d)
                continue;
            if (hasLuggage && d->WorldPositionX() >= minPos)
                d->SetWorldPositionX(d->WorldPositionX() - speed * Engine::DeltaTime());
            if (d->WorldPositionX() <= mostLeftPosition)
                leaving = d;
        }
        if (leaving) {
            // Off the belt, then down from the hall's end of the chute.
            conveyorSocket->Remove(*leaving);
            // mainHallwayPos serves when hallDrop is empty or names nothing in the scene. A
            // leading slash is cut off before the search, so "/Hall/Chute" is looked up as
            // "Hall/Chute".
            Vec3 to = mainHallwayPos;
            std::string_view path = hallDrop;
            if (path.starts_with('/'))
                path.remove_prefix(1);
            if (!path.empty())
                if (Engine::SceneObject* drop = Engine::SceneObject::Find(path))
                    to = drop->GetTransform().Position();
            // Takes x and y from the drop point but keeps the suitcase's own z, so its depth does
            // not change.
            leaving->GetTransform().SetPosition({to.x, to.y, leaving->WorldPositionZ()});
            leaving->BeginDrop();
        }
        co_await NextFrame();
    }
}

// --- The lever.

int MWCAirportConveyorLever::Shown() const {
    // The lever has no position variable: the active child picture is its state. If none of the
    // first three is active, it counts as standing in the middle.
    for (int i = 0; i < 3 && i < NumOfChilds(); ++i)
        if (GetTransform().Child(i)->Owner().ActiveSelf())
            return i;
    return 1;
}

void MWCAirportConveyorLever::Show(int position) {
    for (int i = 0; i < 3 && i < NumOfChilds(); ++i)
        GetTransform().Child(i)->Owner().SetActive(i == position);
}

void MWCAirportConveyorLever::WhenStarted() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&MWCAirportConveyorLever::ChangedRoom>(this);
    // Belt and picture both begin at stop, so they agree before the first press.
    if (luggageCheck)
        luggageCheck->StopSound();
    clickable->OnPointerDown.Add<&MWCAirportConveyorLever::PointerDown>(this);
    clickable->OnPointerUp.Add<&MWCAirportConveyorLever::PointerUp>(this);
    for (const auto& arrow : {roomClickable1, roomClickable2})
        if (arrow)
            arrow->OnPointerDown.Add<&MWCAirportConveyorLever::ClickedArrow>(this);
    Show(1);
}

// Returning early when the belt already runs right keeps a repeated press from restarting the
// animations and the routine.
void MWCAirportConveyorLever::GoRight() {
    if (!luggageCheck || luggageCheck->holdingRight)
        return;
    // Both flags change before the belt is called, since its loop reads them. GoLeft mirrors this.
    luggageCheck->holdingRight = true;
    luggageCheck->holdingLeft = false;
    luggageCheck->HoldingRight();
    Show(2);
}

void MWCAirportConveyorLever::GoLeft() {
    if (!luggageCheck || luggageCheck->holdingLeft)
        return;
    luggageCheck->holdingLeft = true;
    luggageCheck->holdingRight = false;
    luggageCheck->HoldingLeft();
    Show(0);
}

// Also works without a belt: the lever's picture still returns to the middle.
void MWCAirportConveyorLever::Stop() {
    if (luggageCheck) {
        luggageCheck->holdingLeft = luggageCheck->holdingRight = false;
        luggageCheck->StopSound();
    }
    Show(1);
}

// A press moves the lever to the nearest detent.
void MWCAirportConveyorLever::PointerDown(Vec2 p) {
    mouseDown = p;
    int nearest = -1;
    float best = 0;
    for (std::size_t i = 0; i < buttonPositions.size(); ++i) {
        const Vec3 b = buttonPositions[i];
        // A detent's z adds to its distance, as the press has none. For detents at x -1, 0 and 1
        // with y and z 0, a press at (2, 0) is 3, 2 and 1 away, so index 2 wins and the belt runs
        // right. On a tie the lower index stays; with no detents nothing happens.
        const float d = std::hypot(p.x - b.x, p.y - b.y, b.z);
        if (nearest < 0 || d < best) {
            nearest = static_cast<int>(i);
            best = d;
        }
    }
    if (nearest == 2)
        GoRight();
    else if (nearest == 1)
        Stop();
    else if (nearest == 0)
        GoLeft();
}

// A swipe moves it one position further the way it went.
void MWCAirportConveyorLever::PointerUp(Vec2 p) {
    // PointerDown has already moved the lever, so the swipe counts from the detent that was
    // pressed. Pressing left and swiping right runs the belt left, then stops it on release; a
    // release at the same x changes nothing.
    const int shown = Shown();
    if (p.x > mouseDown.x) {
        if (shown == 0)
            Stop();
        else if (shown == 1)
            GoRight();
    } else if (p.x < mouseDown.x) {
        if (shown == 2)
            Stop();
        else if (shown == 1)
            GoLeft();
    }
}

void MWCAirportConveyorLever::ClickedArrow() {
    Stop();
}

// Leaving the room stops the belt and lets the lever spring back to the middle, so every detent works on return.
void MWCAirportConveyorLever::ChangedRoom() {
    Stop();
}

MW_COMPONENT(MWCAirportLuggageCheck, MWBehaviour, normalAnims, reverseAnims, mostLeftPosition, mainHallwayPos, hallDrop,
             conveyorSound, forbiddenNames, conveyorSocket, spritesToChange, minPos, maxPos, speed, goodSprite,
             badSprite, emptySprite, verdictAt, verdictScale);
MW_COMPONENT(MWCAirportConveyorLever, MWBehaviour, luggageCheck, roomClickable1, roomClickable2, buttonPositions);

} // namespace Mirrowen::Locations
