// The lobby's serving lid: put over a dish's place it covers what lies there, which then cannot be seen or reached,
// and lifted off it shows it again.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCapac : public MWInteractive {
public:
    Core::SensitiveType socketTag; // the places the lid covers

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWCCapac);
    void Cover(MWSocket& socket, bool covered);
    Ref<MWDraggableObject> dho;
};

} // namespace Mirrowen::Locations
