/*
 * Runs two tap-driven animations, each of which shuts out new taps until it has finished. The bell
 * sets a flag, then one routine starts the rope's two moves, sound and swing, waits, and calls the
 * reset that clears the flag. The sign holds its collider instead, and runs a pulse and a colour
 * change side by side; the end of the pulse releases the hold. Stopping either early therefore has
 * to undo the lock as well.
 */
#include "locations/weddinghall/lobby/bell.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

// --- The bell.

void MWCWeddingBell::WhenStarted() {
    anim = Get<Engine::Animator>();
    clickable->OnPointerDown.Add<&MWCWeddingBell::Tapped>(this);
    if (sound && !_audioController)
        _audioController = BorrowSound(*this, sound, {.keep = true, .at = this});
}

void MWCWeddingBell::Tapped() {
    if (pulled)
        return;
    pulled = true;
    ringing.Restart(this, DoThings());
}

Routine MWCWeddingBell::MoveRope(float to, float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    if (!rope)
        co_return;
    // The start height is read after the delay, so the move back begins where the first one left
    // the rope. From -0.5 to 0, it is at -0.25 halfway.
    const float from = rope->LocalPosition().y;
    co_await Over(RopeTime, [this, from, to](float t) {
        if (!rope)
            return false;
        const Vec3 p = rope->LocalPosition();
        rope->SetLocalPosition({p.x, from + (to - from) * t, p.z});
        return true;
    });
}

// The rope goes down from 0 to 0.5 seconds and up from 2 to 2.5, and the reset comes at 4.5. Each
// move has its own slot, because starting the second in the first one's slot would cut that one
// off.
Routine MWCWeddingBell::DoThings() {
    ropeDown.Restart(this, MoveRope(RopeDown, 0));
    if (_audioController)
        _audioController->Play();
    ropeUp.Restart(this, MoveRope(0, RopeBackDelay));
    if (anim && !AnimationNameStart.empty())
        anim->Play(AnimationNameStart);
    co_await Seconds(RingTime);
    Reset();
}

// Only the bell's own moves stop: whatever else moves in the lobby meanwhile (the elevator's doors) goes on.
void MWCWeddingBell::Reset() {
    ropeDown.Stop();
    ropeUp.Stop();
    ringing.Stop();
    if (_audioController)
        _audioController->Stop();
    if (clapper) {
        const Vec3 p = clapper->LocalPosition();
        clapper->SetLocalPosition({0, p.y, p.z});
    }
    if (rope)
        rope->SetLocalPosition({0, 0, 0});
    // Cleared after everything is back in place, so the next pull starts from rest.
    pulled = false;
}

// --- The flower shop's sign.

void MWCWeddingFlowerShopLogo::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCWeddingFlowerShopLogo::Tapped>(this);
}

void MWCWeddingFlowerShopLogo::Tapped() {
    if (deaf.Holding())
        return;
    deaf = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    scaling.Restart(this, DoScale());
    colouring.Restart(this, ColorFlower());
}

Routine MWCWeddingFlowerShopLogo::ScaleTo(Vec2 to, float seconds) {
    // The step function keeps a reference to this object's transform, which is why WhenDestroyed
    // has to stop the pulse.
    Engine::Transform& t = GetTransform();
    const Vec3 from = t.LocalScale();
    co_await Over(seconds, [&t, from, to](float s) {
        t.SetLocalScale({from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * s, from.z});
    });
}

Routine MWCWeddingFlowerShopLogo::DoScale() {
    co_await ScaleTo({1.2f, 1.2f}, scaleTime);
    // The middle step covers twice the distance in twice the time, so the speed stays even. At a
    // scaleTime of 0.2 the whole pulse takes 0.2 + 0.4 + 0.2 = 0.8 seconds.
    co_await ScaleTo({0.8f, 0.8f}, 2 * scaleTime);
    co_await ScaleTo({1, 1}, scaleTime);
    deaf.Release();
}

Routine MWCWeddingFlowerShopLogo::ColorFlower() {
    if (!flower)
        co_return;
    Engine::Random& draw = Engine::GameRandom();
    const float r = draw.Value(), g = draw.Value(), b = draw.Value();
    const Color target{r, g, b, 1};
    const Color start = flower->GetColor();
    // Four times scaleTime matches the length of the pulse, and the lower bound avoids a division
    // by zero. At 0.2 the duration is 0.8, so t grows by 0.025 per step.
    const float duration = std::max(4 * scaleTime, 0.02f);
    for (float t = 0; t < 1; t += 0.02f / duration) {
        if (!flower)
            co_return;
        const float k = std::clamp(t, 0.f, 1.f);
        flower->SetColor({start.r + (target.r - start.r) * k, start.g + (target.g - start.g) * k,
                          start.b + (target.b - start.b) * k, start.a + (target.a - start.a) * k});
        co_await Seconds(0.02f);
    }
}

// A pulse stopped midway never reaches its own last steps, so the normal scale and the release of
// the collider are made up for here.
void MWCWeddingFlowerShopLogo::WhenDestroyed() {
    scaling.Stop();
    colouring.Stop();
    GetTransform().SetLocalScale({1, 1, 1});
    deaf.Release();
}

MW_COMPONENT(MWCWeddingBell, MWBehaviour, clapper, rope, sound, AnimationNameStart);
MW_COMPONENT(MWCWeddingFlowerShopLogo, MWBehaviour, flower, scaleTime);

} // namespace Mirrowen::Locations
