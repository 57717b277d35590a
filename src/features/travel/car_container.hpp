// An older form of a travel car: it remembers which doll sat in which named seat and can seat them again, or put
// everyone out. Scenes drive it.
#pragma once

#include <string>
#include <vector>

#include "features/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Features {

class CarContainer : public MWBehaviour {
public:
    std::vector<int> charactersIDs;       // the share identities of the dolls its seats received
    std::vector<std::string> socketNames; // the names of the seats that received them
    bool isMoving = false;

    const std::vector<Ref<MWSocket>>& CarSockets() const { return carSockets_; }
    void HandleDoors();
    // Seats each remembered doll in the seat remembered at the same place of the two lists; a doll or seat that is
    // gone, or an identity without a seat name, is skipped.
    void MoveCharactersIn();
    void MoveCharactersOut();
    static Ref<Extensions::MWECharacterController> GetCharacter(int staticId);
    Ref<MWSocket> GetSocket(const std::string& name) const;

protected:
    void WhenCreated() override;

private:
    void HandleCarSocketReceive(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleCarSocketRemove(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    MW_REFLECTED(CarContainer);
    std::vector<Ref<MWSocket>> carSockets_;
    std::vector<Ref<Extensions::MWEClickObjectAnimation>> doors_;
};

} // namespace Mirrowen::Features
