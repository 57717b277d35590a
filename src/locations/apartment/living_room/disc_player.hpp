// The living room's disc player under the television. A disc (a thing with the capitals "CD" in its name) put in its
// tray slides in, cannot be picked up while inside, switches the game console off and starts the film on the
// screens; anything else falls out of the tray again. A tap on the player stops the film and slides the disc back
// out, where a finger can take it.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentDVDPlayer : public MWBehaviour {
public:
    static constexpr float insertTime = 1.5f, ejectTime = 0.7f;

    Vec3 outsidePoint, insidePoint; // the disc's places in the tray, ejected and inserted
    Core::RGameObject screens;      // the television screens; their state machine plays the film
    bool isOn = false;              // a disc is playing
    Core::RGameObject ps;           // the game console

    static bool IsDisc(const MWDraggableObject& item);
    void ClickableOnOnPointerDown();
    void StopAnimation();
    void DvdSocketOnOnReceivedObject(Ref<MWDraggableObject> draggable);

protected:
    void WhenStarted() override;

private:
    Routine WaitForScreens();
    void SendToScreens(const char* event);
    void DiscColliders(Engine::SceneObject& disc, bool on);

    Ref<MWSocket> dvdSocket;
    Ref<MWClickableObject> clickable;
    RoutineSlot waiting;
};

} // namespace Mirrowen::Locations
