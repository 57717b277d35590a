// The kitchen's wall phone: its screen plays while the handset is off the cradle.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWSocket;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// On the phone's cradle: the screen plays while the handset is off it.
class MWCHomeWallPhoneScreen : public MWBehaviour {
public:
    Ref<Extensions::MWEObjectAnimation> rPhoneScreenAnimation;

protected:
    void WhenStarted() override;

private:
    void HandleOnReceivedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> object);
    void HandleOnRemovedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> object);
    void StopAnimation();
    void PlayAnimation();

    Ref<Core::MWSocket> phoneSocket;
};

} // namespace Mirrowen::Locations
