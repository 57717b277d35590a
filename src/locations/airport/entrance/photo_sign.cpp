/*
 * Runs a sign's lamps as a chain of routines, and steps sprites along a line on a timer.
 * EnumeratorManager picks a part by index, and each part calls it again when done, so the program
 * goes on until StopLights breaks the chain. The sprites share no state with the lamps.
 */
#include "locations/airport/entrance/photo_sign.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCAirportPhotoSign::WhenStarted() {
    All(false);
    if (startOnAwake)
        EnumeratorManager();
}

void MWCAirportPhotoSign::StartLights() {
    EnumeratorManager();
}

void MWCAirportPhotoSign::StopLights() {
    // The routines must stop first, or a running part could light lamps again after they were put
    // out.
    StopAllRoutines();
    All(false);
}

void MWCAirportPhotoSign::EnumeratorManager() {
    const int part = index;
    // Advanced before the part starts: 0 and 1 are running lights, 2 and 3 blinks, then 0 again. A
    // program stopped during part 1 goes on with part 2.
    index = (index + 1) % 4;
    if (part < 2)
        Engine::StartRoutine(*this, ShineBrightLikeADiamond(delay));
    else
        Engine::StartRoutine(*this, BlinkTheLights());
}

// Three neighbouring lamps run along the strip; the last three stay lit until the next run puts them out one by one
// as it lights the first three.
Routine MWCAirportPhotoSign::ShineBrightLikeADiamond(float extra) {
    const std::size_t n = lights.size();
    // Below three lamps n - 3 would wrap around, as the type is unsigned; the part then only waits
    // a frame.
    if (n >= 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            Light(i, true);
            Light(n - 3 + i, false);
            co_await Seconds(0.1f);
        }
        co_await Seconds(extra);
        // Each step takes 0.1 s plus extra. With 8 lamps and an extra of 0.1 s the whole run lasts
        // 1.4 s.
        for (std::size_t i = 3; i < n; ++i) {
            Light(i, true);
            co_await Seconds(0.1f);
            Light(i - 3, false);
            Light(0, false);
            co_await Seconds(extra);
        }
    } else {
        co_await NextFrame();
    }
    EnumeratorManager();
}

Routine MWCAirportPhotoSign::BlinkTheLights() {
    All(true);
    co_await Seconds(0.5f);
    All(false);
    co_await Seconds(0.5f);
    EnumeratorManager();
}

void MWCAirportPhotoSign::Light(std::size_t i, bool on) {
    if (i < lights.size() && lights[i])
        lights[i]->SetEnabled(on);
}

void MWCAirportPhotoSign::All(bool on) {
    for (std::size_t i = 0; i < lights.size(); ++i)
        Light(i, on);
}

void MWCAirportSpriteBlink::WhenStarted() {
    // The first step is taken at once; the timer brings the later ones.
    StartBlinking();
    Every(*this, waitAmount, &MWCAirportSpriteBlink::StartBlinking);
}

void MWCAirportSpriteBlink::StartBlinking() {
    Engine::Transform& t = GetTransform();
    // The step is in local space, but the bounds are compared with the world position. Heading
    // right from x 2 by 1 with a maximum of 5, the sprite shows at 3 and 4, and the step to 5 puts
    // it back at its start.
    t.Translate(goByAmount);
    const Vec3 at = t.Position();
    bool back = false;
    switch (direction) {
    case Direction::up:
        back = at.y >= maxPosition;
        break;
    case Direction::down:
        back = at.y <= maxPosition;
        break;
    case Direction::left:
        back = at.x <= minPosition;
        break;
    case Direction::right:
        back = at.x >= maxPosition;
        break;
    }
    if (back)
        t.SetPosition(startPosition);
}

MW_ENUM(MWCAirportSpriteBlink::Direction, up, down, left, right);

MW_REGISTER(MWCAirportPhotoSign, MWBehaviour) {
    MW_FIELDS(MWCAirportPhotoSign, lights, delay, startOnAwake);
    type.Operation<&MWCAirportPhotoSign::StartLights>("StartLights");
    type.Operation<&MWCAirportPhotoSign::StopLights>("StopLights");
}

MW_REGISTER(MWCAirportSpriteBlink, MWBehaviour) {
    MW_FIELDS(MWCAirportSpriteBlink, startPosition, maxPosition, minPosition, goByAmount, waitAmount, direction);
}

} // namespace Mirrowen::Locations
