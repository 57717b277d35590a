#include "locations/danceschool/reception/colour_changer.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCDanceSchoolColorChanger, MWBehaviour, toBeColored, coloringDuration);

void MWCDanceSchoolColorChanger::WhenStarted() {
    if (!toBeColored)
        toBeColored = GetInChildren<Engine::SpriteRenderer>(true);
    clickable->OnPointerDown.Add<&MWCDanceSchoolColorChanger::Clickable_OnPointerDown>(this);
    fading.Restart(this, ColorFlower());
}

void MWCDanceSchoolColorChanger::Clickable_OnPointerDown() {
    deaf = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    fading.Restart(this, ColorFlower());
}

Routine MWCDanceSchoolColorChanger::ColorFlower() {
    Engine::Random& draw = Engine::GameRandom();
    const float r = draw.Value(), g = draw.Value(), b = draw.Value();
    const Color target{r, g, b, 1};
    const Color start = toBeColored ? toBeColored->GetColor() : target;
    // A wait of a step lasts whole frames, so the fade goes on by the time that has passed: it takes its duration
    // whatever the frame rate, a colour a step.
    for (float t = 0; t < 1;) {
        if (toBeColored) {
            const float k = std::clamp(t, 0.f, 1.f);
            toBeColored->SetColor({start.r + (target.r - start.r) * k, start.g + (target.g - start.g) * k,
                                   start.b + (target.b - start.b) * k, start.a + (target.a - start.a) * k});
        }
        const float before = Engine::Time();
        co_await Seconds(Step);
        t += (Engine::Time() - before) / coloringDuration;
    }
    deaf.Release();
}

} // namespace Mirrowen::Locations
