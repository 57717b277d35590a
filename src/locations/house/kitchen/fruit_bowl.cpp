/*
 * Seats each known fruit at its own place in the bowl and swaps its box collider between an
 * outside and an inside shape. The socket first asks ShouldBeIgnored, which turns away whatever is
 * not in rmgList; a received fruit then goes to its place at once or by a slide, and a removed one
 * gets its outside box back. Fruits already there at the start go through the same receiving path,
 * after a wait for the list's references.
 */
#include "locations/house/kitchen/fruit_bowl.hpp"

#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/elapsed.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

// --- The fruit bowl.

void MWEHomeFruitBowlSocket::WhenStarted() {
    if (!Fill(sock))
        return;
    sock->draggableIgnoreInterogations.Add<&MWEHomeFruitBowlSocket::ShouldBeIgnored>(this);
    sock->OnReceivedObject.Add<&MWEHomeFruitBowlSocket::HandleReceive>(this);
    sock->OnRemovedObject.Add<&MWEHomeFruitBowlSocket::HandleRemove>(this);
    Engine::StartRoutine(*this, PlaceFruitsInBowl());
}

// Fruits already in the bowl (a room coming back from its save) take their places again, once the references are
// bound to their objects.
Engine::Routine MWEHomeFruitBowlSocket::PlaceFruitsInBowl() {
    // Only the first entry is watched, as a sign for the whole list; an empty list does not wait.
    while (!rmgList.empty() && !rmgList.front().receivedID)
        co_await Engine::NextFrame();
    if (sock && sock->GetTransform().ChildCount() > 0)
        for (auto& fruit : Owner().GetAllInChildren<MWDraggableObject>(true))
            HandleReceive(this, fruit);
}

bool MWEHomeFruitBowlSocket::GetFruitPairFromRGameObject(const MWDraggableObject& draggable,
                                                         RGameObjectFruitPair& out) const {
    for (const auto& pair : rmgList)
        if (pair.receivedID && pair.receivedID.Get() == &draggable.Owner()) {
            out = pair;
            return true;
        }
    // A failed search also resets out, so no earlier pair is left in it.
    out = {};
    return false;
}

bool MWEHomeFruitBowlSocket::ShouldBeIgnored(Ref<MWDraggableObject> draggable, Vec2) {
    RGameObjectFruitPair pair;
    // True means the bowl refuses the thing, and a null one is refused too.
    return !draggable || !GetFruitPairFromRGameObject(*draggable, pair);
}

void MWEHomeFruitBowlSocket::SetBox(MWDraggableObject& object, Vec2 offset, Vec2 size) {
    if (auto physics = object.Physics())
        if (auto* box = dynamic_cast<Engine::BoxCollider2D*>(physics->DraggableCollider().Get())) {
            box->SetSize(size);
            box->SetOffset(offset);
        }
}

void MWEHomeFruitBowlSocket::HandleReceive(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    RGameObjectFruitPair pair;
    // A known fruit with no place set stays as the socket left it, box included.
    if (!object || !GetFruitPairFromRGameObject(*object, pair) || !pair.receivedTransform)
        return;
    const Engine::Transform& place = pair.receivedTransform->GetTransform();
    if (sock && sock->MoveToAnimation) {
        // The routine takes its arguments by value, so they outlast the local pair while it waits
        // between frames.
        Engine::StartRoutine(*this,
                             SocketEnterAnimation(object, pair.receivedTransform, pair.inBowlOffset, pair.inBowlSize));
    } else {
        const Engine::Vec3 p = place.Position();
        object->SetWorldPosition({p.x, p.y});
        SetBox(*object, pair.inBowlOffset, pair.inBowlSize);
    }
    // Angle and scale are set here for both branches; the slide itself changes only position and,
    // at its end, the box.
    object->GetTransform().SetLocalEulerAngles(place.LocalEulerAngles());
    object->GetTransform().SetLocalScale(place.LocalScale());
}

Engine::Routine MWEHomeFruitBowlSocket::SocketEnterAnimation(Ref<MWDraggableObject> object,
                                                             Ref<Engine::SceneObject> place, Vec2 offset, Vec2 size) {
    const Vec2 start = object->WorldPosition();
    // A fruit already on its place (one the room brought back) has no way to go: it is seated at once, or its large
    // touch area would reach over its neighbours for the length of a slide.
    const Engine::Vec3 goal = place->GetTransform().Position();
    bool over = std::abs(goal.x - start.x) < 1e-4f && std::abs(goal.y - start.y) < 1e-4f;
    // The slide counts its first frame whole, in ticks, and is at its place on the frame its time is up.
    const float speed = sock ? sock->MoveToAnimationSpeed : 6.f;
    // A speed of 6 gives a slide of 1/6, about 0.17 seconds; zero or less gives no length instead
    // of a division by zero.
    const float length = speed > 0 ? 1 / speed : 0;
    const Engine::Elapsed sliding;
    while (object && place && !over) {
        // Set before the move, so the last step is still made and the loop ends after one more
        // frame.
        over = sliding.Reached(length);
        // Read anew each frame, so the slide follows a place that moves. From start.x = 1 to
        // target.x = 3, k = 0.5 puts the fruit at 2.
        const Engine::Vec3 target = place->GetTransform().Position();
        const float k = sliding.Of(length);
        object->SetWorldPosition({start.x + k * (target.x - start.x), start.y + k * (target.y - start.y)});
        co_await Engine::NextFrame();
    }
    if (object)
        SetBox(*object, offset, size);
}

void MWEHomeFruitBowlSocket::HandleRemove(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    RGameObjectFruitPair pair;
    // The place is not needed here, so an entry without one still restores its outside box.
    if (object && GetFruitPairFromRGameObject(*object, pair))
        SetBox(*object, pair.defaultOffset, pair.defaultSize);
}

MW_STRUCT(MWEHomeFruitBowlSocket::RGameObjectFruitPair, receivedID, receivedTransform, defaultOffset, defaultSize,
          inBowlOffset, inBowlSize);

MW_COMPONENT(MWEHomeFruitBowlSocket, MWBehaviour, rmgList);

} // namespace Mirrowen::Locations
