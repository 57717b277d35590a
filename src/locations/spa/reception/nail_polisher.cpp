/*
 * Starts painting when the second of two things arrives, bottle or sitter, in whichever order they
 * come. Each arrival restarts one routine, which checks for both, lends the brush to the arm,
 * plays the motion and waits. Reset undoes this, and is shared by the routine's end, the sitter's
 * leaving, a save and the registered operation. While painting runs, bottleOff keeps the bottle's
 * drag collider held.
 */
#include "locations/spa/reception/nail_polisher.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

using Extensions::CharacterBodyType;

namespace {

// The transform that the brush hangs under, or null for a bottle without sprites.
Ref<Engine::Transform> Sprites(const MWDraggableObject& bottle) {
    const Ref<MWSprites> sprites = bottle.Sprites();
    return sprites ? Ref<Engine::Transform>(&sprites->GetTransform()) : nullptr;
}

} // namespace

void MWCSpaNailPolisher::WhenStarted() {
    nailPolish = Get<MWSocket>();
    if (nailPolish) {
        nailPolish->OnRemovedObject.Add<&MWCSpaNailPolisher::HandleBottleOut>(this);
        nailPolish->OnReceivedObject.Add<&MWCSpaNailPolisher::HandleBottleIn>(this);
    }
    if (rightCharSock) {
        rightCharSock->OnRemovedObject.Add<&MWCSpaNailPolisher::HandleSitterOut>(this);
        rightCharSock->OnReceivedObject.Add<&MWCSpaNailPolisher::HandleSitterIn>(this);
    }
    if (sound)
        audContr = BorrowSound(*this, sound, {.keep = true, .at = this});
    if (audContr)
        audContr->SetLoop(false);
}

void MWCSpaNailPolisher::HandleBottleIn(Ref<MWDraggableObject> bottle) {
    currentNailPolisher = bottle;
    const Ref<Engine::Transform> sprites = Sprites(*bottle);
    // The brush is taken to be the second child, hence the test for more than one. Without it
    // movingPart is null and painting goes on with no brush to move.
    movingPart = sprites && sprites->ChildCount() > 1 ? sprites->Child(1) : nullptr;
    painting.Restart(this, StartPainting());
}

void MWCSpaNailPolisher::HandleSitterIn() {
    if (currentNailPolisher)
        painting.Restart(this, StartPainting());
}

// Touchable means that no hold is kept. With no bottle, or one without physics, there is nothing
// to hold and the call does nothing.
void MWCSpaNailPolisher::BottleTouchable(bool on) {
    if (on) {
        bottleOff.Release();
        return;
    }
    if (const Ref<Core::MWPhysics> physics = currentNailPolisher ? currentNailPolisher->Physics() : nullptr)
        bottleOff = Hold(physics->DraggableCollider());
}

// The sitter is looked up afresh under the seat's socket at each start, since the routine is also
// begun by the bottle's arrival, when the seat may be empty.
Routine MWCSpaNailPolisher::StartPainting() {
    const Ref<Extensions::MWECharacterController> sitter =
        rightCharSock ? rightCharSock->GetInChildren<Extensions::MWECharacterController>(true) : nullptr;
    if (!currentNailPolisher || !sitter || sitter->bodyType == CharacterBodyType::Baby) {
        co_await NextFrame();
        co_return;
    }
    if (audContr)
        audContr->Play();
    BottleTouchable(false);
    if (movingPart && animParent) {
        // The parent changes first because the local position counts from it: zero then puts the
        // brush right at animParent.
        movingPart->SetParent(animParent.Get());
        movingPart->SetLocalPosition({0, 0, 0});
    }
    if (particle && sitter->socketData.rightHand)
        particle->SetWorldPosition(sitter->socketData.rightHand->WorldPosition());
    if (anim) {
        switch (sitter->bodyType) {
        // The motions were named for other sitters than the ones they suit.
        case CharacterBodyType::Adult:
            anim->Play("nailPolisherKid");
            break;
        case CharacterBodyType::Teenager:
            anim->Play("nailPolisherTeen");
            break;
        // Covers each remaining body type; babies have already been turned away above.
        default:
            anim->Play("nailPolisherAdult");
            break;
        }
    }
    if (particle) {
        // The colour goes in before Play, so the sparkles start out in it. A bottle without a data
        // holder leaves the former colour in place.
        if (const Ref<Extensions::MWEDataHolder> polish = currentNailPolisher->Get<Extensions::MWEDataHolder>())
            if (const Ref<Engine::ParticleSystem> ps = particle->ParticleSystem())
                ps->startColor = polish->colors;
        particle->Play();
    }
    co_await Seconds(paintTime);
    // Reset stops this routine: it is the last step.
    Reset();
}

void MWCSpaNailPolisher::Reset() {
    // Stopping comes first, so that a routine still waiting out its 2.5 s cannot wake later and
    // reset a second time.
    painting.Stop();
    if (anim)
        anim->Play("Default");
    if (!currentNailPolisher)
        return;
    if (const Ref<Engine::Transform> sprites = Sprites(*currentNailPolisher); sprites && movingPart) {
        // The same order as on the way out: back under the bottle's sprites first, then turned
        // upright and set 0.25 above their origin. Repeating this on an idle polisher puts the
        // brush in the same place.
        movingPart->SetParent(sprites.Get());
        movingPart->SetRotation(Engine::Quat::Identity());
        movingPart->SetLocalPosition({0, 0.25f, 0});
    }
    BottleTouchable(true);
}

MW_REGISTER(MWCSpaNailPolisher, MWBehaviour) {
    MW_FIELDS(MWCSpaNailPolisher, rightCharSock, animParent, anim, sound, particle)
    type.Operation<&MWCSpaNailPolisher::Reset>("Reset");
}

} // namespace Mirrowen::Locations
