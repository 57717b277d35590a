/*
 * Keeps the dishes in the table's socket supplied. The receive event and a repeating check both go
 * through Fill, which picks the spawner by the dish's name and serves only a dish whose own socket
 * is empty.
 */
#include "locations/street/entrance/table.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCStreetBowlSocketRespawner::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCStreetBowlSocketRespawner::SocketReceive>(this);
    Every(*this, 30, [this] { CheckBowlsInSocket(); });
}

void MWCStreetBowlSocketRespawner::SocketReceive(Ref<MWDraggableObject> draggable) {
    Fill(*draggable);
}

void MWCStreetBowlSocketRespawner::CheckBowlsInSocket() {
    // The dishes are gathered first, so nothing Fill sets off can shift the indices being walked.
    std::vector<Ref<MWDraggableObject>> dishes;
    for (int i = 0; i < socket->Count(); ++i)
        dishes.push_back(socket->GetDraggableAtIndex(i));
    for (const Ref<MWDraggableObject>& dish : dishes)
        if (dish)
            Fill(*dish);
}

void MWCStreetBowlSocketRespawner::Fill(MWDraggableObject& dish) {
    std::string name = dish.Owner().Name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The plate is looked for first, so a name holding both words gets plate food; a name with
    // neither is left alone. "Soup Bowl" is searched as "soup bowl".
    const Ref<Core::MWClickSpawner> spawner = name.find("plate") != std::string::npos  ? plateFoodSpawner
                                              : name.find("bowl") != std::string::npos ? bowlFoodSpawner
                                                                                       : nullptr;
    if (!spawner || spawner->PoolChildrens().empty())
        return;
    const Ref<MWSocket> holds = dish.GetInChildren<MWSocket>(true);
    if (!holds || holds->Count() > 0)
        return;
    Ref<MWDraggableObject> food;
    // The food goes into the dish's socket, not the table's; its count then keeps the next check
    // from serving again.
    if (spawner->GenerateNewItem(food) && food)
        holds->Receive(*food, true, true);
}

MW_COMPONENT(MWCStreetBowlSocketRespawner, MWBehaviour, bowlFoodSpawner, plateFoodSpawner);

} // namespace Mirrowen::Locations
