/*
 * Each spot turns the drag events of its hover region into particles and sound, while the sounds
 * and their playing flags sit in one component looked up through the spot's parents. A drag step
 * compares the pointer's x with the last one kept in dragPos, and starts a sound only if its flag
 * is down. The flag falls when the clip's length has run out or when the tool is released, which a
 * spot listens for once a tool has been dragged over it.
 */
#include "locations/police/pets_yard/bubbles.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {
std::string Lower(std::string s) {
    // tolower takes only values that fit an unsigned char, hence the cast from a char that may be
    // negative.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
bool NameHas(const MWDraggableObject& d, const char* part) {
    // Only the name is lowered, so part has to be given in lower case.
    return Lower(d.Owner().Name()).find(part) != std::string::npos;
}
} // namespace

void MWCPoliceBubblesSound::WhenStarted() {
    ac = BorrowSound(*this, spongeSound, {.at = this});
    ac2 = BorrowSound(*this, squeegSound, {.at = this});
}

void MWCPoliceBubblesSound::PlaySpongeSound() {
    // The flag goes up even without a controller. The timer takes it down after 2.173 seconds, so
    // a steady scrub starts the clip again only then.
    isPlayingSponge = true;
    if (ac)
        ac->Play();
    After(*this, SPONGE_LENGTH, &MWCPoliceBubblesSound::SpongeSoundStopped);
}

void MWCPoliceBubblesSound::PlaySqueegeeSound() {
    isPlayingSqueegee = true;
    if (ac2)
        ac2->Play();
    After(*this, SQUEEGEE_LENGTH, &MWCPoliceBubblesSound::SqueegeeSoundStopped);
}

void MWCPoliceBubbles2::WhenStarted() {
    bubblesSound = GetInParent<MWCPoliceBubblesSound>();
    ps = Get<Extensions::MWEInstantiateParticleSystem>();
    hover = Get<MWHovering>();
    if (!hover)
        return;
    hover->OnDragOverRegion.Add<&MWCPoliceBubbles2::DragOverHover>(this);
    hover->OnDraggableEnterRegion.Add<&MWCPoliceBubbles2::Hover_OnDraggableEnterRegion>(this);
    hover->OnDraggableLeaveRegion.Add<&MWCPoliceBubbles2::Hover_OnDraggableLeaveRegion>(this);
    hover->OnDraggableDropOverRegion.Add<&MWCPoliceBubbles2::Hover_OnDraggableDropOverRegion>(this);
}

bool MWCPoliceBubbles2::Held(const MWDraggableObject& tool) {
    // The layer id is looked up on the first call and shared by all spots. A tool without a
    // sorting group counts as not held.
    static const std::int32_t draggableLayer = Engine::SortingLayer::NameToId("S_DRAGGABLE");
    const Ref<Engine::SortingGroup> group = tool.Get<Engine::SortingGroup>();
    return group && group->SortingLayerId() == draggableLayer;
}

void MWCPoliceBubbles2::StopParticles() {
    if (Ref<Engine::ParticleSystem> system = ps ? ps->ParticleSystem() : Ref<Engine::ParticleSystem>())
        system->Stop(true);
}

void MWCPoliceBubbles2::Hover_OnDraggableDropOverRegion() {
    StopParticles();
}

void MWCPoliceBubbles2::Hover_OnDraggableLeaveRegion() {
    StopParticles();
}

void MWCPoliceBubbles2::Hover_OnDraggableEnterRegion(Ref<MWDraggableObject> draggable, Vec2) {
    if (Ref<Engine::ParticleSystem> system = ps ? ps->ParticleSystem() : Ref<Engine::ParticleSystem>();
        system && !NameHas(*draggable, "squeegee"))
        system->Play(true);
}

void MWCPoliceBubbles2::HearRelease(MWDraggableObject& tool) {
    // Drag steps call this again and again, so the old subscription goes first; otherwise one
    // release could run the handler many times.
    tool.OnPointerUp.Remove<&MWCPoliceBubbles2::Draggable_OnPointerUp>(this);
    tool.OnPointerUp.Add<&MWCPoliceBubbles2::Draggable_OnPointerUp>(this);
}

void MWCPoliceBubbles2::DragOverHover(Ref<MWDraggableObject> draggable, Vec2 position) {
    const bool held = Held(*draggable);
    const bool hasSystem = ps && ps->ParticleSystem();
    if (hasSystem && NameHas(*draggable, "sponge") && held) {
        // The emitter jumps to the pointer only while the effect is not playing, so running
        // bubbles are not dragged along.
        if (!ps->isPlaying) {
            ps->GetTransform().SetPosition({position.x, position.y, 0});
            HearRelease(*draggable);
            // Only sideways movement sounds: going from x 1.0 to 1.2 starts the scrub, going
            // straight up at x 1.0 does not. dragPos is stored after this test, or the two would
            // always be equal.
            if (position.x != dragPos.x && bubblesSound && !bubblesSound->isPlayingSponge)
                bubblesSound->PlaySpongeSound();
        }
        dragPos = position;
    }
    const bool squeegee = draggable->Owner().Name() == SQUEEGEE;
    if (hasSystem && squeegee && held && ps->ParticleSystem()->IsPlaying())
        ps->ParticleSystem()->Stop(true);
    // The squeak does not depend on the particles, so a spot without bubbles sounds too.
    if (squeegee) {
        HearRelease(*draggable);
        if (position.x != dragPos.x && bubblesSound && !bubblesSound->isPlayingSqueegee)
            bubblesSound->PlaySqueegeeSound();
        dragPos = position;
    }
}

void MWCPoliceBubbles2::Draggable_OnPointerUp(Ref<MWBehaviour> sender) {
    const Ref<MWDraggableObject> tool = sender.As<MWDraggableObject>();
    if (!tool)
        return;
    StopSound(*tool);
    tool->OnPointerUp.Remove<&MWCPoliceBubbles2::Draggable_OnPointerUp>(this);
}

void MWCPoliceBubbles2::StopSound(MWDraggableObject& draggable) {
    if (!bubblesSound)
        return;
    const std::string& name = draggable.Owner().Name();
    if (name == SQUEEGEE) {
        if (bubblesSound->ac2)
            bubblesSound->ac2->Stop();
        // Clearing the flag along with the sound lets the next stroke start it at once instead of
        // waiting for the timer.
        bubblesSound->isPlayingSqueegee = false;
    } else if (name == SPONGE) {
        if (bubblesSound->ac)
            bubblesSound->ac->Stop();
        bubblesSound->isPlayingSponge = false;
    }
}

MW_REGISTER(MWCPoliceBubblesSound, MWBehaviour) {
    MW_FIELDS(MWCPoliceBubblesSound, squeegSound, spongeSound, isPlayingSponge, isPlayingSqueegee)
    type.Operation<&MWCPoliceBubblesSound::SpongeSoundStopped>("SpongeSoundStopped");
    type.Operation<&MWCPoliceBubblesSound::SqueegeeSoundStopped>("SqueegeeSoundStopped");
}
// A spot registers no fields: it finds its partners again at its start.
MW_REGISTER(MWCPoliceBubbles2, MWBehaviour) {}

} // namespace Mirrowen::Locations
