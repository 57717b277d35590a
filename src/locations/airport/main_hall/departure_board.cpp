#include "locations/airport/main_hall/departure_board.hpp"

#include <algorithm>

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

// Each place draws from the whole list of flags, and draws again while the flag is one this change already shows.
// A board with fewer flags than places starts over once every flag shows, and so shows some twice rather than draw
// for ever.
void MWCAirportDepartureBoard::ChangeFlags() {
    if (flags.empty())
        return;
    std::vector<int> chosen;
    const std::size_t places = std::min(flagRenderers.size(), maxFlagPlaces);
    for (std::size_t place = 0; place < places; ++place) {
        if (chosen.size() == flags.size())
            chosen.clear();
        int flag = Engine::GameRandom().Range(0, static_cast<int>(flags.size()));
        while (std::find(chosen.begin(), chosen.end(), flag) != chosen.end())
            flag = Engine::GameRandom().Range(0, static_cast<int>(flags.size()));
        chosen.push_back(flag);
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
