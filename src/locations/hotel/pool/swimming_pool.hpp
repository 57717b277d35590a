// The pool on the roof, in stretches of water of their own depth. What a stretch takes splashes in; a child, or a
// thing that is or wears a swim ring, dips under and bobs up to float where the water is deep enough; a grown-up,
// and anything else, stands on the stretch's floor. A tap on the water splashes there. A press on a floating thing,
// or taking it out, ends its floating where it is.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
}
namespace Mirrowen::Engine {
class SortingGroup;
class SpriteRenderer;
} // namespace Mirrowen::Engine
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSwimmingpool : public MWBehaviour {
public:
    Ref<Engine::AudioClip> splashSound;
    std::vector<Ref<Engine::SpriteRenderer>> waterSprite; // their orders are the depth bands of a tap's splash
    float floatoffset = 0; // how far the bottom of a floating thing lies under the water line
    std::vector<Ref<Core::MWPlacementCollider>> colliders; // each stretch's floor
    std::vector<Ref<MWSocket>> socket;                     // each stretch's socket
    std::vector<float> waterLevel;                         // each stretch's water line, world y
    float speed1 = 0, speed2 = 0;                          // the rates of the dip and of the rise
    float jumpOffset = 0;                                  // the dip goes to the water line plus this
    bool nofloat = false;                                  // nothing floats: everything stands on the floor

    int GetIndex(const Engine::SceneObject& s) const; // the stretch of that socket, or -1
    static Ref<MWDraggableObject> HasFloater(Engine::Transform& t);
    void Splash(Vec2 position, int sort, bool playSound);
    void PlaySound();
    // The order a tap at that height splashes at, one above its band of water.
    int TapOrder(float y) const;
    const std::vector<int>& Orders() const { return orders; }
    static std::string FloatingTag(const Engine::SceneObject& o);
    static bool IsFloating(const Engine::SceneObject& o);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCSwimmingpool);
    void HandleRecieve(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    void HandleClick(Vec2 position);
    void HandleDragClick(Ref<MWBehaviour> sender);
    void Animate(MWDraggableObject& object, float posY, Ref<MWDraggableObject> floater);
    static void StopAnimate(const Ref<MWDraggableObject>& object);
    static Routine YMove(Ref<MWCSwimmingpool> pool, Ref<MWDraggableObject> object, float posY,
                         Ref<MWDraggableObject> floater);

    Ref<MWClickableObject> click;
    Ref<MWAudioController> aud;
    std::vector<int> orders;
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<Engine::SortingGroup> sr;
};

} // namespace Mirrowen::Locations
