// The light wall: a tap sets its columns of lights flickering up and down like a music meter for a while; then every
// light is on again. Taps while it runs are not heard.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallWaveEffect : public MWInteractive {
public:
    struct Column {
        std::vector<Ref<Engine::SceneObject>> rows; // bottom light first
    };
    std::vector<Column> columns;
    float duration = 10;    // seconds of a run
    float delay = 0.1f;     // seconds of a column's step
    bool isPlaying = false; // a run goes on

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCMallWaveEffect);
    void Play();
    Routine PlayRows(std::size_t column, std::size_t i);
    void Stop();
};

} // namespace Mirrowen::Locations
