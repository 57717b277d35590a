// A piece of firewood: in its basket it shows one of the basket's looks, carried it looks like itself, and put
// into a fire it burns: it goes back where it came from.
#pragma once

#include <vector>

#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEWoodForFire : public MWInteractive {
public:
    Core::MWSocketTag sock; // the fire's socket
    std::vector<Ref<Engine::Sprite>> inContainer;
    Core::MWSocketTag initialSock; // the basket's socket

    int Burnt() const { return burnt; }

protected:
    void WhenCreated() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) override;

private:
    MW_REFLECTED(MWEWoodForFire);
    void ShowSprite(const Ref<Engine::Sprite>& s);
    void SelfDestroy();

    Ref<Engine::Sprite> currSprite, defaultSprite;
    Ref<MWDraggableObject> draggable;
    int burnt = 0;
};

} // namespace Mirrowen::Extensions
