#include "locations/cinema/projector_room/projector.hpp"

#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/cinema/projector_room/film_case.hpp"
#include "locations/cinema/projector_room/speed_lever.hpp"

namespace Mirrowen::Locations {

void MWCCinemaProjector::WhenStarted() {
    MWInteractive::WhenStarted();
    loopAc.Attach(this, loopSound, {.loop = true, .spatialBlend = 1});
    // A projector saved running starts running again; one saved off stays off.
    if (isOn && MayRun())
        Run(true);
    else
        ShutDownProjector();
}

// The room as it was saved: a running projector goes on running, one that was off stays off. (Treating the load
// as a tap would start a projector left off, and blow it up at full speed, while stopping a running one.)
void MWCCinemaProjector::WhenLoaded() {
    flash.Cancel();
    if (isOn && MayRun())
        Run(true);
    else
        ShutDownProjector();
}

bool MWCCinemaProjector::MayRun() const {
    if (!rightFilmCase || rightFilmCase->isOpen || !rightFilmCase->HoldsFilm())
        return false;
    return !setSpeed || !setSpeed->fireIsOn;
}

void MWCCinemaProjector::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOn) {
        ShutDownProjector();
        return;
    }
    if (!MayRun()) {
        Refuse();
        return;
    }
    Run(true);
}

void MWCCinemaProjector::Run(bool turnReels) {
    flash.Cancel();
    loopAc.SetPlaying(true);
    if (turnReels)
        Reels("ev0");
    Show(onSprite);
    if (projectorLight)
        projectorLight->Owner().SetActive(true);
    isOn = true;
    if (setSpeed)
        setSpeed->StartProjecting();
}

void MWCCinemaProjector::Refuse() {
    Show(onSprite);
    flash.Cancel();
    flash = After(*this, FlashSeconds, &MWCCinemaProjector::CaseIsOpen);
}

void MWCCinemaProjector::CaseIsOpen() {
    Show(offSprite);
}

void MWCCinemaProjector::ShutDownProjector() {
    loopAc.Stop();
    Reels("ev1");
    Show(offSprite);
    if (projectorLight)
        projectorLight->Owner().SetActive(false);
    isOn = false;
    if (setSpeed)
        setSpeed->fireIsOn = false;
}

void MWCCinemaProjector::Show(const Ref<Engine::Sprite>& picture) {
    if (Ref<Engine::SpriteRenderer> own = Get<Engine::SpriteRenderer>(); own && picture)
        own->SetSprite(picture);
}

void MWCCinemaProjector::Reels(const char* event) {
    for (const Ref<Engine::StateMachine>& reel : {leftRotationTransform, rightRotationTransform})
        if (reel)
            reel->SendEvent(event);
}

MW_COMPONENT(MWCCinemaProjector, MWInteractive, onSprite, offSprite, projectorLight, loopSound, leftRotationTransform,
             rightRotationTransform, rightFilmCase, setSpeed, isOn);

} // namespace Mirrowen::Locations
