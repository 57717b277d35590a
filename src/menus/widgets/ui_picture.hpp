// A picture for the interface image on its object, named in the scene as any sprite is (the image's own field takes
// whatever the game sets, so a scene cannot name a picture there).
#pragma once

#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Menus {

class UIPicture : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Sprite> picture;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(UIPicture);
};

} // namespace Mirrowen::Menus
