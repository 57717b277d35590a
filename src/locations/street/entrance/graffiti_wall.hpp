// The entrance's graffiti wall. A spray can carried over it reveals the can's picture where it passes, through the
// brush; a finger rubbing the wall fades what was sprayed away. The drawing is a picture of its own, made at the
// first stamp; it is not saved, so every load starts with a bare wall.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class Texture;
class LineRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCStreetGraffitiDraw : public MWBehaviour {
public:
    static constexpr int TextureWidth = 460;
    static constexpr int TextureHeight = 370;

    std::vector<Ref<Engine::Sprite>> graffityTextures; // a can's picture number is an index into this list
    Ref<Engine::Sprite> brushTexture;                  // only its alpha is read
    Ref<Engine::Sprite> eraserTexture;                 // only its alpha is read; its size is every stamp's
    int updateEveryXDrag = 3;                          // stamps between two hand-overs of the canvas

    int updateTimer = 0;
    int graffitiIndex = 0;

    Ref<Engine::Texture> GetTexture2D();
    // One stamp at a world position: erasing when clear, else spraying the current picture.
    void UpdateTexture(Vec2 position, bool clear);
    // Hands the canvas to the renderer now.
    void HandOver();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCStreetGraffitiDraw);
    void SetupRenderTexture();
    void ClickableDrag(Vec2 position);
    void StrokeEnded();
    void DraggableEntered(Ref<MWDraggableObject> draggable, Vec2 position);
    void DraggableLeft(Ref<MWDraggableObject> draggable, Vec2 position);
    void DraggableDrag(Ref<MWDraggableObject> draggable, Vec2 position);

    Required<MWClickableObject> clickable{this};
    Required<MWHovering> hover{this};
    Ref<Engine::Texture> _renderTexture;
    Ref<Engine::Sprite> canvasSprite;
    bool pending = false; // stamps laid since the last hand-over
};

// Draws a trail behind its object while the finger drags it. The trail is not kept: the line shows the points of
// this run only, so a line that a room's save brought back is cleared when the object starts.
class MWCStreetGraffityEraser : public MWInteractive {
public:
    Ref<Engine::LineRenderer> lineRend;

    void UpdateLine(Vec3 point);
    int PointCount() const { return static_cast<int>(points.size()); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void SetPoint(Vec3 point);
    void ShowPoints();
    std::vector<Vec3> points;
};

} // namespace Mirrowen::Locations
