// A prize that names a minigame or the sticker album reaches them through these narrow hooks, which the minigames
// and the album fill in once they are part of the game. Until then such a prize is drawn and listed as one whose
// game is not there yet, and asking for it only says so in the log.
#pragma once

#include <string>

#include "engine/object/object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Features {

// A minigame as prizes name it.
class MinigameData : public Engine::DataAsset {
public:
    std::string minigameName;
    std::string gameSceneName; // the minigame's scene
    Engine::Ref<Engine::Sprite> icon;

private:
    MW_REFLECTED(MinigameData);
};

class IMinigameStarter {
public:
    virtual ~IMinigameStarter() = default;
    virtual void StartMinigame(MinigameData& data) = 0;
    // The starter of the game, or null while the minigames are not there.
    static IMinigameStarter*& Current();
};

// Starts the minigame, or logs that it is not there yet.
void StartMinigame(MinigameData& data);
// Whether the game can open the sticker album.
bool AlbumIsThere();

} // namespace Mirrowen::Features
