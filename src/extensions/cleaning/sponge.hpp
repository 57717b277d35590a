// A sponge: rubbed over a washable surface it scrubs it, and goes greyer with every stroke, down to 0.6 grey. Dropped
// into a bucket it is rinsed white again within a few frames.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEPolygon;
class MWEPolygonParent;

class MWESponge : public MWBehaviour {
public:
    // The surface under the sponge at the last stroke, if any.
    Ref<MWEPolygon> LastSurface() const { return oldPoly; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESponge);
    void Scrub(Vec2 finger);
    void Received(Ref<MWSocket> socket);
    Routine YFadeIn();

    Ref<MWDraggableObject> draggable;
    Ref<Engine::SpriteRenderer> sr;
    Ref<MWEPolygon> oldPoly;
    Ref<MWEPolygonParent> polyParent;
};

} // namespace Mirrowen::Extensions
