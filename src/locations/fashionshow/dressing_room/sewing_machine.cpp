/*
 * Turns a hat and a spool lying in two sockets into a timed sewing run. An arrival in either
 * socket leads to Sew, which goes on only with a spool present, then holds both things, starts the
 * effects and sets two timers. The first, AddDecorToHat, changes the hat and lets go of both
 * things; the second, Stop, ends the animation and the particles. Saving runs whichever of the two
 * is still pending at once, in the same order.
 */
#include "locations/fashionshow/dressing_room/sewing_machine.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/fashionshow/shared/custom_sound.hpp"

namespace Mirrowen::Locations {

namespace {

// The decoration appears 0.2 seconds before the needle stops, so the hat is already changed while
// the effects run out.
constexpr float DecorAfter = 0.8f;
constexpr float StopAfter = 1;

// The hat's parts below its pictures: the decorations (each child one) and what shows once it is decorated.
Ref<Engine::SceneObject> HatPart(const MWDraggableObject& hat, int index) {
    // The parts lie two levels down, under the hat's first child: index 1 is the group of
    // decorations, index 2 the decorated look. A first child with two children has part 1 but
    // gives an empty reference for part 2, and the callers skip an empty part.
    const Engine::Transform& t = hat.GetTransform();
    if (t.ChildCount() < 1 || t.Child(0)->ChildCount() <= index)
        return {};
    return Ref<Engine::SceneObject>(&t.Child(0)->Child(index)->Owner());
}

// Every box a finger takes the thing by.
std::vector<Held> HoldBoxes(const MWDraggableObject& thing) {
    std::vector<Held> held;
    for (const Ref<Engine::BoxCollider2D>& box : thing.Owner().GetAll<Engine::BoxCollider2D>())
        held.push_back(Hold(Ref<Engine::Collider2D>(box)));
    return held;
}

} // namespace

void MWCFashionShowSewingMachine::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket) {
        socket->OnReceivedObject.Add<&MWCFashionShowSewingMachine::Socket_OnReceivedObject>(this);
        socket->OnRemovedObject.Add<&MWCFashionShowSewingMachine::Socket_OnRemovedObject>(this);
    }
    if (threadSocket)
        threadSocket->OnReceivedObject.Add<&MWCFashionShowSewingMachine::ThreadSocket_OnReceivedObject>(this);
    sewing = FashionShow::CustomSound(*this, sound);
}

void MWCFashionShowSewingMachine::Socket_OnReceivedObject(Ref<MWDraggableObject> object) {
    Sew(*object);
}

void MWCFashionShowSewingMachine::ThreadSocket_OnReceivedObject() {
    // A hat that was put in before the spool starts sewing now. With the work place empty nothing
    // happens, and the hat's own arrival starts it later.
    if (socket)
        if (const Ref<MWDraggableObject> waiting = socket->GetDraggableAtIndex(0))
            Sew(*waiting);
}

void MWCFashionShowSewingMachine::Sew(MWDraggableObject& object) {
    // This check makes the order of arrival irrelevant: a hat without a spool leaves here before
    // anything is held or changed.
    const Ref<MWDraggableObject> thread = threadSocket ? threadSocket->GetDraggableAtIndex(0) : nullptr;
    if (!thread)
        return;
    threadHeld = HoldBoxes(*thread);
    hat = Ref<MWDraggableObject>(&object);
    DecorGroup = HatPart(object, 1);
    if (ps)
        ps->Play();
    if (anim)
        anim->Play("sewingMachine");
    hatHeld = HoldBoxes(object);
    // Timers of an earlier run are dropped, so a new start gets its full 0.8 and 1 seconds and is
    // not cut short by an old Stop.
    decorating.Cancel();
    stopping.Cancel();
    decorating = After(*this, DecorAfter, &MWCFashionShowSewingMachine::AddDecorToHat);
    stopping = After(*this, StopAfter, &MWCFashionShowSewingMachine::Stop);
    FashionShow::Play(sewing);
}

void MWCFashionShowSewingMachine::AddDecorToHat() {
    // The method can also be called directly, by a save or as an operation; cancelling its timer
    // keeps the decoration from being drawn a second time.
    decorating.Cancel();
    if (DecorGroup) {
        Engine::Transform& group = DecorGroup->GetTransform();
        // All decorations go off first, so a hat that was sewn before shows one and not two. The
        // draw may pick the same one again.
        for (Engine::Transform* decoration : group.Children())
            decoration->Owner().SetActive(false);
        if (group.ChildCount() > 0)
            group.Child(Engine::GameRandom().Range(0, group.ChildCount()))->Owner().SetActive(true);
    }
    if (hat)
        if (const Ref<Engine::SceneObject> decorated = HatPart(*hat, 2))
            decorated->SetActive(true);
    // Both things are free from here on, while the animation and the particles run until Stop.
    hatHeld.clear();
    threadHeld.clear();
}

void MWCFashionShowSewingMachine::Stop() {
    stopping.Cancel();
    if (anim)
        anim->Play("Default");
    if (ps)
        ps->Stop();
    // Already empty after a full run; this matters when Stop comes before the decoration.
    threadHeld.clear();
}

void MWCFashionShowSewingMachine::Socket_OnRemovedObject() {
    // A hat taken out between the decoration and the stop ends the effects at once instead of at
    // the full second.
    Stop();
}

// A save finishes the sewing now, so that no hat or spool is written held and the hat keeps its decoration.
void MWCFashionShowSewingMachine::WhenSaving() {
    // The decoration comes before the stop, as with the timers. A save at 0.5 seconds runs both,
    // one at 0.9 just the stop.
    if (decorating.Pending())
        AddDecorToHat();
    if (stopping.Pending())
        Stop();
}

MW_REGISTER(MWCFashionShowSewingMachine, MWBehaviour) {
    MW_FIELDS(MWCFashionShowSewingMachine, sound, ps, anim, threadSocket);
    type.Operation<&MWCFashionShowSewingMachine::AddDecorToHat>("AddDecorToHat");
    type.Operation<&MWCFashionShowSewingMachine::Stop>("Stop");
}

} // namespace Mirrowen::Locations
