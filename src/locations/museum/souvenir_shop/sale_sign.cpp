/*
 * Adds ten to the sale on each tap and writes it on the text, which may be absent: the number then
 * still moves on.
 */
#include "locations/museum/souvenir_shop/sale_sign.hpp"

#include <string>

#include "engine/reflect/register.hpp"
#include "engine/render/world_text.hpp"

namespace Mirrowen::Locations {

void MWCMuseumSaleStand::WhenStarted() {
    if (salePercentage3D) {
        salePercentage3D->SetSortingLayerName(TextLayer);
        salePercentage3D->SetSortingOrder(TextOrder);
    }
}

void MWCMuseumSaleStand::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    sale += 10;
    // From 90 the sum is 100, which becomes 10, so a tap never shows 0%.
    if (sale >= 100)
        sale /= 10;
    if (salePercentage3D)
        salePercentage3D->text = std::to_string(sale / 10) + "0%";
}

MW_COMPONENT(MWCMuseumSaleStand, MWInteractive, sale, salePercentage3D);

} // namespace Mirrowen::Locations
