// Cameras: orthographic views of the world, or perspective ones.
//
// The size is half the visible height in world units (3.84 shows the play area, y 0 to 7.68, from y 3.84); the
// width follows the viewport's aspect. The viewport is a fraction of the screen or of the render target. Cameras
// draw in order of depth, lowest first, each only the objects whose layer is in its mask. Depth along z does not
// clip: an orthographic camera sees every z.
//
// A perspective camera (orthographic false) looks along its transform's forward axis with its up axis up, and sees
// `fieldOfView` degrees from the bottom to the top of its viewport, between its near and far planes. Viewport and
// screen points then carry the distance along the forward axis as z. Its picture is still drawn in the renderers'
// sorting order, without a depth test: a scene seen so orders its renderers from far to near itself.
#pragma once

#include "engine/math/ray.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/object/live_list.hpp"
#include "engine/render/render_target.hpp"

namespace Mirrowen::Engine {

class CameraImage;

// The numbers files store.
enum class CameraClear : std::uint8_t { SolidColor = 2, DepthOnly = 3, Nothing = 4 };

class Camera : public Behaviour, public LiveListed<Camera> {
public:
    float orthographicSize = 3.84f;
    float depth = 0;
    LayerMask cullingMask = LayerMask::Everything();
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    Rect rect{0, 0, 1, 1};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Ref<RenderTarget> targetTexture;
    bool orthographic = true;
    float fieldOfView = 60;

    // The enabled camera tagged "MainCamera" (the first of the lowest depth), or none.
    static Ref<Camera> Main();
    // Enabled cameras in an active hierarchy, lowest depth first.
    static std::vector<Camera*> AllEnabled();
    // The same into a list the caller keeps, so that a question asked every frame allocates nothing.
    static void AllEnabled(std::vector<Camera*>& out);
    // Whether any enabled camera in an active hierarchy passes the test, asked in no particular order.
    static bool AnyEnabled(bool (*test)(const Camera&, const void*), const void* context);

    // Pixel size of the viewport on its target.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    // The world rectangle it shows.
    Rect WorldRect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const; // keeps the given z as the world z
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // The line of sight through a point: from the near plane (a perspective camera) or the camera's plane (an
    // orthographic one) along the view.
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ViewportPointToRay(Vec3 viewport) const;
    // Whether any of a box can be in its picture (an orthographic camera: its world rectangle).
    bool MaySee(const Bounds& bounds) const;
    // A world point in the camera's own space: x right, y up, z the distance along its forward axis.
    Vec3 WorldToCameraPoint(Vec3 world) const;

    // Draws now into its target texture (which must be set); the result can be read in the same call.
    void Render();

    // Raised just before it draws, and after its image is complete. While they run, DrawingImage() is the picture.
    Event<Ref<Camera>> OnBeforeDrawing;
    Event<Ref<Camera>> OnImageDone;
    // The picture it is drawing, while OnBeforeDrawing and OnImageDone are raised; null at any other time.
    CameraImage* DrawingImage() const { return image_; }
    // For the drawing backend.
    void SetDrawingImage(CameraImage* image) { image_ = image; }

    // The size of the target it draws on: the render target, or the given screen.
    int TargetWidth() const;
    int TargetHeight() const;
    // Draws onto a target of this size instead (a shot of a window-less game).
    void SetTargetSizeOverride(int width, int height) {
        overrideWidth_ = width;
        overrideHeight_ = height;
    }

    ~Camera() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Vec3 PerspectiveToViewport(Vec3 world) const;
    Vec3 PerspectiveFromViewport(Vec3 viewport) const;
    int overrideWidth_ = 0, overrideHeight_ = 0;
    CameraImage* image_ = nullptr;
};

} // namespace Mirrowen::Engine
