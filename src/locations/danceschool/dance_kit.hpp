// What the dance school's machines do alike: show and hide their pictures, slide and turn their parts in straight
// moves, and switch their particle effects and frame animations on and off together.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::DanceSchool {

inline void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}

inline void ShowAll(const std::vector<Ref<Engine::SceneObject>>& list, bool shown) {
    for (const Ref<Engine::SceneObject>& o : list)
        Show(o, shown);
}

// The box collider on an object, switched on or off; nothing without one.
inline void SetBox(const Ref<Engine::SceneObject>& o, bool on) {
    if (o)
        if (Ref<Engine::BoxCollider2D> box = o->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

inline bool BoxOn(const Ref<Engine::SceneObject>& o) {
    Ref<Engine::BoxCollider2D> box = o ? o->Get<Engine::BoxCollider2D>() : Ref<Engine::BoxCollider2D>();
    return box && box->Enabled();
}

// A straight move of one local coordinate.
inline Engine::Tween SlideLocal(Engine::SceneObject& o, std::uint8_t axis, Vec3 to, float seconds) {
    return Engine::Tween::Move(o, to, seconds).Local().Axes(axis).Ease(Engine::Ease::Linear);
}

inline Engine::Tween SlideLocalY(Engine::SceneObject& o, float y, float seconds) {
    return SlideLocal(o, Engine::Axes::Y, {0, y, 0}, seconds);
}

// A straight turn about z, in local angles.
inline Engine::Tween TurnLocalZ(Engine::SceneObject& o, float degrees, float seconds) {
    return Engine::Tween::Turn(o, {0, 0, degrees}, seconds).Local().Axes(Engine::Axes::Z).Ease(Engine::Ease::Linear);
}

inline void SetLocalZAngle(Engine::SceneObject& o, float degrees) {
    o.GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

inline float LocalZAngle(const Engine::SceneObject& o) {
    float z = o.GetTransform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

inline void PlayEffects(const std::vector<Ref<Extensions::MWEInstantiateParticleSystem>>& list, bool on) {
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p : list)
        if (p)
            on ? p->Play() : p->Stop();
}

// The particle effects on an object and its active children.
inline void PlayEffectsBelow(Engine::SceneObject& o, bool on) {
    PlayEffects(o.GetAllInChildren<Extensions::MWEInstantiateParticleSystem>(false), on);
}

// Stops a frame animation and shows its first frame, with its twins.
inline void Rewind(Extensions::MWEObjectAnimation& a) {
    a.StopAnimation(true);
    a.ResetAnimation(true);
}

inline void PlayAnimations(const std::vector<Ref<Extensions::MWEObjectAnimation>>& list, bool on) {
    for (const Ref<Extensions::MWEObjectAnimation>& a : list)
        if (a)
            on ? a->PlayTheAnimation() : Rewind(*a);
}

} // namespace Mirrowen::Locations::DanceSchool
