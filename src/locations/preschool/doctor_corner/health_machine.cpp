/*
 * The scanner drives the machine: held over a child, it runs a count-down that ends in
 * StartMachine, and Examine then finds or draws the child's condition, prints a card and shows the
 * pictures. The scanner's counterCo and the machine's examCo are separate routines, so an
 * examination outlives the count-down that began it. The adverts and the examination share the
 * second screen, which is why the adverts stop before an examination and start again after it. The
 * first screen is revealed by the count-down and hidden when the examination ends or is stopped.
 */
#include "locations/preschool/doctor_corner/health_machine.hpp"

#include <algorithm>
#include <array>

#include "core/objects/mw_identifier.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/preschool/doctor_corner/patient_register.hpp"
#include "locations/preschool/doctor_corner/printer.hpp"

namespace Mirrowen::Locations {

namespace {

// An index outside the list leaves the picture on the screen as it is, so a condition code without
// a picture does no harm.
void Show(const Ref<Engine::SpriteRenderer>& screen, const std::vector<Ref<Engine::Sprite>>& pictures, int index) {
    if (screen && index >= 0 && index < static_cast<int>(pictures.size()))
        screen->SetSprite(pictures[index]);
}

void Reveal(const Ref<Engine::SpriteRenderer>& screen, bool shown) {
    if (screen)
        screen->Owner().SetActive(shown);
}

} // namespace

// --- The machine.

void MWCPreschoolHealthMachine::WhenStarted() {
    StartRoutine(*this, YAssignPrinter());
}

Routine MWCPreschoolHealthMachine::YAssignPrinter() {
    // The reference may not be assigned yet when the machine starts, so it is looked at once a
    // frame. Until it is found, examinations run without printing a card.
    while (!rPrinter.IsAssigned())
        co_await NextFrame();
    printer = rPrinter.GetTarget<MWCPreschoolPrinter>();
}

void MWCPreschoolHealthMachine::StartMachine(int id) {
    StopAds();
    examCo.Restart(this, Examine(id));
}

void MWCPreschoolHealthMachine::StopMachine() {
    examCo.Stop();
    StartAds();
    Reveal(screen1, false);
}

void MWCPreschoolHealthMachine::StartAds() {
    // The scanner calls StopMachine on each held frame away from a child. Without this check the
    // adverts would begin again at the first one every time.
    if (!advCo.IsRunning())
        advCo.Restart(this, ComputerScreen());
}

void MWCPreschoolHealthMachine::StopAds() {
    advCo.Stop();
}

void MWCPreschoolHealthMachine::PlayAudio() {
    // The controller is kept so that StopAudio can cut off the sound this call started.
    if (sound)
        ac = PlayOnce(*this, sound);
}

void MWCPreschoolHealthMachine::StopAudio() {
    if (ac)
        ac->Stop();
}

void MWCPreschoolHealthMachine::ShowOnScreen1(Ref<Engine::Sprite> picture) {
    if (screen1)
        screen1->SetSprite(picture);
}

Routine MWCPreschoolHealthMachine::Examine(int id) {
    MWCPreschoolPatients* patients = MWCPreschoolPatients::Instance;
    int code = patients ? patients->CheckForPatient(id) : MWCPreschoolPatients::NotRegistered;
    if (code == MWCPreschoolPatients::NotRegistered) {
        // std::max keeps the upper bound at 1 or more when there are no pictures. Without a
        // register the draw isn't kept, so the same child may get another condition next time.
        code = Engine::GameRandom().Range(0, std::max(1, static_cast<int>(conditions1.size())));
        if (patients)
            patients->AddPatient(id, code);
    }
    if (printer)
        printer->Spawn(code);
    // The first screen is not revealed here: the scanner's CountDown has done that before it calls
    // StartMachine.
    Show(screen1, conditions1, code);
    Show(screen2, conditions2, code);
    co_await Seconds(ShowFor);
    StartAds();
    Reveal(screen1, false);
}

Routine MWCPreschoolHealthMachine::ComputerScreen() {
    for (;;) {
        for (std::size_t i = 0; i < adverts.size(); ++i) {
            Show(screen2, adverts, static_cast<int>(i));
            co_await Seconds(ShowFor);
        }
        // Gives the frame back even when there are no adverts. Without it, an empty list would
        // make this endless loop spin without ever pausing.
        co_await NextFrame();
    }
}

// --- The scanner.

namespace {

void Sort(const Ref<MWBehaviour>& pressed, Core::SpriteLayer layer) {
    if (auto sorted = pressed.As<Core::IRequireOrderAndLayerUpdate>())
        sorted->UpdateSorting(MWCPreschoolHealthMachineScanner::Order, layer);
}

} // namespace

void MWCPreschoolHealthMachineScanner::WhenStarted() {
    // The origin is a local position, while a held scanner is placed in world coordinates.
    GetTransform().SetLocalPosition(origin);
    if (Ref<MWClickableObject> clickable = *this)
        Sort(clickable, Core::SpriteLayer::S_INTERACTIVE);
    Owner().SetLayer(Engine::Layers::Interactive);
}

void MWCPreschoolHealthMachineScanner::OnPointerDown(Ref<MWBehaviour> sender, Vec2) {
    // A glide still running would pull the scanner back towards its hook against the pointer.
    glide.Stop();
    Sort(sender, Core::SpriteLayer::S_DRAGGABLE);
    // Out of its own way: the point query below finds the children, not the scanner.
    Owner().SetLayer(Engine::Layers::Water);
}

void MWCPreschoolHealthMachineScanner::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    GetTransform().SetPosition({position.x, position.y, 0});
    character = {};
    // At most eight colliders are looked at, and the first one with a character controller is
    // taken as the child.
    std::array<Ref<Engine::Collider2D>, 8> hits;
    const int n = Engine::Physics2D::OverlapPoint(position, hits, Engine::LayerMask{1u << Engine::Layers::Interactive});
    for (int i = 0; i < n && !character; ++i)
        if (hits[i]->Get<Extensions::MWECharacterController>())
            character = Ref<Engine::Transform>(&hits[i]->GetTransform());

    // One examination for each visit: alreadyCalled stays up while the scanner rests on the child,
    // even after the pictures are gone, and is cleared only on a frame with no child below and no
    // examination running.
    if (character && !alreadyCalled) {
        const Ref<Core::MWIdentifier> identifier = character->Owner().Get<Core::MWIdentifier>();
        if (!identifier)
            return; // a child without an identifier is not examined
        alreadyCalled = true;
        if (healthMachine) {
            healthMachine->PlayAudio();
            healthMachine->StopAds();
            healthMachine->examCo.Stop();
        }
        counterCo.Restart(this, CountDown(identifier->ID));
    } else if (!character) {
        // An examination that has begun finishes even when the scanner has left the child.
        if (healthMachine && healthMachine->examCo.IsRunning())
            return;
        // Leaving during the count-down ends it before it can reach StartMachine, and clearing the
        // flag lets the next child start a new one.
        counterCo.Stop();
        alreadyCalled = false;
        if (healthMachine) {
            healthMachine->StopAudio();
            healthMachine->StopMachine();
        }
    }
}

void MWCPreschoolHealthMachineScanner::OnPointerUp(Ref<MWBehaviour> sender, Vec2) {
    Sort(sender, Core::SpriteLayer::S_INTERACTIVE);
    if (healthMachine) {
        healthMachine->StopAudio();
        healthMachine->StopMachine();
    }
    character = {};
    Owner().SetLayer(Engine::Layers::Interactive);
    glide.Restart(this, ResetPosition());
}

Routine MWCPreschoolHealthMachineScanner::CountDown(int id) {
    if (!healthMachine)
        co_return;
    Reveal(healthMachine->screen1, true);
    // Three pictures at 0.7 seconds each delay the examination by 2.1 seconds. With no pictures it
    // starts at once.
    for (const Ref<Engine::Sprite>& frame : healthMachine->countDownFrames) {
        healthMachine->ShowOnScreen1(frame);
        co_await Seconds(CountDownStep);
    }
    healthMachine->StartMachine(id);
}

Routine MWCPreschoolHealthMachineScanner::ResetPosition() {
    // The time stays a double until the difference is taken, so the short remainder keeps its
    // precision after a long run.
    const double end = Engine::Now().time + 0.5;
    while (Engine::Now().time < end) {
        // The factor 2 is one divided by the half second above, and the two must change together.
        // With 0.25 seconds left t is 0.5, and the scanner covers half of the distance that still
        // remains in that frame.
        const float t = std::clamp(1 - 2 * static_cast<float>(end - Engine::Now().time), 0.f, 1.f);
        Engine::Transform& tr = GetTransform();
        const Vec3 at = tr.LocalPosition();
        tr.SetLocalPosition(at + (origin - at) * t);
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCPreschoolHealthMachine, MWBehaviour, countDownFrames, adverts, screen1, conditions1, screen2,
             conditions2, sound, rPrinter);
MW_COMPONENT(MWCPreschoolHealthMachineScanner, MWInteractive, origin, healthMachine);

} // namespace Mirrowen::Locations
