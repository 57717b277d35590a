/*
 * Shows an outline for a bone under the glass, using pictures prepared in advance. WhenStarted
 * goes through the scenes of the world and makes one hidden outline for each bone that has states,
 * stored in shaders under the bone's id. A hold event switches on the outline of the bone it finds
 * if that bone is still in its place; a hold that finds none, or a release, hides them all.
 * hasFound limits the sound to once until either of these happens.
 */
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/object/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/mechanisms/point_test.hpp"
#include "extensions/museum/dig_tools.hpp"
#include "extensions/museum/dino_bone.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr int OutlineOrder = 30000;
constexpr float FoundWithin = 1; // world units between a bone and its outline

// A zero divisor gives back a unchanged, so a parent scaled to zero causes no infinite scale:
// Safe(3, 2) is 1.5 and Safe(3, 0) is 3.
float Safe(float a, float b) {
    return b != 0 ? a / b : a;
}
} // namespace

void MWEMagnifyingForBones::WhenStarted() {
    // Bones are collected before any outline is made, because MakeOutline creates objects in the
    // same scenes and could change the lists being walked.
    std::vector<Ref<MWEDinoBones>> bones;
    Engine::World::Current().ForEachScene([&](const Engine::Scene& scene) {
        for (Engine::SceneObject* root : scene.Roots())
            for (const Ref<MWEDinoBones>& b : root->GetAllInChildren<MWEDinoBones>(true))
                bones.push_back(b);
    });
    for (const Ref<MWEDinoBones>& b : bones)
        if (b && !OutlineOf(*b))
            MakeOutline(*b);
}

Ref<Engine::SceneObject> MWEMagnifyingForBones::OutlineOf(const MWEDinoBones& bone) const {
    const auto it = shaders.find(bone.Id());
    return it == shaders.end() ? Ref<Engine::SceneObject>() : it->second;
}

// The outline is a picture of the clean bone where the bone lies now, drawn above everything, that nothing touches
// and no save keeps.
void MWEMagnifyingForBones::MakeOutline(MWEDinoBones& bone) {
    if (bone.states.empty())
        return;
    // The look only supplies position, rotation and scale; the sprite itself comes from the last
    // entry of states.
    Ref<Engine::SpriteRenderer> look;
    if (const Ref<Core::MWDraggableObject> d = bone.Get<Core::MWDraggableObject>())
        if (const Ref<Core::MWSprites> sprites = d->Sprites())
            look = sprites->MainSprite();
    if (!look)
        look = bone.GetInChildren<Engine::SpriteRenderer>(true);
    Engine::SceneObject* outline = Engine::SceneObject::Create(bone.Owner().Name() + " (Outline)", bone.GetScene());
    outline->SetHideFlags(Engine::HideFlags::DontSave);
    outline->SetActive(false);
    // The outline hangs beside the bone, under the same parent, and not below it. It therefore
    // stays behind when the bone is moved, which the distance test in OnPointerHold depends on.
    outline->GetTransform().SetParent(bone.GetTransform().Parent(), false);
    outline->GetTransform().SetPosition(bone.GetTransform().Position());
    Engine::SceneObject* drawn = Engine::SceneObject::Create("Picture", bone.GetScene());
    drawn->SetHideFlags(Engine::HideFlags::DontSave);
    Engine::Transform& t = drawn->GetTransform();
    t.SetParent(&outline->GetTransform(), false);
    const Engine::Transform& from = look ? look->GetTransform() : bone.GetTransform();
    t.SetPosition(from.Position());
    t.SetRotation(from.Rotation());
    // The picture has to match the bone's world size below a scaled parent, so the parent's scale
    // is divided out: a world scale of 3 under a parent of 2 needs a local scale of 1.5.
    const Vec3 parent = outline->GetTransform().LossyScale();
    const Vec3 scale = from.LossyScale();
    t.SetLocalScale({Safe(scale.x, parent.x), Safe(scale.y, parent.y), 1});
    Engine::SpriteRenderer& picture = drawn->Add<Engine::SpriteRenderer>();
    picture.SetSprite(bone.states.back());
    picture.SetSortingLayerName("S_INTERACTIVE");
    picture.SetSortingOrder(OutlineOrder);
    if (mat)
        picture.SetSharedMaterial(mat);
    shaders[bone.Id()] = Ref<Engine::SceneObject>(outline);
}

void MWEMagnifyingForBones::HideAll() {
    for (auto& [bone, outline] : shaders)
        if (outline)
            outline->SetActive(false);
}

void MWEMagnifyingForBones::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    const Ref<MWEDinoBones> bone = FirstAt<MWEDinoBones>(WorldPosition(), Engine::NameToLayer("L_INTERACTIVE"));
    const Ref<Engine::SceneObject> outline = bone ? OutlineOf(*bone) : Ref<Engine::SceneObject>();
    if (outline && !bone->hasBeenMoved) {
        const Vec3 b = bone->GetTransform().Position(), o = outline->GetTransform().Position();
        // Only x and y count, so a difference in depth does not matter. An offset of (0.6, 0.6) is
        // about 0.85 away and shows the outline; (0.8, 0.8) is about 1.13 away and does not.
        if (Vec2{b.x - o.x, b.y - o.y}.Magnitude() < FoundWithin) {
            outline->SetActive(true);
            if (!hasFound) {
                PlayOnce(*this, foundSound);
                hasFound = true;
            }
            return;
        }
    }
    hasFound = false;
    HideAll();
}

void MWEMagnifyingForBones::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    HideAll();
    hasFound = false;
}

MW_COMPONENT(MWEMagnifyingForBones, Core::MWInteractive, mat, foundSound, hasFound, secondFloorRndObj, caveRndObj);

} // namespace Mirrowen::Extensions
