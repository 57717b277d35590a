/*
 * Gives the renderer one picture picked at random; with an empty list it warns and leaves the
 * sprite alone.
 */
#include "locations/bakery/pizza_room/wall_picture.hpp"

#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCDisplayRandomImage::WhenStarted() {
    if (imageList.empty()) {
        Engine::LogWarning("{}: a random picture needs at least one picture", Owner().Name());
        return;
    }
    // Relies on Range leaving out its upper bound: three pictures give index 0, 1 or 2.
    _sr->SetSprite(imageList[Engine::GameRandom().Range(0, static_cast<int>(imageList.size()))]);
}

MW_COMPONENT(MWCDisplayRandomImage, MWBehaviour, imageList);

} // namespace Mirrowen::Locations
