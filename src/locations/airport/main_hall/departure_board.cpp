#include "locations/airport/main_hall/departure_board.hpp"

#include <fmt/format.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

char Letter() {
    return static_cast<char>('A' + Engine::GameRandom().Range(0, 26));
}
char Digit() {
    return static_cast<char>('0' + Engine::GameRandom().Range(0, 10));
}

} // namespace

void MWCAirportDepartureBoard::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCAirportDepartureBoard::OnClicked>(this);
    clickable->SimulatePointerDown({0, 0}); // the board fills itself at once
}

void MWCAirportDepartureBoard::OnClicked() {
    changing = Hold(Get<Engine::Collider2D>());
    flipping.Restart(this, CloseLetters());
}

Routine MWCAirportDepartureBoard::CloseLetters() {
    TurnPanels(closeLetters);
    co_await Seconds(0.5f);
    ChangeLettersVoid();
}

void MWCAirportDepartureBoard::ChangeLettersVoid() {
    ChangeFlags();
    for (std::size_t i = 0; i < timesText.size(); ++i) {
        if (timesText[i])
            timesText[i]->text = RandomTime();
        if (i < namesText.size() && namesText[i])
            namesText[i]->text = RandomCode();
    }
    changing.Release();
    TurnPanels(openLetters); // the board may be tapped again while they open
}

std::string MWCAirportDepartureBoard::RandomTime() {
    const int hours = Engine::GameRandom().Range(1, 23);
    const int minutes = Engine::GameRandom().Range(0, 59);
    return fmt::format("{:02}:{:02}", hours, minutes);
}

std::string MWCAirportDepartureBoard::RandomCode() {
    const bool twoLetters = Engine::GameRandom().Value() < 0.5f;
    const bool threeDigits = Engine::GameRandom().Value() < 0.5f;
    std::string code(1, Letter());
    if (twoLetters)
        code += Letter();
    code += ' ';
    code += Digit();
    code += Digit();
    if (threeDigits)
        code += Digit();
    return code;
}

// Each place gets a flag no other place shows in this change, as long as there are such flags; a board with fewer
// flags than places shows some twice rather than draw for ever.
void MWCAirportDepartureBoard::ChangeFlags() {
    if (flags.empty())
        return;
    std::vector<int> unused;
    const std::size_t places = std::min(flagRenderers.size(), maxFlagPlaces);
    for (std::size_t place = 0; place < places; ++place) {
        if (unused.empty())
            for (int i = 0; i < static_cast<int>(flags.size()); ++i)
                unused.push_back(i);
        const int pick = Engine::GameRandom().Range(0, static_cast<int>(unused.size()));
        const int flag = unused[static_cast<std::size_t>(pick)];
        unused.erase(unused.begin() + pick);
        if (flagRenderers[place])
            flagRenderers[place]->SetSprite(flags[static_cast<std::size_t>(flag)]);
    }
}

void MWCAirportDepartureBoard::TurnPanels(Vec3 angles) {
    for (const Ref<Engine::SceneObject>& panel : objectsToRoll)
        if (panel)
            Engine::Tween::Turn(*panel, angles, 0.5f);
}

MW_REGISTER(MWCAirportDepartureBoard, MWBehaviour) {
    MW_FIELDS(MWCAirportDepartureBoard, objectsToRoll, timesText, namesText, flags, flagRenderers);
}

} // namespace Mirrowen::Locations
