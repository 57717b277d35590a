// A piece of a split log. The pieces wait, hidden, inside the log until an axe splits it; then they lie free and a
// child carries them to a campfire, which takes them only while its fire burns and burns them with a flare. Away
// from campfires a piece goes only into sockets it has a tag for.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEChoppingWood : public Core::MWInteractive {
public:
    Core::SensitiveType fireSocket; // the tag of a campfire's wood place
    bool hasBeenChoppped = false;   // set by the axe that split the log holding the piece
    Core::RGameObject particle;     // its first particle system flares when the piece burns

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWEChoppingWood);
    // The veto asked of every socket the piece is held over: true ignores the socket.
    bool FireIsOn(Ref<Core::MWSocket> socket);
    bool IsCampfireWoodPlace(Core::MWSocket& socket) const;

    Ref<Core::MWDraggableObject> draggable;
};

} // namespace Mirrowen::Extensions
