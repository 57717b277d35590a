// Shampoo: held over a doll's or a pet's hat socket, it tilts and foams the hair.
#include <cmath>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/global_scheduler.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/wearables/wig.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

namespace {
// Tag() adds the object's Id to these, as in "shamp_tilt42", so that one bottle never stops
// another's routine in the shared scheduler.
constexpr const char* TiltTag = "shamp_tilt";
constexpr const char* ResetTag = "shamp_reset";

// Turns the bottle from where it is to the angle, over a fifth of a second.
Engine::Routine YTiltBottle(Ref<Core::MWDraggableObject> bottle, float angle) {
    if (!bottle)
        co_return;
    // Starting from the present angle lets a turn that was cut short go on without a jump.
    const float start = bottle->LocalRotation();
    float t = 0;
    while (t < 1 && bottle) {
        // At 0.02 seconds a frame t grows by 0.1, so a turn from 0 to 80 moves 8 degrees a frame
        // and takes about ten frames. The clamp makes the last step land on the angle itself.
        t = std::clamp(t + 5 * Engine::DeltaTime(), 0.f, 1.f);
        bottle->SetLocalRotation(start + t * (angle - start));
        co_await Engine::NextFrame();
    }
}
} // namespace

void MWEShampoo::WhenStarted() {
    draggable = Get<Core::MWDraggableObject>();
}

void MWEShampoo::WhenDestroyed() {
    // The scheduler holds these routines, not this object, so they are stopped by tag here.
    Cancel(TiltTag);
    Cancel(ResetTag);
}

std::string MWEShampoo::Tag(const char* tag) const {
    return tag + std::to_string(Id());
}

void MWEShampoo::Cancel(const char* tag) {
    Engine::GlobalScheduler::Kill(Tag(tag));
}

void MWEShampoo::Tilt(const char* tag, float angle) {
    Engine::GlobalScheduler::Start(YTiltBottle(draggable, angle), Tag(tag));
}

// A look that isn't set leaves the bottle's sprite as it is.
void MWEShampoo::ShowBottle(const Ref<Engine::Sprite>& look) {
    if (!look || !draggable)
        return;
    if (Ref<Core::MWSprites> sprites = draggable->Sprites())
        if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetSprite(look);
}

void MWEShampoo::OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    ShowBottle(opened);
}

void MWEShampoo::OnPointerUp(Ref<Core::MWBehaviour>, Vec2) {
    // Both turns are stopped before the new one starts; two at once would each write the bottle's
    // rotation every frame.
    Cancel(TiltTag);
    Cancel(ResetTag);
    Tilt(ResetTag, 0);
    ShowBottle(closed);
}

void MWEShampoo::OnOverSocketExit(Ref<Core::MWBehaviour>, Ref<MWSocket>) {
    Cancel(TiltTag);
    Tilt(ResetTag, 0);
}

void MWEShampoo::OnOverSocketHold(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || (socket->socketTag.name != "Default\\CharHat" && socket->socketTag.name != "Pets\\PetWearHats"))
        return;
    Ref<MWECharacterController> doll = socket->GetInParent<MWECharacterController>(true);
    Ref<MWEPetController> pet = doll ? nullptr : socket->GetInParent<MWEPetController>(true);
    // The two cases differ on missing sockets: a doll without a hat socket is refused, while a pet
    // without a hat or outfit socket counts as bare. A pet is looked for only when there is no
    // doll.
    if (doll && doll->socketData.hat && doll->socketData.hat->Count() == 0 && !doll->hasShampooPS() &&
        doll->charState() != CharState::Sleeping) {
        if (bubbles.IsAssigned())
            doll->addShampoo(bubbles.Target(), bubbleSound, resetAfter);
    } else if (pet && (!pet->socketData.hat || pet->socketData.hat->Count() == 0) &&
               (!pet->socketData.outfit || pet->socketData.outfit->Count() == 0) && !pet->hasShampooPS()) {
        if (bubbles.IsAssigned())
            pet->addShampoo(bubbles.Target(), bubbleSound, resetAfter);
    } else {
        // While hasShampooPS() is true, further hold calls leave here, so they don't start the
        // tilt over.
        return;
    }
    // A bottle still turning upright from an earlier exit must stop doing so, or it would pull
    // against the tilt.
    Cancel(ResetTag);
    Tilt(TiltTag, 80);
}

MW_REGISTER(MWEShampoo, Core::MWInteractive) {
    MW_FIELDS(MWEShampoo, bubbles, closed, opened, bubbleSound, resetAfter);
}

} // namespace Mirrowen::Extensions
