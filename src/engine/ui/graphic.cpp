/*
 * Holds what widgets share: their opacity with timed fades, whether a zero scale hides them, and
 * whether they take a touch. FadeAlpha records a fade and wakes the frame hook, EachFrame moves it
 * along, and Opacity multiplies it with the colour and the groups above.
 */
#include "engine/ui/graphic.hpp"

#include <algorithm>
#include <utility>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/widget_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/clip_rect.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(Graphic, Behaviour) {
    MW_FIELDS(Graphic, color, raycastTarget)
    type.Requires<RectTransform>();
    type.Requires<WidgetRenderer>();
}

namespace {
PictureSizeReader pictureSizeReader = nullptr;
} // namespace

PictureSizeReader SetPictureSizeReader(PictureSizeReader reader) {
    // Returns the reader that was set before, so a caller can put it back.
    return std::exchange(pictureSizeReader, reader);
}

Vec2 PictureSize(const Object* picture) {
    return picture && pictureSizeReader ? pictureSizeReader(*picture) : Vec2(-1, -1);
}

Graphic::Graphic() {
    ++madeOrFreed_;
}

Graphic::~Graphic() {
    ++madeOrFreed_;
}

void Graphic::FadeAlpha(float alpha, float seconds) {
    // Starts from the present value, so a fade that interrupts another does not jump.
    fadeFrom_ = fade_;
    fadeTo_ = alpha;
    fadeSeconds_ = seconds;
    fadeStart_ = Now().unscaledTime;
    if (seconds <= 0)
        fade_ = alpha;
    else if (World::Exists())
        World::Current().Wake(*this, World::HookList::Frame);
}

// Runs only while a fade moves: a graphic whose fade stands rests on the frame's list until the next fade.
void Graphic::EachFrame() {
    // The exact comparison works because the last step below assigns fadeTo_ itself. It also keeps
    // a fade of zero seconds from reaching the division.
    if (fade_ == fadeTo_) {
        World::Current().Rest(*this, World::HookList::Frame);
        return;
    }
    const float t = std::clamp(static_cast<float>((Now().unscaledTime - fadeStart_) / fadeSeconds_), 0.f, 1.f);
    // From 1 to 0 over 2 seconds, 0.5 seconds in gives t = 0.25 and a fade of 0.75.
    fade_ = t >= 1 ? fadeTo_ : fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
}

float Graphic::Opacity() const {
    return color.a * fade_ * groups_.AlphaAt(Owner());
}

bool Graphic::IsHidden() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        const Vec3 s = t->LocalScale();
        if (s.x == 0 || s.y == 0)
            return true;
    }
    return false;
}

bool Graphic::TakesTouchAt(Vec2 screen) const {
    // Opacity is not asked, so a graphic faded to 0 can still take touches.
    if (!raycastTarget || !IsActiveAndEnabled() || IsHidden() || !groups_.BlocksAt(Owner()))
        return false;
    Ref<RectTransform> r = Get<RectTransform>();
    return r && r->ContainsScreenPoint(screen) && ClipRect::PassesAt(Owner(), screen);
}

} // namespace Mirrowen::Engine
