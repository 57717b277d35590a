/*
 * Shows three pictures of a set on the panel's screens and blinks the lights around it. Three
 * indices hold which pictures are up; the arrows and buttons change them, and PopulateScreens then
 * lays all pictures out anew from those indices. The lights work on their own, picking two random
 * places on a repeating timer.
 */
#include "locations/airport/baggage_room/control_panel.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"

namespace Mirrowen::Locations {

// Wraps a single step past either end: with 5 pictures, -1 becomes 4 and 5 becomes 0. It is no
// modulo, so 7 also becomes 0. With no pictures a negative index gives -1, which is why Turn
// returns early then.
int MWCAirportControlPanel::SafeIndex(int index) const {
    const int n = static_cast<int>(screens.size());
    if (index < 0)
        return n - 1;
    if (index >= n)
        return 0;
    return index;
}

void MWCAirportControlPanel::WhenStarted() {
    if (arrowLeft)
        arrowLeft->OnPointerDown.Add<&MWCAirportControlPanel::ClickedLeftArrow>(this);
    if (arrowRight)
        arrowRight->OnPointerDown.Add<&MWCAirportControlPanel::ClickedRightArrow>(this);
    if (button1)
        button1->OnPointerDown.Add<&MWCAirportControlPanel::ClickedButton0>(this);
    if (button2)
        button2->OnPointerDown.Add<&MWCAirportControlPanel::ClickedButton1>(this);
    if (button3)
        button3->OnPointerDown.Add<&MWCAirportControlPanel::ClickedButton2>(this);
    PopulateScreens();
}

void MWCAirportControlPanel::PopulateScreens() {
    // Every picture goes back to its parent's origin first; otherwise one that was just stepped
    // away from would stay on its screen.
    for (const auto& s : screens)
        if (s)
            s->GetTransform().SetLocalPosition({0, 0, 0});
    if (!screenPoss)
        return;
    Engine::Transform& marks = screenPoss->GetTransform();
    const int shown[3] = {screen0, screen1, screen2};
    for (int slot = 0; slot < 3 && slot < marks.ChildCount(); ++slot) {
        const int i = shown[slot];
        if (i >= 0 && i < static_cast<int>(screens.size()) && screens[static_cast<std::size_t>(i)])
            screens[static_cast<std::size_t>(i)]->GetTransform().SetPosition(marks.Child(slot)->Position());
    }
}

// All three indices move by the same step, so different pictures stay different: with 5 pictures,
// 0, 1, 2 turned by -1 become 4, 0, 1.
void MWCAirportControlPanel::Turn(int dir) {
    if (screens.empty())
        return;
    screen0 = SafeIndex(screen0 + dir);
    screen1 = SafeIndex(screen1 + dir);
    screen2 = SafeIndex(screen2 + dir);
    PopulateScreens();
}

// With three pictures or fewer there is no other picture to step to: the screen keeps its own.
void MWCAirportControlPanel::StepSlot(int slot) {
    int* slots[3] = {&screen0, &screen1, &screen2};
    const int n = static_cast<int>(screens.size());
    int& mine = *slots[slot];
    // Adding 1 and 2 modulo 3 gives the other two slots. With 5 pictures showing 0, 1, 2, a step
    // of slot 0 passes over 1 and 2 and stops at 3. The loop is bounded by n, so it ends even when
    // no picture is free.
    const int a = *slots[(slot + 1) % 3], b = *slots[(slot + 2) % 3];
    for (int tries = 0; tries < n; ++tries) {
        mine = SafeIndex(mine + 1);
        if (mine != a && mine != b)
            break;
    }
    PopulateScreens();
}

// Lights up once at once, so the first half second is not blank. The mode is read only here;
// changing teleport later does not switch a running timer.
void MWCAirportControlPanelLights::WhenStarted() {
    if (teleport) {
        LightUpTeleport();
        blinking = Every(*this, 0.5f, [this] { LightUpTeleport(); });
    } else {
        LightUpActivate();
        blinking = Every(*this, 0.5f, [this] { LightUpActivate(); });
    }
}

// Gives -1 twice when there are no places and 0 twice when there is one, so callers must check
// before indexing.
std::pair<int, int> MWCAirportControlPanelLights::TwoPlaces() const {
    const int n = static_cast<int>(lightPoses.size());
    if (n <= 0)
        return {-1, -1};
    const int a = Engine::GameRandom().Range(0, n);
    return {a, n > 1 ? Engine::GameRandom().OtherThan(a, n) : a};
}

void MWCAirportControlPanelLights::LightUpTeleport() {
    const auto [a, b] = TwoPlaces();
    // Testing a is enough, as both are -1 together.
    if (a < 0)
        return;
    if (light1 && lightPoses[static_cast<std::size_t>(a)])
        light1->GetTransform().SetPosition(lightPoses[static_cast<std::size_t>(a)]->GetTransform().Position());
    if (light2 && lightPoses[static_cast<std::size_t>(b)])
        light2->GetTransform().SetPosition(lightPoses[static_cast<std::size_t>(b)]->GetTransform().Position());
}

void MWCAirportControlPanelLights::LightUpActivate() {
    // All lamps go dark first, or those lit on earlier ticks would add up.
    for (const auto& lamp : lightPoses)
        if (lamp)
            lamp->SetActive(false);
    const auto [a, b] = TwoPlaces();
    for (int i : {a, b})
        if (i >= 0 && lightPoses[static_cast<std::size_t>(i)])
            lightPoses[static_cast<std::size_t>(i)]->SetActive(true);
}

MW_COMPONENT(MWCAirportControlPanel, MWBehaviour, arrowLeft, arrowRight, button1, button2, button3, screens, screenPoss,
             screen0, screen1, screen2);
MW_COMPONENT(MWCAirportControlPanelLights, MWBehaviour, teleport, lightPoses, light1, light2);

} // namespace Mirrowen::Locations
