// Things of the room that are hidden stay hidden across a restart: before each save every listed thing that is
// switched off is marked off and switched on, so that the save keeps it whole with what it holds, and the restored
// room switches the marked ones off again as it starts. A thing shown by the time of a later save loses its mark;
// one still on only because this switched it on for a save keeps it.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreSaveHandler : public MWBehaviour {
public:
    struct Checker {
        Ref<Engine::SceneObject> go;
        bool active = true;
    };
    std::vector<Checker> list;

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    std::vector<Ref<Engine::SceneObject>> shownForSave; // switched on by this since the room started
};

} // namespace Mirrowen::Locations
