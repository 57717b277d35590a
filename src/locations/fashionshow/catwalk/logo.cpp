/*
 * Runs two lamp displays: a tap-driven cycle of patterns on the logo and a timed swap between two
 * groups of side lights. The logo keeps the number of its next pattern and hands the lamps to a
 * routine from the shared light patterns, ending the previous routine first. The side lights need
 * no input: each of their two methods schedules the other through one shared timer.
 */
#include "locations/fashionshow/catwalk/logo.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/fashionshow/shared/light_patterns.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float Step = 0.1f;
constexpr float AlternateStep = 0.2f;
constexpr float SideLightsStep = 0.5f;

std::vector<Ref<Engine::SpriteRenderer>> SpritesOf(const Ref<Engine::SceneObject>& group) {
    return group ? group->GetAllInChildren<Engine::SpriteRenderer>() : std::vector<Ref<Engine::SpriteRenderer>>{};
}

void EnableSprites(const std::vector<Ref<Engine::SpriteRenderer>>& sprites, bool enabled) {
    for (const Ref<Engine::SpriteRenderer>& sprite : sprites)
        if (sprite)
            sprite->SetEnabled(enabled);
}

} // namespace

void MWCFashionShowLogoLights::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowLogoLights::Clickable_OnPointerDown>(this);
    // The chase and the alternation are given this count at each tap, so it has to be taken before
    // the first one.
    k = FashionShow::CountLamps(*this);
}

void MWCFashionShowLogoLights::Clickable_OnPointerDown() {
    // The lamps go dark and the running pattern ends before another starts, or two routines would
    // write to the same lamps.
    FashionShow::SetAllLamps(*this, false);
    StopAllRoutines();
    // clickCount runs 0, 1, 2, 3 and back to 0. The fourth tap starts no routine, which leaves the
    // lamps dark, and the fifth starts the wave again.
    switch (clickCount) {
    case 0:
        clickCount = 1;
        Engine::StartRoutine(*this, FashionShow::Wave(*this, Step));
        break;
    case 1:
        clickCount = 2;
        Engine::StartRoutine(*this, FashionShow::Chase(*this, k, Step));
        break;
    case 2:
        clickCount = 3;
        Engine::StartRoutine(*this, FashionShow::Alternate(*this, k, AlternateStep));
        break;
    default:
        clickCount = 0;
    }
}

void MWCFashionShowSideLightsAnimation::WhenStarted() {
    three = SpritesOf(threelights);
    four = SpritesOf(fourlights);
    next = After(*this, 0.1f, &MWCFashionShowSideLightsAnimation::LightThree);
}

void MWCFashionShowSideLightsAnimation::LightThree() {
    EnableSprites(four, false);
    EnableSprites(three, true);
    // Both swap methods are also registered as operations and may be called while a swap is
    // pending; cancelling it first keeps one chain of swaps going instead of two.
    next.Cancel();
    next = After(*this, SideLightsStep, &MWCFashionShowSideLightsAnimation::LightFour);
}

void MWCFashionShowSideLightsAnimation::LightFour() {
    EnableSprites(three, false);
    EnableSprites(four, true);
    next.Cancel();
    next = After(*this, SideLightsStep, &MWCFashionShowSideLightsAnimation::LightThree);
}

MW_COMPONENT(MWCFashionShowLogoLights, MWBehaviour);

MW_REGISTER(MWCFashionShowSideLightsAnimation, MWBehaviour) {
    MW_FIELDS(MWCFashionShowSideLightsAnimation, threelights, fourlights);
    type.Operation<&MWCFashionShowSideLightsAnimation::LightThree>("LightThree");
    type.Operation<&MWCFashionShowSideLightsAnimation::LightFour>("LightFour");
}

} // namespace Mirrowen::Locations
