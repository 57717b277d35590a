/*
 * Hands a minigame request to the starter registered at the moment, and asks LaterGames whether
 * the album can be opened.
 */
#include "features/rewards/minigame_link.hpp"

#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "features/rewards/wheel_prizes.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MinigameData, Engine::DataAsset, minigameName, gameSceneName, icon);

// Returned by reference, so that assigning to Current() installs a starter, and null removes it;
// nothing here deletes it.
IMinigameStarter*& IMinigameStarter::Current() {
    static IMinigameStarter* current = nullptr;
    return current;
}

void StartMinigame(MinigameData& data) {
    if (IMinigameStarter* starter = IMinigameStarter::Current())
        starter->StartMinigame(data);
    else
        Engine::LogInfo("The minigame {} is not there yet", data.minigameName);
}

bool AlbumIsThere() {
    return LaterGames::Has("album/open");
}

} // namespace Mirrowen::Features
