// The street bin: a tap lifts or shuts its lid; only while it is open does it take anything in.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFireStationMissionTrash : public MWInteractive {
public:
    Ref<MWSocket> trashSocket;
    Ref<Extensions::MWEClickObjectAnimation> trashAnimation; // the lid
    Ref<Engine::AudioClip> sound;
    bool isOpen = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Ref<MWAudioController> lidSound;
};

} // namespace Mirrowen::Locations
