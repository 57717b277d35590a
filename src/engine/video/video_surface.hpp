// Shows a video player's pictures on the sprite renderer of its own object, fitted inside a size in world units
// whatever the clip's shape. Several surfaces may show one player: they share the texture it draws into, which the
// first surface makes when the player has none. The renderer keeps its own sprite until the first picture comes;
// Clear gives it back.
#pragma once

#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_player.hpp"

namespace Mirrowen::Engine {

class VideoSurface : public Behaviour {
public:
    Ref<VideoPlayer> player;
    Vec2 size{2, 1.5f};

    // Binds to the player (again, after it was changed) and shows the picture it holds now, if any.
    void Attach();
    // The renderer's own sprite back, until the next picture.
    void Clear();
    bool Showing() const;
    Ref<Texture> Picture() const;

protected:
    void WhenStarted() override { Attach(); }
    void WhenDestroyed() override;

private:
    MW_REFLECTED(VideoSurface);
    void Show();

    Ref<VideoPlayer> bound;
    Ref<Sprite> shown, idle;
};

} // namespace Mirrowen::Engine
