// The ball box by the court. It shuts, and lets its balls roll out, while the scoreboard shows the picture of a full
// basket, and opens again at the next change; its picture shows it empty, holding balls or full.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1SocketCountSprite;

class MWCBrisko1OnSpriteSetSocket : public MWBehaviour {
public:
    Ref<MWCBrisko1SocketCountSprite> socketCountSprite;
    Ref<Engine::Sprite> spriteToDisable; // the picture that shuts the socket
    Ref<MWSocket> socket;

    // Every character below the socket stands up, then the socket lets everything go.
    void DiscardAllCharacters(MWSocket* target);

protected:
    void WhenStarted() override;

private:
    void SpriteChanged(Ref<Engine::Sprite> sprite);
};

class MWCBrisko1ReceiveSprite : public MWBehaviour {
public:
    Core::RComponent rSocket;
    Core::RComponent rSpriteRenderer;
    Ref<Engine::Sprite> empty, hasItem, full;

protected:
    void WhenStarted() override;

private:
    void Changed(Ref<MWBehaviour> sender);

    Ref<Engine::SpriteRenderer> spriteRenderer;
};

} // namespace Mirrowen::Locations
