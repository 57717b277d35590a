/*
 * Drains a bag step by step in a routine and keeps the tube's line in keeping with it. Draining
 * needs both a bag on the stand and somebody in the bed, so whichever arrives second calls Drain,
 * and the loss of either stops the flow and hides the tube. The step reached is stored in the
 * bag's own state machine and not in the stand, so an interrupted drain goes on from there. A
 * second, separate component filters by kind what its own socket takes.
 */
#include "locations/hospital/ward/drip_stand.hpp"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

namespace {
// A bag's drain: "max" steps, "current" of them drained, and a picture for each step in "states".
Ref<Engine::StateMachine> BagMachine(const MWDraggableObject& bag) {
    return Engine::StateMachine::Find(bag.Owner());
}

// The bag's grab area: off while it drains, so that a draining bag stays on the stand.
void SetGrab(MWDraggableObject& bag, bool en) {
    if (Ref<Core::MWPhysics> physics = bag.Physics())
        if (Ref<Engine::Collider2D> grab = physics->DraggableCollider())
            grab->SetEnabled(en);
}

void ShowPicture(MWDraggableObject& bag, const Ref<Engine::Sprite>& picture) {
    if (Ref<MWSprites> sprites = bag.Sprites())
        if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetSprite(picture);
}
} // namespace

Ref<Engine::LineRenderer> MWCHospitalSetIV::Line() {
    if (!line && ivline.IsAssigned()) {
        // A failure is logged and leaves the line empty. Callers then go on without a tube, and
        // the next call tries again.
        try {
            line = ivline.Target()->GetInChildren<Engine::LineRenderer>(true);
        } catch (const std::exception& e) {
            Engine::LogError("set line exception: {}", e.what());
            line = {};
        }
    }
    return line;
}

void MWCHospitalSetIV::WhenStarted() {
    start.Restart(this, YStart());
}

Routine MWCHospitalSetIV::YStart() {
    // No handler is added until the tube's object is bound, since the handlers go on to look for
    // its line.
    while (!ivline.IsAssigned())
        co_await Seconds(0.5f);
    if (bedSocket && ivSocket) {
        ivSocket->draggableIgnoreInterogations.Add<&MWCHospitalSetIV::IgnoreSocket>(this);
        ivSocket->OnRemovedObject.Add<&MWCHospitalSetIV::HandleRemove>(this);
        ivSocket->OnDiscardObject.Add<&MWCHospitalSetIV::HandleDiscard>(this);
        bedSocket->OnReceivedObject.Add<&MWCHospitalSetIV::HandleBedRecieve>(this);
        bedSocket->OnRemovedObject.Add<&MWCHospitalSetIV::HandleBedRemove>(this);
        ivSocket->OnReceivedObject.Add<&MWCHospitalSetIV::HandleRecieve>(this);
        // What either holds is known once both sockets have taken in what lies below them.
        co_await Until(
            [bed = bedSocket, iv = ivSocket] { return !bed || !iv || (bed->Initialized() && iv->Initialized()); });
        // Either socket may have gone during the wait, so both are tested again. This starts the
        // drain for a bag and a patient that were in place before the handlers were added.
        if (bedSocket && ivSocket && bedSocket->Count() > 0)
            if (const Ref<MWDraggableObject> bag = ivSocket->FirstChild())
                Drain(bag);
    }
    co_await NextFrame();
}

bool MWCHospitalSetIV::IgnoreSocket(Ref<MWDraggableObject> draggable, Vec2) {
    const Ref<Extensions::MWEDataHolder> data = draggable->Get<Extensions::MWEDataHolder>();
    return !data || data->colors.a == 0;
}

// The tube is shown, hidden and placed as a whole by the object that holds its line.
Engine::SceneObject& MWCHospitalSetIV::TubeHolder(Engine::LineRenderer& tube) {
    Engine::Transform* parent = tube.GetTransform().Parent();
    return parent ? parent->Owner() : tube.Owner();
}

void MWCHospitalSetIV::SetLine(MWDraggableObject& bag) {
    const Ref<Engine::LineRenderer> tube = Line();
    if (!tube)
        return;
    Engine::SceneObject& holder = TubeHolder(*tube);
    holder.SetActive(true);
    Color colour = Color::White();
    if (const Ref<Extensions::MWEDataHolder> data = bag.Get<Extensions::MWEDataHolder>())
        colour = data->colors;
    if (const Ref<Engine::StateMachine> machine = BagMachine(bag)) {
        const int max = machine->GetInt("max").value_or(0), current = machine->GetInt("current").value_or(0);
        // A machine that lacks both values reads as 0 and 0, which would look drained, so max must
        // also be above zero. With max 4, only current 4 turns the tube clear.
        if (max == current && max > 0)
            colour = Color{0, 0, 0, 0}; // drained: the tube runs clear
    }
    tube->startColor = tube->endColor = colour;
    Engine::Transform& t = holder.GetTransform();
    t.SetPosition({bag.WorldPositionX(), t.LocalPosition().y, 0});
}

void MWCHospitalSetIV::UnsetLine() {
    if (const Ref<Engine::LineRenderer> tube = Line())
        TubeHolder(*tube).SetActive(false);
}

// The tube is set before the flow starts, so it shows even for a bag that YFlow turns down, such
// as one without a state machine.
void MWCHospitalSetIV::Drain(Ref<MWDraggableObject> bag) {
    SetLine(*bag);
    flow.Restart(this, YFlow(bag));
}

Routine MWCHospitalSetIV::YFlow(Ref<MWDraggableObject> bag) {
    const Ref<Engine::StateMachine> machine = BagMachine(*bag);
    if (!machine) {
        co_await NextFrame();
        co_return;
    }
    const int steps = machine->GetInt("max").value_or(0);
    int step = machine->GetInt("current").value_or(0);
    const std::vector<Ref<Engine::Sprite>> pictures = machine->GetPictures("states");
    // There must be exactly one picture for each step, which keeps pictures[step] in range. A bag
    // with 4 steps and current 4 is already empty and ends here.
    if (steps < 1 || step >= steps || pictures.empty() || steps != static_cast<int>(pictures.size())) {
        co_await NextFrame();
        co_return;
    }
    ShowPicture(*bag, pictures[step]);
    // A bag that was partly drained earlier is locked at once. A fresh one can still be grabbed
    // until its first wait is over.
    if (step != 0)
        SetGrab(*bag, false);
    while (step < steps) {
        if (!bag || !ivSocket || ivSocket->FirstChild() != bag)
            co_return; // the bag was taken off or pushed off
        co_await Seconds(waitTime);
        // The bag can be taken off or replaced during the wait, so the test is repeated before
        // anything on it is changed.
        if (!bag || !ivSocket || ivSocket->FirstChild() != bag)
            co_return;
        // The picture is chosen before the step counts up. With 4 steps the last one shows picture
        // 3 and then stores current 4, which equals max and marks the bag as drained. From step 0
        // that takes 16 seconds at the default waitTime.
        ShowPicture(*bag, pictures[step]);
        ++step;
        machine->SetInt("current", step);
        SetGrab(*bag, false);
    }
    // Called a second time because current has now reached max, which makes the tube clear.
    SetLine(*bag);
}

// With nobody in the bed the bag just hangs there, and HandleBedRecieve starts it later.
void MWCHospitalSetIV::HandleRecieve(Ref<MWDraggableObject> bag) {
    if (bedSocket && bedSocket->Count() > 0)
        Drain(bag);
}

void MWCHospitalSetIV::HandleRemove() {
    flow.Stop();
    UnsetLine();
}

// Draining leaves the grab area off and the count raised, so both are put back before DestroyMe.
// With current still equal to max, YFlow would refuse to drain the bag again.
void MWCHospitalSetIV::HandleDiscard(Ref<MWDraggableObject> bag) {
    SetGrab(*bag, true);
    if (const Ref<Engine::StateMachine> machine = BagMachine(*bag))
        machine->SetInt("current", 0);
    bag->DestroyMe();
}

void MWCHospitalSetIV::HandleBedRecieve() {
    if (!ivSocket)
        return;
    if (const Ref<MWDraggableObject> bag = ivSocket->FirstChild())
        Drain(bag);
}

// The bag keeps its count when the patient leaves: one stopped at 2 of 4 goes on from 2 for the
// next patient.
void MWCHospitalSetIV::HandleBedRemove() {
    flow.Stop();
    UnsetLine();
}

MW_COMPONENT(MWCHospitalSetIV, MWBehaviour, bedSocket, ivSocket, ivline, waitTime);

void MWCIgnoreObject::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCIgnoreObject::IgnoreDrag>(this);
}

bool MWCIgnoreObject::IgnoreDrag(Ref<MWDraggableObject> draggable, Vec2) {
    const Ref<Extensions::MWEDataHolder> data = draggable->Get<Extensions::MWEDataHolder>();
    if (!data)
        return acceptOnlyList; // a thing of no kind is refused only by an accept list
    // True refuses. With kinds 3 and 5 listed, a plain list refuses 3 and takes 4, while an accept
    // list takes 3 and refuses 4. An empty accept list refuses everything.
    const bool listed = std::find(ignoreList.begin(), ignoreList.end(), data->ints) != ignoreList.end();
    return acceptOnlyList ? !listed : listed;
}

MW_COMPONENT(MWCIgnoreObject, MWBehaviour, ignoreList, acceptOnlyList);

} // namespace Mirrowen::Locations
