/*
 * Starts one routine when two conditions meet: a lit flame and a listed vial on the socket.
 * Whichever comes second starts it, the tap on the burner or the arrival of the vial. The routine
 * shows and pulses a bowl, waits, then hides it and sets off the vial's own effects. StopReaction
 * ends it during the wait, while effects past that point run outside the routine. Whether the
 * flame is lit is read from its effect, not from a flag.
 */
#include "locations/school/science_room/alchemy_machine.hpp"

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/school/school_sound.hpp"
#include "locations/school/science_room/identity.hpp"

namespace Mirrowen::Locations {

void MWCSchoolAlchemyMachine::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCSchoolAlchemyMachine::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCSchoolAlchemyMachine::Socket_OnRemovedObject>(this);
    socket->draggableIgnoreInterogations.Add<&MWCSchoolAlchemyMachine::IgnoreInterogation>(this);
    if (fire) {
        fire->OnPointerDown.Add<&MWCSchoolAlchemyMachine::Fire_OnPointerDown>(this);
        // Looked up once, here; without an effect below the burner, taps on it do nothing.
        flame = fire->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    }
    fireController = SchoolSound(*this, fireLoop, true);
    reactionController = SchoolSound(*this, vialInSocket, false);
}

// The stand senses only the listed vials.
bool MWCSchoolAlchemyMachine::IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2) {
    return EntryOf(*draggable) == nullptr;
}

// The first entry with the same identifier number wins. An object without an identifier counts as
// 0, so a vial needs a number of its own to be told apart. The pointer leads into vials and holds
// only while that list is unchanged.
const MWCSchoolAlchemyMachine::VialAndReaction*
MWCSchoolAlchemyMachine::EntryOf(const MWDraggableObject& draggable) const {
    const int id = IdentifierOf(draggable.Owner());
    for (const VialAndReaction& entry : vials)
        if (entry.vial && IdentifierOf(*entry.vial) == id)
            return &entry;
    return nullptr;
}

bool MWCSchoolAlchemyMachine::Burning() const {
    return flame && flame->isPlaying;
}

void MWCSchoolAlchemyMachine::Fire_OnPointerDown() {
    if (!flame)
        return;
    const Ref<Engine::SpriteRenderer> burner = fire->Get<Engine::SpriteRenderer>();
    if (Burning()) {
        // Bubbling ends with the flame, but the vial stays on the stand and reacts anew when the
        // burner is lit again.
        StopReaction();
        if (fireController)
            fireController->Stop();
        flame->Stop();
        if (burner && fireOff)
            burner->SetSprite(fireOff);
        return;
    }
    if (fireController)
        fireController->Play();
    flame->Play();
    if (burner && fireOn)
        burner->SetSprite(fireOn);
    if (const Ref<MWDraggableObject> standing = socket->FirstChild())
        reaction.Restart(this, DoReaction(standing));
}

void MWCSchoolAlchemyMachine::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    if (Burning())
        reaction.Restart(this, DoReaction(draggable));
}

void MWCSchoolAlchemyMachine::Socket_OnRemovedObject() {
    StopReaction();
}

Routine MWCSchoolAlchemyMachine::DoReaction(Ref<MWDraggableObject> draggable) {
    if (reactionController)
        reactionController->Play();
    const VialAndReaction* found = EntryOf(*draggable);
    if (!found)
        co_return;
    // A copy, since the routine sleeps for four seconds below and a pointer into vials might not
    // outlive a change to the list.
    const VialAndReaction entry = *found;
    Ref<Engine::SceneObject> bowl = inBowlReactionRainbow;
    // Alpha decides: a colour of {0, 1, 0, 1} tints the plain bowl green, while the default alpha
    // of 0 keeps the rainbow bowl chosen above. The tint comes before the bowl is shown, so it
    // does not appear in the last vial's colour.
    if (entry.vialColor.a > 0) {
        bowl = inBowlReaction;
        if (bowl)
            for (const Ref<Engine::SpriteRenderer>& sprite : bowl->GetAllInChildren<Engine::SpriteRenderer>(true))
                sprite->SetColor(entry.vialColor);
    }
    if (bowl) {
        bowl->SetActive(true);
        Engine::Tween::Scale(*bowl, {1.2f, 1.2f, 1}, 0.4f)
            .Local()
            .Axes(Engine::Axes::XY)
            .Ease(Engine::Ease::Linear)
            .PingPong();
    }
    co_await Seconds(BubblingTime);
    StopKolvan(inBowlReaction);
    StopKolvan(inBowlReactionRainbow);
    PlayOnce(*this, entry.reactionSound, {.at = this});
    if (entry.part) {
        entry.part->Play();
        // The glass cracks by the name of the effect's object, which must contain violet in lower
        // case.
        if (entry.part->Owner().Name().find("violet") != std::string::npos && brokenGlass) {
            brokenGlass->SetActive(true);
            mendGlass = After(*this, GlassMendsAfter, &MWCSchoolAlchemyMachine::FixGlass);
        }
    } else if (rainbowAnim) {
        rainbowAnim->Play("rainbowVial");
    }
}

// A reaction already going off, and the glass's mending, go on by themselves.
void MWCSchoolAlchemyMachine::StopReaction() {
    reaction.Stop();
    if (reactionController)
        reactionController->Stop();
    StopKolvan(inBowlReaction);
    StopKolvan(inBowlReactionRainbow);
}

void MWCSchoolAlchemyMachine::StopKolvan(const Ref<Engine::SceneObject>& bowl) {
    if (!bowl)
        return;
    // Stopped first, or the tween could scale the bowl again after the reset.
    Engine::Tween::Stop(*bowl);
    bowl->SetActive(false);
    bowl->GetTransform().SetLocalScale({1, 1, 1});
}

// The flame is not kept, so the burner shows out, and a flask saved bubbling or cracked is still and whole.
void MWCSchoolAlchemyMachine::WhenLoaded() {
    StopReaction();
    FixGlass();
    if (fire && fireOff && !Burning())
        if (const Ref<Engine::SpriteRenderer> burner = fire->Get<Engine::SpriteRenderer>())
            burner->SetSprite(fireOff);
}

void MWCSchoolAlchemyMachine::FixGlass() {
    if (brokenGlass)
        brokenGlass->SetActive(false);
}

MW_STRUCT(MWCSchoolAlchemyMachine::VialAndReaction, vial, part, vialColor, reactionSound);
MW_COMPONENT(MWCSchoolAlchemyMachine, MWBehaviour, vials, rainbowAnim, fire, fireOn, fireOff, inBowlReaction,
             inBowlReactionRainbow, brokenGlass, fireLoop, vialInSocket);

} // namespace Mirrowen::Locations
