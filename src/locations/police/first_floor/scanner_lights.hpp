// The scanner's lamps: while a scan runs the red lamp is on, a light bar sweeps under the glass and the segments of
// the progress bar light one by one; when all nine are lit they go out again one by one, and the green lamp comes on.
#pragma once

#include <vector>

#include "engine/object/scene_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceScannerLights : public MWBehaviour {
public:
    static constexpr float SweepEndX = -6.327f, SweepStartX = -7.172f;
    static constexpr int Segments = 9;

    std::vector<Ref<Engine::SceneObject>> loadingList; // lit in list order; nine are needed
    Ref<Engine::SpriteRenderer> redLight, greenLight;
    Ref<Engine::SceneObject> scanLight;

    // One lamp cycle; cycles may overlap.
    Routine Wait();
    void StartWait();
    // The light bar's way back once it has swept across.
    void LightBack();

private:
    MW_REFLECTED(MWCPoliceScannerLights);
    bool SegmentActive(int i) const;
};

} // namespace Mirrowen::Locations
