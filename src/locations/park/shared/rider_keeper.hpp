// Keeps a ride's rider through a save: a rider in the seat socket of `saveTarget` is moved into this object's own
// socket before each save, where the room save finds it standing still, and back into the seat after each load (and
// once shortly after start).
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1SocketCharacterResetter : public MWResponse {
public:
    Core::RGameObject saveTarget; // carries the seat socket
    Ref<MWSocket> socket;         // on this object: holds the rider from a save to the next load
    Ref<Extensions::MWECharacterController> chr;

    void MoveCharacters();

protected:
    void WhenStarted() override { Engine::StartRoutine(*this, StartUp()); }
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCBrisko1SocketCharacterResetter);
    Routine StartUp();
    Ref<MWSocket> Seat() const;
    void SeatReceived(Ref<MWDraggableObject> object);

    bool ready = false; // the seat was found
    TimedCall firstMove;
};

} // namespace Mirrowen::Locations
