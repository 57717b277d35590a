#include "locations/cinema/popcorn_room/straw_holder.hpp"

#include <algorithm>

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCCinemaStrawHolder::WhenStarted() {
    MWInteractive::WhenStarted();
    const int last = static_cast<int>(strawSprites.size()) - 1;
    strawToDisable = static_cast<std::int16_t>(std::clamp<int>(strawToDisable, -1, last));
    for (int i = 0; i <= last; ++i)
        Show(i, i <= strawToDisable);
    spawner = Get<Core::MWClickSpawner>();
    if (spawner) {
        spawner->OnDraggableSpawned.Add<&MWCCinemaStrawHolder::Taken>(this);
        spawner->OnDraggableAdded.Add<&MWCCinemaStrawHolder::PutBack>(this);
    }
}

void MWCCinemaStrawHolder::Show(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(strawSprites.size()) && strawSprites[index])
        strawSprites[index]->SetEnabled(shown);
}

void MWCCinemaStrawHolder::Taken(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    if (strawToDisable < 0)
        return;
    Show(strawToDisable, false);
    --strawToDisable;
}

// The index moves up before the picture shows, and never past the last picture: a full holder filled again stays
// full rather than pointing past its pictures.
void MWCCinemaStrawHolder::PutBack(Ref<MWBehaviour>, Ref<MWBehaviour>) {
    if (strawToDisable + 1 < static_cast<int>(strawSprites.size()))
        ++strawToDisable;
    Show(strawToDisable, true);
}

MW_COMPONENT(MWCCinemaStrawHolder, MWInteractive, strawSprites, strawToDisable);

} // namespace Mirrowen::Locations
