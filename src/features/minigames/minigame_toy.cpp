/*
 * A tap on the toy's clickable hands its minigame to StartMinigame; a toy with none set does
 * nothing.
 */
#include "features/minigames/minigame_toy.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MinigameToy, MWBehaviour, minigame);

void MinigameToy::WhenStarted() {
    clickable->OnPointerUp.Add<&MinigameToy::Tapped>(this);
}

void MinigameToy::Tapped() {
    if (minigame)
        StartMinigame(*minigame);
}

} // namespace Mirrowen::Features
