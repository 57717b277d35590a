/*
 * Draws one index at start, enables the renderer at that index and disables the others.
 */
#include "locations/hotel/guest_room/pictures.hpp"

#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCHotelImage::WhenStarted() {
    if (images.empty())
        return;
    const int shown = Engine::GameRandom().Range(0, static_cast<int>(images.size()));
    // An empty entry keeps its index in the draw; if it is the one drawn, no picture shows.
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i])
            images[i]->SetEnabled(static_cast<int>(i) == shown);
}

MW_COMPONENT(MWCHotelImage, MWBehaviour, images);

} // namespace Mirrowen::Locations
