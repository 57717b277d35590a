/*
 * Steps through a list of sprites at each press and puts the chosen one on the first sprite
 * renderer found among the children.
 */
#include "locations/bakery/pizza_room/menu_board.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCPizzaRoomChangePizzas::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (sprites.empty())
        return;
    // With three sprites the index goes 0, 1, 2, 0. A saved index that is negative or past the
    // list also lands on 0.
    currentIndex = currentIndex + 1 >= static_cast<int>(sprites.size()) || currentIndex < 0 ? 0 : currentIndex + 1;
    if (Ref<Engine::SpriteRenderer> board = GetInChildren<Engine::SpriteRenderer>())
        board->SetSprite(sprites[currentIndex]);
}

MW_COMPONENT(MWCPizzaRoomChangePizzas, MWInteractive, sprites, currentIndex);

} // namespace Mirrowen::Locations
