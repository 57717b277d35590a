// A coiled garden hose that the child carries to the tap. Held over the tap it snaps onto it; put there, the coil
// is gone and the hose lies laid out, its nozzle and the tap's handle ready to use.
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWECircleHose : public MWInteractive {
public:
    Core::MWSocketTag hoseTapSocket; // its tag names the tap's socket
    Core::RComponent hose;           // the laid-out hose
    Core::RComponent click;          // the tap's clickable handle
    Core::RGameObject hoseEnd;       // the nozzle

protected:
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWECircleHose);
    bool IsTap(const MWSocket* socket) const;
};

} // namespace Mirrowen::Extensions
