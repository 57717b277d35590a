/*
 * Steps an index through the posters at each tap and puts the matching sprite in the frame,
 * starting from the first whatever index was saved.
 */
#include "locations/cinema/entrance/poster_frame.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCCinemaEntrancePosters::WhenStarted() {
    frame = Owner().GetInChildren<Engine::SpriteRenderer>(true);
    clickable->OnPointerDown.Add<&MWCCinemaEntrancePosters::HandleTap>(this);
    index = 0;
    Show();
}

void MWCCinemaEntrancePosters::HandleTap() {
    // An empty list must stop here, as the remainder below would divide by zero. With three
    // posters, index 2 gives 3 % 3 = 0.
    if (posters.empty())
        return;
    index = (index + 1) % static_cast<int>(posters.size());
    Show();
}

void MWCCinemaEntrancePosters::Show() {
    if (frame && index >= 0 && index < static_cast<int>(posters.size()) && posters[index])
        frame->SetSprite(posters[index]);
}

MW_COMPONENT(MWCCinemaEntrancePosters, MWBehaviour, posters, index);

} // namespace Mirrowen::Locations
