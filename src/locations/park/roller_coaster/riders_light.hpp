// The station's lamp: on while any of the coaster's seats holds somebody, counting what the seats hold after every
// load; switched on, it shows its lit picture.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

// What the sockets hold together.
int ItemsHeld(const std::vector<Ref<MWSocket>>& sockets);

class MWCBrisko1ActiveBySocket : public MWBehaviour {
public:
    Ref<Engine::SceneObject> target;
    std::vector<Ref<MWSocket>> sockets;
    int receivedCount = 0;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Received();
    void Left();
    void Recount();
};

class MWCBrisko1SelfActiveSprite : public MWBehaviour {
public:
    Ref<Engine::Sprite> onEnableSprite;
    Ref<Engine::SpriteRenderer> spriteRenderer;

protected:
    void WhenEnabled() override;
    void WhenLoaded() override;
};

} // namespace Mirrowen::Locations
