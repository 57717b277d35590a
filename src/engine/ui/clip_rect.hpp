// A mask for widgets: everything drawn below a clip rectangle shows only inside its rectangle, and takes touches only
// there. The rectangle is the clip's own widget rectangle as it stands in the world, so a clip that is turned cuts
// along a slanted edge; clips inside clips cut by each in turn. Cutting is exact: the widgets' triangles are cut at
// the edges, their picture coordinates following, so a cut edge is as sharp as a drawn one.
#pragma once

#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/live_list.hpp"
#include "engine/render/geometry.hpp"

namespace Mirrowen::Engine {

class SceneObject;

class ClipRect : public Behaviour, public LiveListed<ClipRect> {
public:
    // Whether a point of the world (x, y) lies inside the rectangle.
    bool ContainsWorld(Vec2 point);
    // Lower left, upper left, upper right, lower right in the world.
    void WorldCorners(Vec2 out[4]);

    // The enabled clips above a widget, innermost first, into a list of the caller's.
    static void Above(const SceneObject& widget, std::vector<ClipRect*>& out);
    // Whether no clip above a widget cuts away this screen point.
    static bool PassesAt(const SceneObject& widget, Vec2 screen);
    // Cuts the triangles of `out` from `firstVertex` on to the clips above the widget.
    static void Cut(const SceneObject& widget, Geometry& out, std::size_t firstVertex, std::size_t firstIndex);
    // Whether any clip is enabled at all; widgets skip the search when none is.
    static bool AnyLive();

    ~ClipRect() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

// Cuts a convex polygon (in order, either winding) to the convex polygon `by`, keeping what lies inside; the
// picture coordinates, colours and depth are carried along the cut.
void CutPolygon(std::vector<Vertex>& polygon, const Vec2* by, int corners, std::vector<Vertex>& scratch);

} // namespace Mirrowen::Engine
