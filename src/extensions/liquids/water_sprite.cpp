#include "extensions/liquids/water_sprite.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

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
    if (!r || !r->GetSprite() || !r->IsVisible())
        return;
    Engine::MaterialValues& values = r->Overrides();
    // The sprite's own part of its texture, which may be an atlas shared with other pictures.
    const Engine::Sprite& sprite = *r->GetSprite();
    const Engine::Rect rect = sprite.TextureRect();
    const Ref<Engine::Texture> texture = sprite.GetTexture();
    const float width = texture && texture->Width() ? static_cast<float>(texture->Width()) : rect.width;
    const float height = texture && texture->Height() ? static_cast<float>(texture->Height()) : rect.height;
    if (width > 0 && height > 0)
        values.SetVector(
            Engine::MaterialProperties::LocalRectangle,
            {rect.x / width, rect.y / height, (rect.x + rect.width) / width, (rect.y + rect.height) / height});
    // The container's turn, so that the liquid's top stays level in the world.
    float degrees = std::fmod(GetTransform().Rotation().EulerAngles().z, 360.f);
    if (degrees < 0)
        degrees += 360;
    values.SetFloat(Engine::MaterialProperties::Angle, degrees * std::numbers::pi_v<float> / 180);
    values.SetFloat(Engine::MaterialProperties::Radian, circleShink);
    values.SetFloat(Engine::MaterialProperties::Level, std::clamp(fill, 0.f, 1.f));
}

MW_COMPONENT(MWEWaterSpriteController, Engine::Behaviour, fill, circleShink);

} // namespace Mirrowen::Extensions
