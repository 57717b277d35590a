/*
 * Sells what is laid into the stall's socket and shows the running count on a board of digit
 * sprites. Sell holds both the thing and the counter, counts the sale and sends the lid down;
 * MoveBack then frees the counter, destroys the thing and raises the lid. The hold on the counter
 * doubles as the sign that a sale is under way, which WhenSaving relies on.
 */
#include "locations/farm/market/market_stall.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/farm/touch_area.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseMarket::WhenStarted() {
    UpdateBalance();
    socket = GetInChildren<MWSocket>(true);
    if (socket)
        socket->OnReceivedObject.Add<&MWCFarmHouseMarket::Sell>(this);
}

// Fills the board from the ones upwards: 120 puts 0, 2 and 1 into places 0, 1 and 2 and leaves
// place 3 as it was. Past 9999 the board keeps its last number while balance goes on counting.
void MWCFarmHouseMarket::UpdateBalance() {
    const std::string digits = std::to_string(balance);
    const int count = static_cast<int>(digits.size());
    if (count > BoardDigits)
        return;
    int rest = balance;
    for (int i = 0; i < count && i < static_cast<int>(boardNumbers.size()); ++i, rest /= 10) {
        const std::size_t digit = static_cast<std::size_t>(rest % 10);
        if (boardNumbers[static_cast<std::size_t>(i)] && digit < numbers.size())
            boardNumbers[static_cast<std::size_t>(i)]->SetSprite(numbers[digit]);
    }
}

void MWCFarmHouseMarket::Sell(Ref<MWDraggableObject> item) {
    sold = Hold(TouchArea(*item));
    onSale = item;
    ++balance;
    PlayOnce(*this, sellSound, {.at = this});
    if (partInst)
        partInst->Play();
    UpdateBalance();
    if (lid) {
        Ref<MWCFarmHouseMarket> self(this);
        Engine::Tween::Move(*lid, {0, LidDownY, 0}, LidTime)
            .Axes(Engine::Axes::Y)
            .Local()
            .Ease(Engine::Ease::OutExpo)
            .OnComplete([self, item] {
                if (self)
                    self->MoveBack(item);
            });
    }
    // Nothing else is sold while the lid comes down.
    selling = Hold(Ref<Engine::Collider2D>(socket->Owner().Get<Engine::BoxCollider2D>()));
    // Without a lid no tween will call MoveBack, so it is called at once. It must come after
    // selling is set, because MoveBack is what releases it; earlier, the counter would stay shut.
    if (!lid)
        MoveBack(item);
}

// The item is passed by value, so clearing onSale does not lose it even when WhenSaving passes
// onSale itself.
void MWCFarmHouseMarket::MoveBack(Ref<MWDraggableObject> item) {
    selling.Release();
    sold.Release();
    onSale = {};
    if (item)
        item->DestroyMe();
    if (lid)
        Engine::Tween::Move(*lid, {0, LidUpY, 0}, LidTime).Axes(Engine::Axes::Y).Local().Ease(Engine::Ease::OutExpo);
}

// A sale a save would cut short is finished first: the thing sold is gone and the lid up, so that no save keeps
// the counter shut or the thing half sold.
void MWCFarmHouseMarket::WhenSaving() {
    if (!selling.Holding())
        return;
    if (lid)
        Engine::Tween::Stop(*lid);
    MoveBack(onSale);
    // MoveBack has just started the lid rising; that tween is stopped and the lid set straight to
    // its upper height, so the save does not catch it on the way.
    if (lid) {
        Engine::Tween::Stop(*lid);
        Vec3 p = lid->GetTransform().LocalPosition();
        p.y = LidUpY;
        lid->GetTransform().SetLocalPosition(p);
    }
}

MW_COMPONENT(MWCFarmHouseMarket, MWBehaviour, numbers, boardNumbers, lid, sellSound, partInst, balance);

} // namespace Mirrowen::Locations
