// The bounds of things measured every frame, such as a thing a finger carries, which must stay in view.
#pragma once

#include "core/geometry/rectangle.hpp"

namespace Mirrowen::Engine {
class Component;
class SceneObject;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {

// What MWUtilities::CalculateBoundsFromRenderers gives for a component, to the last bit, with the walk of its tree
// kept from one call to the next: which objects below it count (active, not left out) and which sprite renderers
// they hold. The walk is found again when any object's hierarchy place, own active flag or components changed
// anywhere since (the engine counts each), or when the leavesOut or context differ from the last call's for the same
// component; the poses, the renderers' sprites and flips are read afresh each call, each sprite's box only when its
// renderer shows another sprite or is flipped otherwise, or an asset was destroyed or a sprite moved anywhere since
// (a sliced or tiled picture's box, which is the renderer's size, every call), and the layers when a layer was set
// anywhere since. So leavesOut must answer from the object's own components
// alone. A few components are kept at once; more are measured all the same, the walk found again each time.
Rectangle KeptBoundsFromRenderers(Engine::Component& c, Engine::SpriteRenderer* customSpriteRenderer,
                                  bool (*shouldIgnore)(const void*, Engine::SpriteRenderer&), const void* context,
                                  bool (*leavesOut)(const void*, const Engine::SceneObject&));

} // namespace Mirrowen::Core
