/*
 * Pulses a picture on a tap and swaps its sprite when it is largest. The `pulse` slot holds the
 * running routine and doubles as the lock that makes taps during a pulse do nothing.
 */
#include "locations/bakery/selling_room/wall_picture.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

void ScaleTo(Engine::Transform& t, float s) {
    t.SetLocalScale({s, s, s});
}

} // namespace

void MWCBakeryMemories::WhenStarted() {
    voice.Attach(this, sound);
}

void MWCBakeryMemories::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (Pulsing())
        return;
    pulse.Restart(this, Pulse());
    voice.Play();
}

Routine MWCBakeryMemories::Pulse() {
    Engine::Transform& t = GetTransform();
    // The scale goes from 1 to 1.2, passing 1.1 at k = 0.5; the second half runs the same way
    // back.
    co_await Over(PulseTime, [&](float k) { ScaleTo(t, 1 + (PulseScale - 1) * k); });
    // Without this test an empty list would mean a division by zero. With three sprites currInt
    // goes 0, 1, 2, 0, so the first tap shows the second one.
    if (!sprites.empty()) {
        currInt = (currInt + 1) % static_cast<int>(sprites.size());
        if (Ref<Engine::SpriteRenderer> picture = Owner().GetInChildren<Engine::SpriteRenderer>())
            picture->SetSprite(sprites[static_cast<std::size_t>(currInt)]);
    }
    co_await Over(PulseTime, [&](float k) { ScaleTo(t, PulseScale - (PulseScale - 1) * k); });
    ScaleTo(t, 1);
}

// A save never holds a half-grown picture.
void MWCBakeryMemories::WhenSaving() {
    if (Pulsing())
        ScaleTo(GetTransform(), 1);
}

// Which picture it shows is not kept: every start counts from the first again.
MW_REGISTER(MWCBakeryMemories, MWInteractive) {
    using M = MWCBakeryMemories;
    type.Field<&M::sprites>("sprites");
    type.Field<&M::sound>("sound");
    type.Field<&M::currInt>("currInt").NotStored();
}

} // namespace Mirrowen::Locations
