/*
 * Switches a wire between intact and broken, with isBroken as the state and nextChance as the
 * pending draw. A failed draw schedules the next; a break schedules none, so the draws rest until
 * a tap mends the wire.
 */
#include "locations/bakery/baking_room/wire.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/bakery/baking_room/batter.hpp"

namespace Mirrowen::Locations {

void MWCBakeryWire::WhenStarted() {
    if (breakSound) {
        _audio = BorrowSound(*this, breakSound, {.at = this});
        if (_audio)
            _audio->SetLoop(true);
    }
    // A wire a save left broken shows so, and waits to be mended.
    if (isBroken)
        BreakWire();
    else
        nextChance = After(*this, breakDelay, &MWCBakeryWire::RandomlyBreak);
}

void MWCBakeryWire::RandomlyBreak() {
    // The upper bound is left out, so the draw is 1 to 9 and 6, 7, 8 or 9 breaks the wire. At a
    // breakDelay of 2 that is a break after 4.5 seconds on average.
    if (Engine::GameRandom().Range(1, 10) >= 6)
        BreakWire();
    else
        nextChance = After(*this, breakDelay, &MWCBakeryWire::RandomlyBreak);
}

void MWCBakeryWire::Look(bool broken) {
    const Ref<Engine::Transform> self(&GetTransform());
    SetChildActive(self, 0, !broken);
    SetChildActive(self, 1, broken);
}

void MWCBakeryWire::BreakWire() {
    Look(true);
    if (psInst)
        psInst->Play();
    isBroken = true;
    if (_audio && !_audio->IsPlaying())
        _audio->Play();
}

bool MWCBakeryWire::Buzzing() {
    return _audio && _audio->IsPlaying();
}

void MWCBakeryWire::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // A tap on an intact wire must end here, or it would schedule a second chain of draws beside
    // the pending one.
    if (!isBroken)
        return;
    Look(false);
    if (psInst)
        psInst->Stop();
    isBroken = false;
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
    PlayOnce(*this, fixSound, {.at = this});
    nextChance = After(*this, breakDelay, &MWCBakeryWire::RandomlyBreak);
}

MW_COMPONENT(MWCBakeryWire, MWInteractive, isBroken, breakDelay, psInst, breakSound, fixSound);

} // namespace Mirrowen::Locations
