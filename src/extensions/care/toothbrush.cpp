// The toothbrush: held at a mouth, it scrubs with toothpaste foam and a sound.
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

void MWEToothbrush::WhenStarted() {
    mwo = Get<Core::MWDraggableObject>();
    if (!brushSound)
        return;
    aud = BorrowSound(*this, brushSound, {.keep = true});
    if (!aud)
        return;
    aud->SetLoop(true);
    aud->SetIs3D(true);
    // Hung on the sprites, the sound moves along with the brush.
    if (mwo && mwo->Sprites())
        aud->SetParent(&mwo->Sprites()->GetTransform());
    aud->SetDistance(21);
    aud->SetMaxDistance(26);
    aud->SetSpread(0.5f);
    aud->SetLockZToCamera(true);
    aud->SetRolloff(2);
    // The loop is set up once here and left silent; YScrub starts it and StopBrushing ends it.
    aud->Stop();
}

// Gives the world position of the bristles from their offset on the sprite. The offset is mirrored
// first and turned after; the divisor changes degrees to radians. With an offset of (2, 0) and a
// turn of 90 degrees the result is (0, 2) from the brush, or (0, -2) when mirrored.
Vec2 MWEToothbrush::BrushPoint() const {
    Vec2 p = brushLocation;
    Ref<Core::MWSprites> sprites = mwo ? mwo->Sprites() : nullptr;
    if (sprites && sprites->GetTransform().LocalScale().x < 0)
        p.x = -p.x;
    const float a = (sprites ? sprites->LocalRotation() : 0) / 57.29577951f;
    const Vec2 turned{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
    return WorldPosition() + turned;
}

void MWEToothbrush::SetMirrored(bool mirrored) {
    if (Ref<Core::MWSprites> sprites = mwo ? mwo->Sprites() : nullptr) {
        Engine::Vec3 s = sprites->GetTransform().LocalScale();
        // Working from the absolute value makes repeated calls harmless, which matters as each
        // hold at the mouth calls this: -1.5 stays -1.5 when mirrored and becomes 1.5 when not.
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
    // Mirroring and rotation are set before the shift is worked out, because BrushPoint reads
    // both.
    SetMirrored((left && leftMirror) || (!left && rightMirror));
    if (sprites)
        sprites->SetLocalRotation(left ? leftSideRotate : rightSideRotate);
    // The bristles sit on the mouth.
    const Vec2 shift = hover->WorldPosition() - BrushPoint();
    // With the mouth at (10, 4) and the bristles at (8, 5), the brush moves by (2, -1). This
    // happens on each hold, also while scrubbing, so the scrub can't carry the brush away.
    mwo->SetWorldPosition(mwo->WorldPosition() + shift);
    // The hover must last longer than brushDelay. After that canBrush is false, so a scrub starts
    // once and not again until StopBrushing or a new hover.
    if (!canBrush || mwo->TimeHoverSocket() <= brushDelay)
        return;
    scrub.Stop();
    if (aud)
        aud->Stop();
    // YScrub loops only while this is false, so it is cleared before the routine starts.
    canBrush = false;
    scrub.Restart(this, YScrub());
    // The old foam goes first, so tempPart never loses track of one still in the scene.
    if (tempPart)
        Engine::Destroy(*tempPart);
    tempPart = nullptr;
    if (toothpasteParticle) {
        // The foam becomes a sibling of the hover area, not a child of the brush, so it stays at
        // the mouth while the brush moves.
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
        // Each frame adds a step of at most 0.2 units to either side; a sine of 0.5 moves the
        // brush by 0.1.
        if (mwo)
            mwo->SetWorldPositionX(mwo->WorldPositionX() + std::sin(brushSpeed * Engine::Time()) / 5);
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
}

// Setting canBrush both ends the loop in YScrub and allows the next scrub.
void MWEToothbrush::StopBrushing() {
    canBrush = true;
    if (aud)
        aud->Stop();
    scrub.Stop();
    if (tempPart)
        Engine::Destroy(*tempPart);
    tempPart = nullptr;
}

// StopBrushing leaves mirroring and rotation alone, so leaving the mouth also turns the sprites
// back to the draggable's own angle.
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

MW_REGISTER(MWEToothbrush, Core::MWInteractive) {
    using T = MWEToothbrush;
    MW_FIELDS(T, leftSideRotate, leftMirror, left, rightSideRotate, rightMirror, brushDelay, brushLength, brushSpeed);
    MW_FIELDS(T, brushLocation, toothpasteParticle, brushSound, mouthSocket);
}

} // namespace Mirrowen::Extensions
