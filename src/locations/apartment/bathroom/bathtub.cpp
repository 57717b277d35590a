/*
 * Runs a bathtub's shower and tap, the water that rises with them, and the washing of whoever sits
 * in the socket. Both taps end in UpdateState, which brings sounds, particles and the water's fade
 * in line with the two running flags. The socket's events keep separate lists of characters and
 * pets, and a repeating check runs while there are occupants. That check cleans only while the
 * shower is on, so the order of getting in and turning it on does not matter.
 */
#include "locations/apartment/bathroom/bathtub.hpp"

#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/elapsed.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

namespace {
Ref<MWAudioController> Controller(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool loop) {
    Ref<MWAudioController> c = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (c)
        c->SetLoop(loop);
    return c;
}

void Run(const Ref<MWAudioController>& sound, const Ref<Extensions::MWEInstantiateParticleSystem>& water, bool on) {
    // The sound is touched only when its state differs, so a loop already playing is not
    // restarted. The water below gets its call every time: opening the tap while the shower runs
    // calls Play on the shower's particles again.
    if (sound && sound->IsPlaying() != on) {
        if (on)
            sound->Play();
        else
            sound->Stop();
    }
    if (water) {
        if (on)
            water->Play();
        else
            water->Stop();
    }
}
} // namespace

void MWCUniversalShowerTap::WhenStarted() {
    if (showerClickable)
        showerClickable->OnPointerDown.Add<&MWCUniversalShowerTap::OnShowerClicked>(this);
    if (tapClickable)
        tapClickable->OnPointerDown.Add<&MWCUniversalShowerTap::OnTapClicked>(this);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCUniversalShowerTap::SocketReceive>(this);
        socket->OnRemovedObject.Add<&MWCUniversalShowerTap::SocketRemoved>(this);
    }
    audShower = Controller(*this, showerSound, true);
    audTap = Controller(*this, tapSound, true);
    audEnterWater = Controller(*this, enterWaterSound, false);
    audEnterEmpty = Controller(*this, enterEmptySound, false);
    // Comes last, since it needs the controllers made above; it puts flags stored as on into
    // effect from the start.
    UpdateState();
}

void MWCUniversalShowerTap::OnShowerClicked() {
    showerIsRunning = !showerIsRunning;
    UpdateState();
}

void MWCUniversalShowerTap::OnTapClicked() {
    tapIsRunning = !tapIsRunning;
    UpdateState();
}

void MWCUniversalShowerTap::UpdateState() {
    Run(audShower, showerParticle, showerIsRunning);
    Run(audTap, tapParticle, tapIsRunning);
    if (waterRaisings.empty() || !waterRaisings.front())
        return;
    // A fade under way is dropped first, and the new one sets out from the alpha reached so far.
    // With either flag on, the water goes up or stays up, so closing one of two running taps does
    // not lower it.
    fading.Stop();
    const float alpha = waterRaisings.front()->GetColor().a;
    if ((showerIsRunning || tapIsRunning) && alpha < 1)
        fading.Restart(this, Fade(1));
    else if (!showerIsRunning && !tapIsRunning && alpha > 0)
        fading.Restart(this, Fade(0));
}

// Every picture of the raised water takes the colour of the first, on its way to the alpha asked for.
Routine MWCUniversalShowerTap::Fade(float alpha) {
    // UpdateState has checked that the first picture exists before starting this. The start colour
    // is read once, so the steps do not build on each other: from alpha 0.4 to 1, t = 0.5 gives
    // 0.7.
    const Color from = waterRaisings.front()->GetColor();
    const Color to{from.r, from.g, from.b, alpha};
    auto paint = [this](Color c) {
        for (const Ref<Engine::SpriteRenderer>& s : waterRaisings)
            if (s)
                s->SetColor(c);
    };
    // The first frame counts whole, and the water is up on the frame its second is; the frame after ends it.
    const Engine::Elapsed elapsed;
    for (float t = 0; t < 1;) {
        t = elapsed.Of(fadeTime);
        paint({from.r + t * (to.r - from.r), from.g + t * (to.g - from.g), from.b + t * (to.b - from.b),
               from.a + t * (to.a - from.a)});
        co_await NextFrame();
    }
    // Sets the exact end value, so UpdateState's comparisons with 0 and 1 find the fade complete.
    paint(to);
}

void MWCUniversalShowerTap::SocketReceive(Ref<MWDraggableObject> draggable) {
    // Something with both controllers counts as a character; something with neither is not listed,
    // starts no check and makes no sound.
    if (const Ref<Extensions::MWECharacterController> c = draggable->Get<Extensions::MWECharacterController>())
        _characters.push_back(c);
    else if (const Ref<Extensions::MWEPetController> p = draggable->Get<Extensions::MWEPetController>())
        _pets.push_back(p);
    else
        return;
    // Only the first to get in starts the check; a second one joins the running rhythm instead of
    // setting it back to the first delay.
    if (Occupants() == 1)
        checking.Restart(this, Checking());
    // What the socket receives before it is initialized goes in silently.
    if (socket->Initialized())
        PlayEnterBathtubSound();
}

void MWCUniversalShowerTap::SocketRemoved(Ref<MWDraggableObject> draggable) {
    if (const Ref<Extensions::MWECharacterController> c = draggable->Get<Extensions::MWECharacterController>())
        std::erase(_characters, c);
    else if (const Ref<Extensions::MWEPetController> p = draggable->Get<Extensions::MWEPetController>())
        std::erase(_pets, p);
    if (Occupants() == 0)
        checking.Stop();
}

void MWCUniversalShowerTap::PlayEnterBathtubSound() {
    // Judged by what is visible, not by the taps: water still fading in at alpha 0.3 gives the
    // empty sound, and at 0.8 the water sound, even with both taps closed.
    const bool waterUp = !waterRaisings.empty() && waterRaisings.front() && waterRaisings.front()->GetColor().a > 0.5f;
    if (const Ref<MWAudioController>& sound = waterUp ? audEnterWater : audEnterEmpty)
        sound->Play();
}

Routine MWCUniversalShowerTap::Checking() {
    co_await Seconds(firstCheck);
    // Has no end of its own; SocketRemoved stops it when the last occupant leaves.
    while (true) {
        CheckShampoo();
        co_await Seconds(checkInterval);
    }
}

void MWCUniversalShowerTap::CheckShampoo() {
    // The tap alone washes nobody, however high the water stands.
    if (!showerIsRunning)
        return;
    // Occupants that have gone without a removal leave empty references, which must be out of the
    // lists before the loops below use them.
    std::erase(_characters, nullptr);
    std::erase(_pets, nullptr);
    for (const Ref<Extensions::MWECharacterController>& c : _characters) {
        Extensions::SparkleClean(c->Owner());
        c->removeShampooPS();
    }
    for (const Ref<Extensions::MWEPetController>& p : _pets) {
        p->removeShampooPS();
        p->ResetDirtPatterns();
        Extensions::SparkleClean(p->Owner());
    }
}

MW_COMPONENT(MWCUniversalShowerTap, MWBehaviour, socket, showerClickable, tapClickable, showerSound, tapSound,
             enterWaterSound, enterEmptySound, showerParticle, tapParticle, waterRaisings, showerIsRunning,
             tapIsRunning);

} // namespace Mirrowen::Locations
