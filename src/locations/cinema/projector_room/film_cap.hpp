// The cap over the film tin on the shelf: while the cap sits in its place the film under it is hidden and cannot be
// taken; lifted off, the film shows and can be picked out.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWEFilmCap : public MWBehaviour {
public:
    Ref<MWSocket> filmSocket; // the place whose film the cap covers

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWEFilmCap);
    void Received(Ref<MWBehaviour>, Ref<MWDraggableObject>) { Cover(true); }
    void Removed(Ref<MWBehaviour>, Ref<MWDraggableObject>) { Cover(false); }
    void Follow();
    void Cover(bool covered);
    Ref<MWSocket> capSocket;
};

} // namespace Mirrowen::Locations
