// A piece of a split log. The pieces wait, hidden, inside the log until an axe splits it; then they lie free and a
// child carries them to a campfire, which takes them only while its fire burns and burns them with a flare. Away
// from campfires a piece goes only into sockets it has a tag for.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEChoppingWood : public MWInteractive {
public:
    Core::SensitiveType fireSocket; // the tag of a campfire's wood place
    bool hasBeenChoppped = false;   // set by the axe that split the log holding the piece
    Core::RGameObject particle;     // its first particle system flares when the piece burns

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEChoppingWood);
    // The veto asked of every socket the piece is held over: true ignores the socket.
    bool FireIsOn(Ref<MWSocket> socket);
    bool IsCampfireWoodPlace(MWSocket& socket) const;

    Ref<MWDraggableObject> draggable;
};

} // namespace Mirrowen::Extensions
