// The wall of empty frames: while a finger carries a poster, every frame with nothing in it shows that poster
// faintly, the one picked up last when there are two; the frames empty again when the posters are let go.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautycontestPostersPreview : public MWBehaviour {
public:
    // The posters a finger carries, the first picked up first.
    const std::vector<Ref<MWDraggableObject>>& Carried() const { return set; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCBeautycontestPostersPreview);
    void HandlePointerDown();
    void HandlePointerUp();
    Routine Down();
    Routine Up();
    Routine UpdateVis();
    bool IsHeld(const MWDraggableObject& poster) const;
    void ClearPreviews();

    std::vector<Ref<MWDraggableObject>> set;
};

} // namespace Mirrowen::Locations
