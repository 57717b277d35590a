// A plain picture of a given size and name, for the park's photo tests.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace Mirrowen::Locations::Testing {

inline Engine::Ref<Engine::Sprite> Solid(int w, int h, float pixelsPerUnit, const std::string& name = "picture") {
    auto* t = Engine::Texture::Create(w, h);
    t->SetPixels(std::vector<Engine::Color32>(static_cast<std::size_t>(w) * h, {200, 40, 40, 255}));
    t->Apply();
    Engine::Ref<Engine::Sprite> s(Engine::Sprite::Create(Engine::Ref<Engine::Texture>(t), pixelsPerUnit));
    s->SetName(name);
    return s;
}

} // namespace Mirrowen::Locations::Testing
