#include "extensions/fire_and_water/tub_water.hpp"

#include "core/sockets/mw_socket.hpp"
#include "extensions/fire_and_water/running_water.hpp"

namespace Mirrowen::Extensions {

void MWEDuckSwimmingArea::WhenStarted() {
    for (const Core::RComponent& r : bathtub) {
        Ref<MWEGrandparentsSinkController> s = r.GetTarget<MWEGrandparentsSinkController>();
        if (!s)
            continue;
        sink = s;
        sink->onEmptyingTub.Add<&MWEDuckSwimmingArea::HandleEmptyingTub>(this);
        sink->onFull.Add<&MWEDuckSwimmingArea::HandleFull>(this);
    }
    // Standing in the tub itself, the water needs no list.
    if (bathtub.empty() && FillFromParent(sink)) {
        sink->onEmptyingTub.Add<&MWEDuckSwimmingArea::HandleEmptyingTub>(this);
        sink->onFull.Add<&MWEDuckSwimmingArea::HandleFull>(this);
    }
    const bool full = sink && sink->scaleThis && sink->scaleThis->LocalScale().y > 0.5f;
    Fill(sock);
    // A tub that comes back full from a save keeps its water, and whatever swims in it.
    if (!full && !(sock && sock->Count() > 0))
        Owner().SetActive(false);
}

void MWEDuckSwimmingArea::HandleEmptyingTub() {
    if (sock && NumOfChilds() > 0)
        sock->DiscardAll();
    Owner().SetActive(false);
}

MW_COMPONENT(MWEDuckSwimmingArea, MWBehaviour, bathtub);

} // namespace Mirrowen::Extensions
