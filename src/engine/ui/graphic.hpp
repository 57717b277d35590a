// What the widgets that draw have in common: a colour, whether they take touches, and an alpha fade that runs on
// unscaled time, so that it also runs while the game is paused. An x or y scale of 0 anywhere above hides a widget,
// and it takes no touch.
#pragma once

#include <cstdint>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/tween/color_target.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Mirrowen::Engine {

class RectTransform;

class Graphic : public Behaviour, public IColorTarget {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // Fades the drawn alpha (not the colour's) to a value over unscaled seconds.
    void FadeAlpha(float alpha, float seconds);
    float FadedAlpha() const { return fade_; }
    // The alpha it draws with: its colour's, its fade's and that of the canvas groups above it.
    float Opacity() const;
    // Flattened by an x or y scale of 0.
    bool IsHidden() const;
    // Whether a touch at this screen point lands on it.
    bool TakesTouchAt(Vec2 screen) const;

    // The size its content wants, in canvas units; negative when it has no opinion.
    virtual Vec2 PreferredSize() const { return {-1, -1}; }

    // Grows whenever a graphic is made or freed, so that lists of them can be kept while none is.
    static std::uint64_t MadeOrFreedCount() { return madeOrFreed_; }

    Graphic();
    ~Graphic() override;

protected:
    void EachFrame() override;

private:
    float fade_ = 1, fadeFrom_ = 1, fadeTo_ = 1;
    double fadeStart_ = 0;
    float fadeSeconds_ = 0;
    mutable CanvasGroup::Above groups_; // asked for at every drawing and touch
    static inline std::uint64_t madeOrFreed_ = 0;
};

// Reads the pixel size of a picture (a sprite or texture); the renderer installs it. Setting one gives back the one
// before, for whoever puts it back.
using PictureSizeReader = Vec2 (*)(const Object& picture);
PictureSizeReader SetPictureSizeReader(PictureSizeReader reader);
// The picture's size in pixels, or negative when unknown.
Vec2 PictureSize(const Object* picture);

} // namespace Mirrowen::Engine
