// What the stand-in networks draw over the game: a banner in its strip, or a full-screen advert with its progress
// bar and, after a few seconds, a close button. Both are overlay canvases above every other.
#pragma once

#include <memory>

#include "engine/math/vec.hpp"
#include "features/adverts/standin/standin_network.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class RectTransform;
class Texture;
} // namespace Mirrowen::Engine

namespace Mirrowen::Ads::StandIn {

class AdvertScreen : public MWBehaviour {
public:
    // A banner lies over the game's own canvases; a full-screen advert is another app's screen in front of the
    // whole game, the game's topmost canvas too (the one that covers the screen before an interstitial).
    static constexpr int SortingOrder = 30000;
    static constexpr int FullScreenSortingOrder = 32767;

    static Ref<Engine::Object> ShowBanner(const std::shared_ptr<Advert>& advert, Ref<Engine::Texture> picture,
                                          Engine::Vec2 sizeInPixels, Anchor anchor);
    static Ref<Engine::Object> ShowFullScreen(const std::shared_ptr<Advert>& advert, Ref<Engine::Texture> picture);
    static Ref<AdvertScreen> Of(const Ref<Engine::Object>& view);

    // How much of the advert has played, 0 to 1.
    void Progress(float share);
    void ShowCloseButton();
    bool CloseButtonShown() const;
    // Where the close button is on the screen (pixels, y up).
    Engine::Vec2 CloseButtonPoint() const;

private:
    void HandleClose();

    std::weak_ptr<Advert> advert_;
    Ref<Engine::SceneObject> close_;
    Ref<Engine::RectTransform> bar_;
};

} // namespace Mirrowen::Ads::StandIn
