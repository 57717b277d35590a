// The care items that act while held over a doll: shampoo, the toothbrush, the hair dye and the perfume.
#include <cmath>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/global_scheduler.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/care/mwe_care_items.hpp"
#include "extensions/characters/mwe_character_controller.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/mwe_pet_controller.hpp"
#include "extensions/wearables/mwe_wig.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

namespace {
// These items act from socket and hover callbacks while they are carried, and each has its own
// guard against starting over on repeated calls: the foam check of the doll or pet for the
// shampoo, canBrush for the brush, the colour comparison for the dye and alreadyCalled for the
// perfume. The shampoo's turns run on the global scheduler and are found again by tag, so opposing
// turns must be cancelled by name. The brush instead owns its scrub routine, sound and foam, and
// StopBrushing ends all three.
constexpr const char* TiltTag = "shamp_tilt";
constexpr const char* ResetTag = "shamp_reset";

void PlayCareClip(const Ref<Engine::AudioClip>& clip) {
    if (clip)
        if (Ref<Core::MWSoundManager> manager = Core::MWSoundManager::Instance)
            manager->Play(clip, 1);
}
bool SameCareColor(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compared without a square root: 0.500 against 0.501 in one channel gives 0.000001, well over
    // the limit, so the colours count as different.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Turns the bottle from where it is to the angle, over a fifth of a second.
Engine::Routine YTiltBottle(Ref<Core::MWDraggableObject> bottle, float angle) {
    if (!bottle)
        co_return;
    // The start angle is read once; reading it anew in each frame would turn the even movement
    // into one that slows down.
    const float start = bottle->LocalRotation();
    float t = 0;
    // The bottle is tested in each round, since it may be destroyed between two frames.
    while (t < 1 && bottle) {
        // At 60 frames a second t grows by about 0.083, so the turn takes about 12 frames. The
        // clamp makes the last step land on the angle instead of beyond it.
        t = std::clamp(t + 5 * Engine::DeltaTime(), 0.f, 1.f);
        bottle->SetLocalRotation(start + t * (angle - start));
        co_await Engine::NextFrame();
    }
}
} // namespace

// --- Shampoo.

void MWEShampoo::WhenStarted() {
    draggable = Get<Core::MWDraggableObject>();
}

void MWEShampoo::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    // The turns belong to the global scheduler, not to this object, so they have to be ended here
    // by tag.
    Cancel(TiltTag);
    Cancel(ResetTag);
}

std::string MWEShampoo::Tag(const char* tag) const {
    // The id keeps bottles apart: for id 42 the tilt runs as "shamp_tilt42", and cancelling it
    // leaves another bottle's turn alone.
    return tag + std::to_string(Id());
}

void MWEShampoo::Cancel(const char* tag) {
    Engine::GlobalScheduler::Kill(Tag(tag));
}

void MWEShampoo::Tilt(const char* tag, float angle) {
    Engine::GlobalScheduler::Start(YTiltBottle(draggable, angle), Tag(tag));
}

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
    // Both turns are ended before a new one starts, as two running together would each set the
    // rotation in every frame.
    Cancel(TiltTag);
    Cancel(ResetTag);
    Tilt(ResetTag, 0);
    ShowBottle(closed);
}

void MWEShampoo::OnOverSocketExit(Ref<Core::MWBehaviour>, Ref<MWSocket>) {
    // A tilt still under way would work against the return to upright.
    Cancel(TiltTag);
    Tilt(ResetTag, 0);
}

void MWEShampoo::OnOverSocketHold(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || (socket->socketTag.name != "Default\\CharHat" && socket->socketTag.name != "Pets\\PetWearHats"))
        return;
    Ref<MWECharacterController> doll = socket->GetInParent<MWECharacterController>(true);
    // A pet is looked for only when no doll is found above the socket.
    Ref<MWEPetController> pet = doll ? nullptr : socket->GetInParent<MWEPetController>(true);
    // A doll must have a hat socket and it must be empty, whereas a pet without a hat or outfit
    // socket passes as if that socket were empty. Foam already present rules out both.
    if (doll && doll->socketData.hat && doll->socketData.hat->Count() == 0 && !doll->hasShampooPS() &&
        doll->charState() != CharState::Sleeping) {
        if (bubbles.IsAssigned())
            doll->addShampoo(bubbles.Target(), bubbleSound, resetAfter);
    } else if (pet && (!pet->socketData.hat || pet->socketData.hat->Count() == 0) &&
               (!pet->socketData.outfit || pet->socketData.outfit->Count() == 0) && !pet->hasShampooPS()) {
        if (bubbles.IsAssigned())
            pet->addShampoo(bubbles.Target(), bubbleSound, resetAfter);
    } else {
        // While foam is present, further hold calls end here; otherwise each would start the tilt
        // again from the current angle.
        return;
    }
    // A return to upright begun by an earlier exit may still be running and would pull the bottle
    // back.
    Cancel(ResetTag);
    Tilt(TiltTag, 80);
}

// --- The toothbrush.

void MWEToothbrush::WhenStarted() {
    mwo = Get<Core::MWDraggableObject>();
    // Without a sound the brush still scrubs; the later uses of aud are each guarded.
    if (!brushSound)
        return;
    Ref<Core::MWSoundManager> manager = Core::MWSoundManager::Instance;
    aud = manager ? manager->AllocForCustomUse(brushSound, true, false, nullptr) : nullptr;
    if (!aud)
        return;
    aud->SetLoop(true);
    aud->SetIs3D(true);
    // Hung on the picture, so the sound travels with the brush.
    if (mwo && mwo->Sprites())
        aud->SetParent(&mwo->Sprites()->GetTransform());
    aud->SetDistance(21);
    aud->SetMaxDistance(26);
    aud->SetSpread(0.5f);
    aud->SetLockZToCamera(true);
    aud->SetRolloff(2);
    aud->Stop();
}

// Mirrors the bristles' offset first and turns it second, then adds the brush's position. Only the
// sign of the picture's x scale matters. With an offset of (1, 0), a mirrored picture and a
// rotation of 90 degrees, (-1, 0) turns into (0, -1), one unit below the brush.
Vec2 MWEToothbrush::BrushPoint() const {
    Vec2 p = brushLocation;
    Ref<Core::MWSprites> sprites = mwo ? mwo->Sprites() : nullptr;
    if (sprites && sprites->GetTransform().LocalScale().x < 0)
        p.x = -p.x;
    const float a = (sprites ? sprites->LocalRotation() : 0) / 57.29577951f;
    const Vec2 turned{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
    return WorldPosition() + turned;
}

// The absolute value is taken first, so repeated calls with the same argument leave the picture as
// it is instead of flipping it back and forth.
void MWEToothbrush::SetMirrored(bool mirrored) {
    if (Ref<Core::MWSprites> sprites = mwo ? mwo->Sprites() : nullptr) {
        Engine::Vec3 s = sprites->GetTransform().LocalScale();
        s.x = mirrored ? -std::abs(s.x) : std::abs(s.x);
        sprites->GetTransform().SetLocalScale(s);
    }
}

void MWEToothbrush::OnOverHoverEnter(Ref<Core::MWBehaviour>, Ref<Core::MWHovering>) {
    canBrush = true;
    SetMirrored(false);
}

void MWEToothbrush::OnOverHoverHold(Ref<Core::MWBehaviour>, Ref<Core::MWHovering> hover) {
    if (!hover || !mwo || hover->hoverTag.name != mouthSocket.name)
        return;
    Ref<Core::MWSprites> sprites = mwo->Sprites();
    // Mirroring and rotation come before the bristles are measured, because BrushPoint reads both
    // from the picture.
    SetMirrored((left && leftMirror) || (!left && rightMirror));
    if (sprites)
        sprites->SetLocalRotation(left ? leftSideRotate : rightSideRotate);
    // The bristles sit on the mouth.
    const Vec2 shift = hover->WorldPosition() - BrushPoint();
    // The whole brush moves by the gap: with the mouth at (3, 2) and the bristles at (2.5, 2.2) it
    // shifts by (0.5, -0.2).
    mwo->SetWorldPosition(mwo->WorldPosition() + shift);
    // The snapping above happens on each hold call, but what follows runs once per hover: canBrush
    // is cleared below and returns only through StopBrushing or a new entry.
    if (!canBrush || mwo->TimeHoverSocket() <= brushDelay)
        return;
    scrub.Stop();
    if (aud)
        aud->Stop();
    // Must be cleared before the routine runs, since YScrub loops only while it is false.
    canBrush = false;
    scrub.Restart(this, YScrub());
    if (tempPart)
        Engine::Destroy(*tempPart);
    tempPart = nullptr;
    if (toothpasteParticle) {
        // The foam becomes a sibling of the hover region, so it stays with the face and not with
        // the brush.
        Engine::Transform* parent = hover->GetTransform().Parent();
        Engine::SceneObject* foam = Engine::SceneObject::Instantiate(*toothpasteParticle, parent);
        foam->SetHideFlags(Engine::HideFlags::DontSave);
        foam->GetTransform().SetPosition(hover->GetTransform().Position());
        foam->SetActive(true);
        if (Ref<Engine::ParticleSystem> ps = foam->Get<Engine::ParticleSystem>())
            ps->Play();
        tempPart = Ref<Engine::SceneObject>(foam);
    }
}

Engine::Routine MWEToothbrush::YScrub() {
    if (aud)
        aud->Play();
    while (!canBrush) {
        // Adds a step of at most 0.2 units to the position in each frame. At a brushSpeed of 10
        // the direction completes a cycle in about 0.63 s.
        if (mwo)
            mwo->SetWorldPositionX(mwo->WorldPositionX() + std::sin(brushSpeed * Engine::Time()) / 5);
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
}

// Runs both on leaving the hover region and on lifting the finger. A second call finds the foam
// reference already cleared and destroys nothing.
void MWEToothbrush::StopBrushing() {
    canBrush = true;
    if (aud)
        aud->Stop();
    scrub.Stop();
    if (tempPart)
        Engine::Destroy(*tempPart);
    tempPart = nullptr;
}

void MWEToothbrush::OnOverHoverExit(Ref<Core::MWBehaviour>, Ref<Core::MWHovering>) {
    StopBrushing();
    SetMirrored(false);
    if (mwo)
        if (Ref<Core::MWSprites> sprites = mwo->Sprites())
            sprites->SetLocalRotation(mwo->draggableRotation);
}

void MWEToothbrush::OnPointerUp(Ref<Core::MWBehaviour>, Vec2) {
    StopBrushing();
}

// --- The hair dye.

void MWEHairColor::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    // The effect is a child of the doll's socket and would not vanish along with the dye.
    if (createdPs) {
        Engine::StopAllRoutines(*this);
        Engine::Destroy(*createdPs);
    }
}

void MWEHairColor::OnOverSocketDrag(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != myTag.name)
        return;
    charController = socket->GetInParent<MWECharacterController>(true);
    if (!charController)
        return;
    auto& v = charController->visualData;
    // Washing out aims for the colour recorded on the doll, dyeing for the item's own.
    const Engine::Color color = removeColor ? v.originalHairColor : myColor;
    // Also what keeps a continued drag from spawning an effect and a sound on each call.
    if (!v.hairRenderer || SameCareColor(v.hairRenderer->GetColor(), color))
        return;
    CreateParticleSystem(*socket, color);
    PlayCareClip(effectSound);
    v.isHairColorChanged = !removeColor;
    v.hairRenderer->SetColor(color);
    if (v.hairRenderer2)
        v.hairRenderer2->SetColor(color);
    if (Ref<MWSocket> wig = charController->socketData.wig) {
        for (const Ref<Core::MWDraggableObject>& item : wig->DraggablesList()) {
            if (!item)
                continue;
            // Of the wigs only those that act as hair extensions take the colour; others keep
            // their own.
            if (Ref<MWEWig> w = item->Get<MWEWig>(); w && w->actAsHairExtension && w->GetSpriteRenderer())
                w->GetSpriteRenderer()->SetColor(color);
            std::string name = item->Owner().Name();
            for (char& ch : name)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            Engine::Transform& t = item->GetTransform();
            // The name was lowered first, so "Hair_Roller_2" matches as well.
            if (name.find("hair_roller") != std::string::npos && t.ChildCount() > 0 && t.Child(0)->ChildCount() > 1)
                if (Ref<Engine::SpriteRenderer> r = t.Child(0)->Child(1)->Owner().Get<Engine::SpriteRenderer>())
                    r->SetColor(color);
        }
    }
}

void MWEHairColor::CreateParticleSystem(MWSocket& socket, Engine::Color color) {
    if (!ps)
        return;
    Engine::SceneObject* effect = Engine::SceneObject::Instantiate(*ps, &socket.GetTransform());
    effect->GetTransform().SetPosition(socket.GetTransform().Position());
    effect->GetTransform().SetEulerAngles({0, 0, 0});
    effect->SetHideFlags(Engine::HideFlags::DontSave);
    effect->SetActive(true);
    float duration = 0;
    // Each system in the effect is tinted before it is started, so its first particles already
    // have the colour.
    for (const Ref<Engine::ParticleSystem>& system : effect->GetAllInChildren<Engine::ParticleSystem>(true)) {
        system->startColor = color;
        system->Play(false);
    }
    // The lifetime comes from the root's system alone; without one it is 0.
    if (Ref<Engine::ParticleSystem> main = effect->Get<Engine::ParticleSystem>())
        duration = main->duration;
    createdPs = Ref<Engine::SceneObject>(effect);
    Engine::Destroy(*effect, duration);
}

// --- The perfume.

void MWEHotelPerfume::WhenStarted() {
    if (Ref<MWEInstantiateParticleSystem> inst = GetInChildren<MWEInstantiateParticleSystem>(true))
        particle = inst->ParticleSystem();
}

void MWEHotelPerfume::OnOverSocketHold(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != "Default\\CharOutfit" || alreadyCalled)
        return;
    alreadyCalled = true;
    if (particle)
        particle->Emit(1);
    PlayCareClip(perfumeSound);
    // Clears timers left on this item, so that an old reset cannot end the new pause early.
    Engine::CancelInvoke(*this);
    // The second wait starts when the first ends: after a puff at 10.0 s the inner call is set at
    // about 10.1 s and the next puff is possible from about 11.6 s.
    Engine::Invoke(*this, "Repeat", 0.1f,
                   [this] { Engine::Invoke(*this, "ResetState", 1.5f, [this] { alreadyCalled = false; }); });
}

MW_REGISTER(MWEShampoo, Core::MWInteractive) {
    // Names and members are matched by position, so both lists have to keep the same order and
    // length.
    type.Fields<&MWEShampoo::bubbles, &MWEShampoo::closed, &MWEShampoo::opened, &MWEShampoo::bubbleSound,
                &MWEShampoo::resetAfter>("bubbles", "closed", "opened", "bubbleSound", "resetAfter");
}
MW_REGISTER(MWEToothbrush, Core::MWInteractive) {
    using T = MWEToothbrush;
    type.Fields<&T::leftSideRotate, &T::leftMirror, &T::left, &T::rightSideRotate, &T::rightMirror, &T::brushDelay,
                &T::brushLength, &T::brushSpeed>("leftSideRotate", "leftMirror", "left", "rightSideRotate",
                                                 "rightMirror", "brushDelay", "brushLength", "brushSpeed");
    type.Fields<&T::brushLocation, &T::toothpasteParticle, &T::brushSound, &T::mouthSocket>(
        "brushLocation", "toothpasteParticle", "brushSound", "mouthSocket");
}
MW_REGISTER(MWEHairColor, Core::MWInteractive) {
    using T = MWEHairColor;
    // The registered name differs from the C++ namespace, so renaming the class or its namespace
    // does not change it.
    type.FullName("Mirrowen.Custom.MWEHairColor");
    type.Fields<&T::myTag, &T::myColor, &T::ps, &T::effectSound, &T::removeColor>("myTag", "myColor", "ps",
                                                                                  "effectSound", "removeColor");
}
MW_REGISTER(MWEHotelPerfume, Core::MWInteractive) {
    type.Field<&MWEHotelPerfume::perfumeSound>("perfumeSound");
}

} // namespace Mirrowen::Extensions
