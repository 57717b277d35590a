#include "extensions/liquids/water_sprite.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"

namespace Mirrowen::Extensions {

namespace {
// One material for every liquid: the level and colour are each renderer's own values.
Ref<Engine::Material> LevelMaterial() {
    // Made again when the world that held it has ended.
    static Ref<Engine::Material> shared;
    if (!shared)
        shared = Ref<Engine::Material>(Engine::Material::Create("Sprites/Level"));
    return shared;
}
} // namespace

Ref<Engine::SpriteRenderer> MWEWaterSpriteController::SpriteRenderer() {
    if (!spriteRenderer)
        spriteRenderer = Get<Engine::SpriteRenderer>();
    return spriteRenderer;
}

Engine::Color MWEWaterSpriteController::color() const {
    const Ref<Engine::SpriteRenderer> r = spriteRenderer ? spriteRenderer : Get<Engine::SpriteRenderer>();
    return r ? r->GetColor() : Engine::Color::White();
}

void MWEWaterSpriteController::SetColor(Engine::Color c) {
    if (Ref<Engine::SpriteRenderer> r = SpriteRenderer())
        r->SetColor(c);
}

void MWEWaterSpriteController::WhenCreated() {
    if (Ref<Engine::SpriteRenderer> r = SpriteRenderer()) {
        if (!r->SharedMaterial() || r->SharedMaterial()->Shader() != "Sprites/Level")
            r->SetSharedMaterial(LevelMaterial());
        r->Overrides().SetFloat(Engine::MaterialProperties::Level, std::clamp(fill, 0.f, 1.f));
    }
}

void MWEWaterSpriteController::LateInFrame() {
    Ref<Engine::SpriteRenderer> r = SpriteRenderer();
    if (!r || !r->GetSprite())
        return;
    r->Overrides().SetFloat(Engine::MaterialProperties::Level, std::clamp(fill, 0.f, 1.f));
}

MW_COMPONENT(MWEWaterSpriteController, Engine::Behaviour, fill, circleShink);

} // namespace Mirrowen::Extensions
