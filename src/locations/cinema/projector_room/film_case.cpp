/*
 * Swaps the case between its open and shut look and locks or frees the reel to match. isOpen is
 * the state behind both: a tap goes to Open or Close with a sound, while WhenStarted applies the
 * stored state silently, which also rebuilds the locks. The projector reads isOpen and HoldsFilm
 * before it may run.
 */
#include "locations/cinema/projector_room/film_case.hpp"

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/cinema/projector_room/projector.hpp"

namespace Mirrowen::Locations {

namespace {
void Show(const Ref<Engine::SpriteRenderer>& r, bool shown) {
    if (r)
        r->SetEnabled(shown);
}

} // namespace

void MWCCinemaRightFilmCase::WhenStarted() {
    MWInteractive::WhenStarted();
    if (isOpen)
        Open();
    else
        Close();
}

Ref<Engine::SceneObject> MWCCinemaRightFilmCase::Film() const {
    if (!caseContainer)
        return {};
    // Empty entries are skipped and the first real one counts as the film; further ones are
    // ignored.
    for (const Ref<MWDraggableObject>& d : caseContainer->DraggablesList())
        if (d)
            return Ref<Engine::SceneObject>(&d->Owner());
    return {};
}

bool MWCCinemaRightFilmCase::HoldsFilm() const {
    return static_cast<bool>(Film());
}

void MWCCinemaRightFilmCase::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOpen) {
        PlayOnce(*this, closeSound, {.at = this});
        Close();
    } else {
        PlayOnce(*this, openSound, {.at = this});
        // The projector is looked for under the case's parent. The call is made even when it is
        // off, and it also clears fireIsOn, which would keep MayRun false.
        if (Engine::Transform* parent = GetTransform().Parent())
            if (Ref<MWCCinemaProjector> projector = parent->Owner().GetInChildren<MWCCinemaProjector>(true))
                projector->ShutDownProjector();
        Open();
    }
}

void MWCCinemaRightFilmCase::Close() {
    isOpen = false;
    Show(openState, false);
    if (filmCaseLever)
        filmCaseLever->SetFlipY(false);
    Lock(true);
    // Asked afresh at each closing, so the caps and reels shown match what the container holds at
    // that moment.
    const bool full = HoldsFilm();
    Show(fullFilmCap, full);
    Show(fullLeftFilmCap, full);
    Show(rotationSpriteLeft, full);
    Show(rotationSpriteRight, full);
    Show(emptyFilmCap, !full);
    Show(emptyLeftFilmCap, !full);
}

void MWCCinemaRightFilmCase::Open() {
    isOpen = true;
    Show(rotationSpriteLeft, false);
    Show(rotationSpriteRight, false);
    Lock(false);
    Show(openState, true);
    if (filmCaseLever)
        filmCaseLever->SetFlipY(true);
    Show(emptyFilmCap, false);
    Show(fullFilmCap, false);
    // While the case is open the left side shows empty, even with a reel still in the container.
    Show(emptyLeftFilmCap, true);
    Show(fullLeftFilmCap, false);
}

// The reel and the case's own touch area are held off while the case is shut. Held rather than switched off, so a
// save writes them as they normally stand and the next start shuts them in again from the case's state.
void MWCCinemaRightFilmCase::Lock(bool locked) {
    // Dropping the old holds first means that closing twice does not stack them, and for an unlock
    // it is the whole job.
    locks.clear();
    if (!locked || !caseContainer)
        return;
    if (Ref<Engine::Collider2D> c = caseContainer->Get<Engine::Collider2D>())
        locks.push_back(Hold(c));
    if (Ref<Engine::SceneObject> film = Film())
        for (const Ref<Engine::Collider2D>& c : film->GetAllInChildren<Engine::Collider2D>(true))
            locks.push_back(Hold(c));
}

MW_COMPONENT(MWCCinemaRightFilmCase, MWInteractive, caseContainer, openState, filmCaseLever, emptyFilmCap, fullFilmCap,
             emptyLeftFilmCap, fullLeftFilmCap, rotationSpriteRight, rotationSpriteLeft, openSound, closeSound, isOpen);

} // namespace Mirrowen::Locations
