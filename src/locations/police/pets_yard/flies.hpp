// A ring of life over what a spawner has given out: the flies over the pets' poops. While anything of the spawner is
// out it shows, buzzes and moves; with everything back in the spawner it shows nothing. Its buzz is stopped by
// whoever clears the last thing away.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPoliceBagMachineRing : public MWBehaviour {
public:
    static constexpr int ALL_IN = 4; // what the spawner holds with nothing out

    Core::RGameObject spawner;
    Ref<Engine::AudioClip> sound;
    Ref<MWAudioController> ac;

    void DraggableSpawned();
    void OnAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { OnAfterLoad(); }

private:
    Ref<Core::MWClickSpawner> Spawner() const;
    void ShowPictures(bool shown);
    void Ring();

    Ref<Extensions::MWEObjectAnimation> anim;
};

} // namespace Mirrowen::Locations
