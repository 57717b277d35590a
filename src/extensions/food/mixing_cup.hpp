// A mixing cup for muffin batter. It takes an egg, one of three flours (brown, orange or yellow, by name) and milk
// poured over it, tinting its batter for each. Held over its target socket with all three, it hands the batter over:
// the state machine there hears "OnTrigger" and finds the flour in "spawnInt" (brown 0, orange 1, yellow 2).
// Times are seconds.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWDraggableObject;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEMixerCup : public MWBehaviour {
public:
    Color flourColor{1, 1, 1, 1}, eggColor{1, 1, 1, 1}, milkColor{1, 1, 1, 1};
    Ref<Engine::SpriteRenderer> liquid; // the batter
    Core::SensitiveType sock;           // tag of the socket the batter is handed to

    bool isBrownFloured = false, isOrangeFloured = false, isYellowFloured = false;
    bool isEgged = false, isMilked = false;
    bool alreadyCalled = false; // milk is being poured

    bool HasFlour() const { return isBrownFloured || isOrangeFloured || isYellowFloured; }
    // Brown 0, orange 1, yellow 2, none -1.
    int FlourIndex() const;
    void Milking();

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEMixerCup);
    bool Refuses(Ref<MWDraggableObject> thing, Vec2 position);
    void ThingOver(Ref<MWDraggableObject> thing, Vec2 position);
    void ThingLeft(Ref<MWDraggableObject> thing, Vec2 position);
    void ThingIn(Ref<MWDraggableObject> thing);
    void CupOver(Ref<MWSocket> target);
    void CupLeft(Ref<MWSocket> target);
    Engine::Routine Tint(Color to);
    Engine::Routine HandOver(Ref<MWSocket> target);

    Ref<MWSocket> socket;
    Ref<MWDraggableObject> draggable;
    Engine::RoutineSlot tempColorCor, milkColorCor, tempSendingEvent;
    Engine::TimedCall milking; // the milk counts once poured for a moment
};

} // namespace Mirrowen::Extensions
