// The serving hatch of the square: a tap opens its shutter, frame by frame, and once open the counter behind it can
// be touched and its food spawners hand out food, to the hum of the kitchen; the next tap closes it again. A hatch
// saved open is open again, with its counter, spawners and hum, a second after a load.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCStoresHatchColliders : public MWBehaviour {
public:
    static constexpr float AfterLoad = 1.f;

    Ref<Engine::SceneObject> colliders; // exists while the hatch is open
    Ref<Engine::SceneObject> spawners;  // behind the hatch
    Ref<Engine::AudioClip> loop;

    bool IsOpen() const { return isOpen; }
    void HandleColliders();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Tapped();
    void Opened();
    void Closed();
    void Show(const Ref<Engine::SceneObject>& o, bool on) {
        if (o)
            o->SetActive(on);
    }

    OwnSound loopContr;
    Required<MWClickableObject> clickable{this};
    Ref<Extensions::MWEClickObjectAnimation> objAnim;
    bool isOpen = false;
};

} // namespace Mirrowen::Locations
