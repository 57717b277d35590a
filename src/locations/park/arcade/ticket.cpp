/*
 * Turns a ticket's value into its pictures and back through one static table. Writing a value
 * swaps the main sprite and the sprite manager's held and folded pair; reading goes by the height
 * of the manager's held picture, so the ticket needs no number of its own. The table is filled
 * when a MWCBrisko1GameTicket starts, and while it is empty the lookups fail and tickets read as
 * 0.
 */
#include "locations/park/arcade/ticket.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/picture_by_place.hpp"

namespace Mirrowen::Locations {

std::vector<Ticket> MWCBrisko1GameTicket::ticketTypes;

bool MWCBrisko1GameTicket::TryGetSprite(int value, Ref<Engine::Sprite>& hold, Ref<Engine::Sprite>& folded) {
    for (const Ticket& type : ticketTypes)
        if (type.value == value) {
            hold = type.sprite_hold;
            folded = type.sprite_folded;
            return true;
        }
    // hold and folded are left as the caller passed them.
    return false;
}

// Matches the very same sprite among the held pictures, where GetValue accepts the nearest height.
bool MWCBrisko1GameTicket::TryGetValue(const Engine::Sprite* sprite, int& value) {
    for (const Ticket& type : ticketTypes)
        if (type.sprite_hold && type.sprite_hold.Get() == sprite) {
            value = type.value;
            return true;
        }
    return false;
}

int MWCBrisko1GameTicket::GetValue(const Engine::Sprite& sprite) {
    float best = 999.99f;
    int value = 0;
    for (const Ticket& type : ticketTypes) {
        if (!type.sprite_hold)
            continue;
        const float difference = std::abs(type.sprite_hold->TextureRect().height - sprite.TextureRect().height);
        // A tie keeps the earlier kind. With held heights 40 for value 1 and 60 for value 5, a
        // picture 48 high differs by 8 and 12 and reads as 1.
        if (difference < best) {
            best = difference;
            value = type.value;
        }
    }
    return value;
}

bool MWCBrisko1GameTicket::TrySetTicketValue(MWDraggableObject& ticket, int value) {
    Ref<Engine::Sprite> hold, folded;
    if (!TryGetSprite(value, hold, folded))
        return false;
    if (Ref<MWSprites> sprites = ticket.Sprites())
        if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetSprite(hold);
    if (Ref<Extensions::MWESpriteManager> manager = ticket.GetInChildren<Extensions::MWESpriteManager>(true)) {
        manager->onDrag = hold;
        manager->onGround = folded;
    }
    if (Ref<Core::MWPhysics> physics = ticket.Physics())
        physics->UpdateDragCollider(true, true);
    // True means that the table has the value; parts the ticket lacks were passed over.
    return true;
}

int MWCBrisko1GameTicket::GetTicketValue(const MWDraggableObject* ticket) {
    if (!ticket)
        return 0;
    // Read from onDrag and not from the picture on show, so a folded ticket is worth the same.
    Ref<Extensions::MWESpriteManager> manager = ticket->Get<Extensions::MWESpriteManager>();
    return manager && manager->onDrag ? GetValue(*manager->onDrag) : 0;
}

MW_STRUCT(Ticket, sprite_hold, sprite_folded, value);
MW_COMPONENT(MWCBrisko1GameTicket, MWBehaviour, _ticketTypes);

} // namespace Mirrowen::Locations
