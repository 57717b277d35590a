// The scoreboard over the baskets: one picture for each number of balls its places hold together. It counts each
// ball in and out, and counts again from the places at start and after every load.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

struct SocketCountSpriteItem {
    int count = 0;
    Ref<Engine::Sprite> sprite;
};

class MWCBrisko1SocketCountSprite : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Ref<MWSocket>> sockets;
    std::vector<SocketCountSpriteItem> items;
    int commonCount = 0;

    // With the picture just shown as the sender.
    Engine::Event<Ref<Engine::Sprite>> OnSpriteChange;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Received() { Change(commonCount + 1); }
    void Left() { Change(commonCount - 1); }
    void Change(int newCount);
    void Recount();
    bool listening = false;
};

} // namespace Mirrowen::Locations
