/*
 * Steps one index through the backdrops on each tap and puts the matching sprite on two renderers.
 * The index is public state that the photo stand reads when it prints, so it must stay a valid
 * choice.
 */
#include "locations/beautycontest/studio/computer.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {
namespace {

// An index outside the list gives an empty sprite, so the two lists may differ in length.
Ref<Engine::Sprite> At(const std::vector<Ref<Engine::Sprite>>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)]
                                                                  : Ref<Engine::Sprite>();
}

} // namespace

void MWCBeautyContestComputerScreen::WhenStarted() {
    currentBackgroundIndex = startBackgroundIndex;
    Show();
}

void MWCBeautyContestComputerScreen::Show() {
    if (computerScreen)
        computerScreen->SetSprite(At(computerBGs, currentBackgroundIndex));
    if (photoScreen)
        photoScreen->SetSprite(At(photoScreenBGs, currentBackgroundIndex));
}

void MWCBeautyContestComputerScreen::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    PlayOnce(*this, tapSound, {.at = photoScreen ? photoScreen.Get() : static_cast<Engine::Component*>(this)});
    currentBackgroundIndex += 1;
    // The computer's own list sets the cycle: with 3 backdrops, 2 is followed by 0. An empty list
    // keeps the index at 0.
    if (currentBackgroundIndex >= static_cast<int>(computerBGs.size()))
        currentBackgroundIndex = 0;
    Show();
}

MW_REGISTER(MWCBeautyContestComputerScreen, MWInteractive) {
    MW_FIELDS(MWCBeautyContestComputerScreen, startBackgroundIndex, computerBGs, photoScreenBGs, computerScreen,
              photoScreen, tapSound);
}

} // namespace Mirrowen::Locations
