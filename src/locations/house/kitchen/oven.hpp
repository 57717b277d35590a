// A cooking place of the stove, switched on and off by a tap. While it is on, every food on the pan or tray set on
// it carries a running copy of its effect (steam, a glow); switching off or taking the pan away lets the copies fade
// out. No copy is ever saved with the room: a place saved while on steams again when the room comes back, and after a
// save in play. Times are seconds of game time.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {
class MWEFoodItem;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCHomeOven : public Core::MWInteractive {
public:
    Ref<Core::MWSocket> socket;
    Ref<Engine::SceneObject> place; // where the object being heated sits
    float delay = 1;                // from switching on or placing to the effect
    bool isOn = false;

    int RunningEffects() const { return static_cast<int>(psList.size()); }

protected:
    void WhenStarted() override;
    void WhenSaved() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void Listen(Core::MWSocket& s, bool on);
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void Socket_OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void Socket_OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void Food_OnRemoved(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket);
    void AddToStove(Ref<MWDraggableObject> object);
    void RemoveFromStove(Ref<MWDraggableObject> object);
    void BeforeSave();
    void AfterSave();
    void ListenToSocketsOf(MWDraggableObject& object);
    bool HasEffect(const Extensions::MWEFoodItem& food) const;
    Ref<MWDraggableObject> OnPlace() const;
    Engine::Routine PlayEffect(Ref<MWDraggableObject> object, float after);
    Engine::Routine StopEffect(Ref<Engine::SceneObject> effect);

    std::vector<Ref<Engine::SceneObject>> psList;         // the copies running
    std::vector<Ref<Core::MWSocket>> foodSockets;         // pans' and trays' sockets on the place
    Ref<Extensions::MWEInstantiateParticleSystem> psInst; // the effect copied
};

} // namespace Mirrowen::Locations
