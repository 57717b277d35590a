// Ties a picture switcher to a socket: its pictures can be tapped on only while the socket holds something, and go
// back to the first one when the socket is emptied. With autoStart, something put in shows the second picture at once.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallOnClickSprite;

class MWCMallOnRemoveResetSprite : public MWBehaviour {
public:
    Core::RComponent rOnClickSprite; // the MWCMallOnClickSprite it switches
    Ref<MWSocket> socket;
    bool autoStart = false;
    Ref<MWCMallOnClickSprite> onClickSprite; // bound at start

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallOnRemoveResetSprite);
    Routine Bind();
    void Socket_OnReceivedObject();
    void Socket_OnRemovedObject();
    Held locked; // the switcher's first collider while the socket is empty
};

} // namespace Mirrowen::Locations
