/*
 * Plays a looping scribble and tilts the pen while a drag holds it over the book. Each drag call
 * looks under the pen, and soundIsPlaying remembers the answer, so that during a drag sound and
 * angle change only on entering or leaving the book. Letting go or being enabled again silences
 * it.
 */
#include "extensions/crafts/pen.hpp"

#include <array>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Extensions {

void MWEMuseumPen::WhenStarted() {
    ac = BorrowSound(*this, scriblingSound, {.at = this});
    if (ac) {
        ac->SetLockZToCamera(true);
        ac->SetLoop(true);
        ac->Stop();
    }
}

void MWEMuseumPen::WhenEnabled() {
    if (ac) {
        ac->Stop();
        soundIsPlaying = false;
    }
}

void MWEMuseumPen::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    std::array<Ref<Engine::Collider2D>, 16> hits;
    const int n = Engine::Physics2D::OverlapPoint(WorldPosition(), hits, Engine::LayerMaskOf({"L_INTERACTIVE"}));
    bool overBook = false;
    // The name alone is not enough: the book's object must also carry a MWClickableObject.
    for (int i = 0; i < n && !overBook; ++i)
        overBook = hits[static_cast<std::size_t>(i)] && hits[static_cast<std::size_t>(i)]->Owner().Name() == BookName &&
                   hits[static_cast<std::size_t>(i)]->Get<Core::MWClickableObject>();
    if (overBook) {
        if (!soundIsPlaying) {
            if (ac)
                ac->Play();
            // Set even when there is no sound, because the tilt back on leaving the book depends
            // on it too.
            soundIsPlaying = true;
            GetTransform().SetLocalEulerAngles({0, 0, 90});
        }
    } else if (soundIsPlaying) {
        StopScribbling();
        GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
}

void MWEMuseumPen::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    StopScribbling();
    // A pen put into a stand keeps the angle the stand gave it.
    if (!GetInParent<Core::MWSocket>(true))
        GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void MWEMuseumPen::StopScribbling() {
    if (ac)
        ac->Stop();
    soundIsPlaying = false;
}

MW_REGISTER(MWEMuseumPen, Core::MWInteractive) {
    MW_FIELDS(MWEMuseumPen, scriblingSound);
}

} // namespace Mirrowen::Extensions
