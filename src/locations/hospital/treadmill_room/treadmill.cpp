/*
 * Keeps the mask, hose, motor sound and screen in step with whether the treadmill's socket holds
 * something. The start places the mask and sets the sound at once; YSetup then waits for the mask
 * reference before it builds the hose, subscribes to the socket and tells the screen. From then on
 * the receive and remove handlers switch everything, with isOn as the shared flag that lets the
 * hose be drawn. A separate routine redraws the hose each frame while that flag holds.
 */
#include "locations/hospital/treadmill_room/treadmill.hpp"

#include <exception>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/hospital/hose.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {
const MWECharacterController* CharacterOf(const MWDraggableObject* thing) {
    return thing ? thing->Get<MWECharacterController>().Get() : nullptr;
}

void Bob(Engine::SceneObject& o) {
    // Goes 0.05 up and back in strokes of 0.18 seconds, until HandleRemove stops the tween.
    Engine::Tween::MoveBy(o, {0, 0.05f, 0}, 0.18f).Ease(Engine::Ease::Linear).PingPong();
}
} // namespace

void MWCHospitalThreadmill::WhenStarted() {
    socket = GetInChildren<MWSocket>(true);
    if (sound) {
        aud = BorrowSound(*this, sound, {.at = this});
        if (aud)
            aud->SetLoop(true);
    }
    const Ref<MWDraggableObject> runner = socket ? socket->FirstChild() : Ref<MWDraggableObject>();
    isOn = static_cast<bool>(runner);
    SetMask(CharacterOf(runner.Get()));
    if (isOn)
        PlaySound();
    else
        StopSound();
    setup.Restart(this, YSetup());
}

Routine MWCHospitalThreadmill::YSetup() {
    while (!mask.IsAssigned())
        co_await Seconds(0.2f);
    if (end)
        target = BuildHose(*end, points);
    line = GetInChildren<Engine::LineRenderer>(true);
    if (line) {
        try {
            line->SetEnabled(true);
            line->useWorldSpace = true;
            if (material)
                line->SetSharedMaterial(material);
            line->SetWidth(width, width);
        } catch (const std::exception& e) {
            Engine::LogError("threadmill exception: {}", e.what());
        }
    }
    Engine::Transform& held = mask.Target()->GetTransform();
    // The mask's end of the hose is added after BuildHose has had the list, and before the line's
    // point count is taken, so that the count includes it.
    if (held.ChildCount() > 0)
        points.emplace_back(held.Child(0));
    if (line)
        line->SetPositionCount(static_cast<int>(points.size()));
    if (socket) {
        socket->OnReceivedObject.Add<&MWCHospitalThreadmill::HandleRecieve>(this);
        socket->OnRemovedObject.Add<&MWCHospitalThreadmill::HandleRemove>(this);
    }
    setUp = true;
    moveLine.Stop();
    // Nobody listened to the socket during the wait above, so its occupancy is read afresh here.
    if (!socket || socket->Count() == 0) {
        ShowLine(false);
        Tell("False");
        co_return;
    }
    Tell("True");
    ShowLine(true);
    isOn = true;
    moveLine.Restart(this, YMoveLine());
}

// The event goes to the machine on the mask's parent; if the mask, the parent or the machine is
// missing, nothing is sent.
void MWCHospitalThreadmill::Tell(const char* event) {
    if (Engine::SceneObject* m = mask)
        if (Engine::Transform* parent = m->GetTransform().Parent())
            if (Ref<Engine::StateMachine> machine = Engine::StateMachine::Find(parent->Owner()))
                machine->SendEvent(event);
}

void MWCHospitalThreadmill::ShowLine(bool show) {
    // The sorting group is switched, not the line itself, so the line's own Enabled flag, which
    // the drawing code tests, does not change here.
    if (line)
        if (Ref<Engine::SortingGroup> group = line->Owner().Get<Engine::SortingGroup>())
            group->SetEnabled(show);
}

void MWCHospitalThreadmill::SetMask(Vec3 position) {
    if (Engine::SceneObject* m = mask)
        m->GetTransform().SetPosition(position);
}

// Null parks the mask. A character without a mouth point leaves the mask where it is, yet mask and
// socket still bob.
void MWCHospitalThreadmill::SetMask(const MWECharacterController* character) {
    if (!character) {
        SetMask(parked);
        return;
    }
    if (character->socketData.mouth)
        SetMask(character->socketData.mouth->WorldPosition3());
    if (Engine::SceneObject* m = mask) {
        Bob(*m);
        if (socket)
            Bob(socket->Owner());
    }
}

void MWCHospitalThreadmill::PlaySound() {
    if (aud && !aud->IsPlaying())
        aud->Play();
}

void MWCHospitalThreadmill::StopSound() {
    if (aud)
        aud->Stop();
}

void MWCHospitalThreadmill::HandleRecieve(Ref<MWDraggableObject> object) {
    // Must be set before the hose routine starts, because MoveLine draws nothing while it is
    // false.
    isOn = true;
    SetMask(CharacterOf(object.Get()));
    PlaySound();
    ShowLine(true);
    Tell("True");
    moveLine.Restart(this, YMoveLine());
}

void MWCHospitalThreadmill::HandleRemove() {
    isOn = false;
    moveLine.Stop();
    ShowLine(false);
    // Both tweens are stopped before the positions are reset below; a tween still running would
    // move the socket or the mask away again.
    if (socket)
        Engine::Tween::Stop(socket->Owner());
    StopSound();
    if (Engine::SceneObject* m = mask) {
        Tell("False");
        Engine::Tween::Stop(*m);
    }
    // Undoes whatever part of a bob the socket was left in.
    if (socket)
        socket->SetLocalPosition({0, 0});
    SetMask(nullptr);
}

Routine MWCHospitalThreadmill::YMoveLine() {
    // Draws once straight away, then waits 0.2 seconds before following the mask frame by frame.
    MoveLine();
    co_await Seconds(0.2f);
    while (isOn && line && line->Enabled()) {
        MoveLine();
        co_await NextFrame();
    }
}

void MWCHospitalThreadmill::MoveLine() {
    if (isOn && line && line->Enabled())
        DrawHose(points, target, *line);
}

MW_COMPONENT(MWCHospitalThreadmill, MWBehaviour, mask, end, sound, material, width);

} // namespace Mirrowen::Locations
