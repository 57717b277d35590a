// What a shop's till does at a tap: shut, it counts the taps and opens at the last one needed, with its sound, its
// animator's open state and one thing put out by its spawner; open, it shuts with its sound and its animator's shut
// state.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

struct Till {
    bool& isOpen;
    int& numberTimesClicked;
    int clickTimeNeeded;
    const std::string& open; // the animator's states
    const std::string& close;
    Ref<Engine::AudioClip> openSound, closeSound;
    Ref<Core::MWClickSpawner> spawner;
};

enum class TillTap { Counted, Opened, Closed };

TillTap TapTill(MWBehaviour& till, const Till& parts);

// The till's animator goes to the state of that name; nothing without an animator.
void ShowTill(MWBehaviour& till, const std::string& state);

} // namespace Mirrowen::Locations
