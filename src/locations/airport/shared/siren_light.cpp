#include "locations/airport/shared/siren_light.hpp"

#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCAirportSirenLight::WhenStarted() {
    if (Ref<MWClickableObject> own = Get<MWClickableObject>())
        clickable = own;
    if (clickable)
        clickable->OnPointerDown.Add<&MWCAirportSirenLight::Tapped>(this);
    if (sirenLight)
        sR = sirenLight->Get<Engine::SpriteRenderer>();
    wasVisible = Visible();
    if (playFromStart) {
        isOn = true;
        if (wasVisible)
            StartLight();
    }
}

bool MWCAirportSirenLight::Visible() const {
    return sR && sR->IsVisible();
}

// The lamp pulses only on screen: it stops when it leaves the view and starts again, if on, when it comes back.
void MWCAirportSirenLight::EachFrame() {
    const bool visible = Visible();
    if (visible == wasVisible)
        return;
    wasVisible = visible;
    if (!visible)
        pulse.Stop();
    else if (isOn)
        StartLight();
}

void MWCAirportSirenLight::StartLight() {
    isOn = true;
    pulse.Restart(this, Pulse());
}

void MWCAirportSirenLight::StopLight() {
    isOn = false;
    pulse.Stop();
}

// Up past full and down past nothing, two units of alpha a second, a still frame at each turn.
Routine MWCAirportSirenLight::Pulse() {
    if (!sR)
        co_return;
    float alpha = sR->Alpha();
    for (;;) {
        while (sR && sR->Alpha() <= 1) {
            alpha += 2 * Engine::DeltaTime();
            sR->SetAlpha(alpha);
            co_await NextFrame();
        }
        co_await NextFrame();
        while (sR && sR->Alpha() >= 0) {
            alpha -= 2 * Engine::DeltaTime();
            sR->SetAlpha(alpha);
            co_await NextFrame();
        }
        co_await NextFrame();
        if (!sR)
            co_return;
    }
}

MW_COMPONENT(MWCAirportSirenLight, MWBehaviour, playFromStart, sirenLight, clickable, isOn);

} // namespace Mirrowen::Locations
