// Lines stretched between pairs of objects (a leash, a rope, a hose): once before the first frame, for a time, or
// until stopped.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWELineFollow : public Core::MWBehaviour {
public:
    struct LineData {
        Core::RComponent line; // a line renderer
        Core::RGameObject start, end;
    };

    std::vector<LineData> lineData;
    int order = 0; // the lines' sorting order, when above 0
    bool canRun = false;

    // Stretches every line once.
    void ConnectLine();
    // Stretches them every frame for seconds, or with 0 or less until StopFollow.
    void FollowLine(float seconds);
    void StopFollow();

protected:
    void WhenStarted() override { ConnectLine(); }

private:
    MW_REFLECTED(MWELineFollow);
    Engine::Routine YFollow(float seconds);
    std::string RoutineName() const;
};

} // namespace Mirrowen::Extensions
