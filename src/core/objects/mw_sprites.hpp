// The sprite set of an object: its main sprite, its sprite renderers with the colours they had at creation,
// tinting, showing and hiding, and the mirroring that socket tags ask for.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Core {

class MWSprites : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> mainSprite;
    // The colours of Renderers at creation, in its order; kept when set in the scene.
    std::vector<Engine::Color> colors;

    // The first sprite renderer on the object or below it, inactive objects included, when none is set.
    Ref<Engine::SpriteRenderer> MainSprite();
    void SetMainSprite(Ref<Engine::SpriteRenderer> s) { mainSprite = s; }
    // The cached renderers while they all still exist below this object; else those on it and below it now (active
    // objects only).
    const std::vector<Ref<Engine::SpriteRenderer>>& Renderers();
    void SetRenderers(std::vector<Ref<Engine::SpriteRenderer>> r);

    // Every sprite renderer on the object and below it, inactive objects included.
    void DisableAll();
    void EnableAll();
    // Mirrors the parent's local scale (z becomes 1); values beyond Both do nothing.
    void SetMirror(FlipDirection direction);
    void ResetColors();
    void TintColors(Engine::Color color);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWSprites);
    std::vector<Ref<Engine::SpriteRenderer>> renderers_;
    bool renderersSet_ = false;
};

} // namespace Mirrowen::Core
