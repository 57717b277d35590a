// A coiled garden hose that the child carries to the tap. Held over the tap it snaps onto it; put there, the coil
// is gone and the hose lies laid out, its nozzle and the tap's handle ready to use.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

class MWECircleHose : public Core::MWInteractive {
public:
    Core::MWSocketTag hoseTapSocket; // its tag names the tap's socket
    Core::RComponent hose;           // the laid-out hose
    Core::RComponent click;          // the tap's clickable handle
    Core::RGameObject hoseEnd;       // the nozzle

protected:
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWECircleHose);
    bool IsTap(const Core::MWSocket* socket) const;
};

} // namespace Mirrowen::Extensions
