/*
 * Stores and applies what a doll looks like in each pose: where its parts sit, which body sprites
 * it uses and the outline of its collider. Part positions are looked up by body type, gender and
 * state, sprites and outlines by body type and gender alone. GetData applies both to a doll,
 * reading its present state, so the state has to be set before the call. SetData goes the other
 * way and records a doll's parts as they stand. The last two methods build a collider outline from
 * sprite rectangles.
 */
#include "extensions/characters/doll_poses.hpp"

#include "core/geometry/convex_hull.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

using Engine::Vec2;
using Engine::Vec3;
using StateSave = MWECharacterDataHolder::PositionInfos::StateSave;

// All three keys must match; there is no fallback to a similar doll. The pointer leads into
// allStates, so it must not be kept across SetData, which erases and appends entries.
const StateSave* MWECharacterDataHolder::PositionInfos::Find(const MWECharacterController& doll) const {
    for (const StateSave& s : allStates)
        if (s.charType == doll.bodyType && s.charGender == doll.gender && s.charState == doll.charState())
            return &s;
    return nullptr;
}

void MWECharacterDataHolder::PositionInfos::LoadData(MWECharacterController& doll) const {
    // Without a record for this pose the parts stay where they are.
    if (const StateSave* state = Find(doll))
        PlacePoseParts(doll, state->data);
}

std::optional<std::vector<Vec3>> MWECharacterDataHolder::PositionInfos::GetDataOnly(const MWECharacterController& doll,
                                                                                    const std::string& path) const {
    const StateSave* state = Find(doll);
    if (!state)
        return std::nullopt;
    // Despite its name, the argument is compared with the last element of a part's path, not the
    // whole of it. If two parts end in the same name, the first recorded wins. The result holds
    // position, Euler angles and scale, in that order.
    for (const StateSave::ComponentData& part : state->data)
        if (!part.path.empty() && part.path.back() == path)
            return std::vector<Vec3>{part.localPosition, part.localRotation.EulerAngles(), part.localScale};
    return std::nullopt;
}

void MWECharacterDataHolder::PositionInfos::SetData(MWECharacterController& doll) {
    StateSave entry;
    entry.charType = doll.bodyType;
    entry.charGender = doll.gender;
    entry.charState = doll.charState();
    entry.data = RecordPoseParts<StateSave::ComponentData>(doll);
    // The old record for the same key is dropped before the new one is added, since Find would
    // stop at the earlier one and never reach the new.
    for (auto it = allStates.begin(); it != allStates.end(); ++it)
        if (it->SameKey(entry)) {
            allStates.erase(it);
            // Erasing invalidates the iterator, so the loop has to end here.
            break;
        }
    allStates.push_back(std::move(entry));
}

void MWECharacterDataHolder::GetData(MWECharacterController& doll) const {
    positionInfos.LoadData(doll);
    LoadSprites(doll);
}

void MWECharacterDataHolder::LoadSprites(MWECharacterController& doll) const {
    const SpritesSave* found = nullptr;
    for (const SpritesSave& s : statesSprites)
        if (s.charType == doll.bodyType && s.charGender == doll.gender) {
            found = &s;
            break;
        }
    // A doll with no record keeps its sprites, body scale and outline.
    if (!found)
        return;
    doll.visualData.sitSprite = found->sitting;
    doll.visualData.standSprite = found->standing;
    if (doll.visualData.bodyRenderer)
        doll.visualData.bodyRenderer->GetTransform().SetLocalScale({found->scale, found->scale, found->scale});
    Ref<MWDraggableObject> draggable = doll.DraggableObject();
    // The outline is taken from the draggable's object when there is one, otherwise from the
    // doll's own.
    Ref<Engine::PolygonCollider2D> polygon =
        draggable ? draggable->Get<Engine::PolygonCollider2D>() : doll.Get<Engine::PolygonCollider2D>();
    if (!polygon)
        return;
    // A carried doll keeps the outline it was lifted with: the outline is also what finds the seat under it, and a
    // doll seated by that seat must not lose it by sitting down. It takes its pose's outline when let go.
    const bool carried = draggable && draggable->IsMoving();
    FitOutlineToPose(*polygon, carried ? CharState::Standing : doll.charState(), found->sittingPoints,
                     found->standingPoints);
}

std::vector<Vec2> MWECharacterDataHolder::GetSpritePointsForPoligon(Engine::Transform& target,
                                                                    Engine::SpriteRenderer& renderer) {
    // The sprite's own rectangle stands for its outline: the pictures are rounded shapes that fill it.
    if (!renderer.GetSprite())
        return {};
    const Engine::Bounds b = renderer.GetSprite()->GetBounds();
    const Engine::Rect r{b.Min().x, b.Min().y, b.Size().x, b.Size().y};
    const Vec3 scale = renderer.GetTransform().LocalScale();
    // Sprite corners are scaled, then moved by the distance between the two objects. A rectangle
    // from (-1, -1) to (1, 1) with scale 2 and shift (3, 0) gives corners from (1, -2) to (5, 2).
    // The renderer's own rotation is not applied.
    const Vec3 shift = renderer.GetTransform().Position() - target.Position();
    std::vector<Vec2> points;
    for (Vec2 p : {r.Min(), Vec2{r.x + r.width, r.y}, r.Max(), Vec2{r.x, r.y + r.height}})
        points.push_back({p.x * scale.x + shift.x, p.y * scale.y + shift.y});
    return points;
}

Engine::PolygonCollider2D&
MWECharacterDataHolder::UpdatePolygonColliders(Engine::Transform& transform, Engine::PolygonCollider2D& collider,
                                               const std::vector<Engine::SpriteRenderer*>& renderers) {
    const Engine::Quat rotation = transform.Rotation();
    // The rotation is taken off while measuring, because the shifts are world distances and match
    // the object's own axes just when it is not turned. With a quarter turn to the left, a head 1
    // unit above the body would be measured at (-1, 0) instead of (0, 1).
    transform.SetRotation({});
    std::vector<Vec2> points;
    for (Engine::SpriteRenderer* r : renderers)
        if (r)
            for (Vec2 p : GetSpritePointsForPoligon(transform, *r))
                points.push_back(p);
    transform.SetRotation(rotation);
    // The corners of all the sprites become a single convex outline, so gaps between the parts
    // count as inside.
    collider.SetPoints(Core::ConvexHull::MakeConvexHull(points));
    return collider;
}

MW_REGISTER(MWECharacterDataHolder::SpritesSave, Engine::NoBase) {
    // For a nested type the registered name is spelled out, with a plus sign between outer and
    // inner type, so renaming the C++ type does not change it.
    type.FullName("Mirrowen.Extensions.MWECharacterDataHolder+SpritesSave");
    using S = MWECharacterDataHolder::SpritesSave;
    MW_FIELDS(S, charType, charGender, scale, sitting, standing, sittingPoints, standingPoints);
}
MW_REGISTER(StateSave::ComponentData, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWECharacterDataHolder+PositionInfos+StateSave+ComponentData");
    using C = StateSave::ComponentData;
    MW_FIELDS(C, localPosition, localRotation, localScale, path);
}
MW_REGISTER(StateSave, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWECharacterDataHolder+PositionInfos+StateSave");
    MW_FIELDS(StateSave, charType, charGender, charState, data);
}
MW_REGISTER(MWECharacterDataHolder::PositionInfos, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWECharacterDataHolder+PositionInfos");
    type.Field<&MWECharacterDataHolder::PositionInfos::allStates>("allStates");
}
MW_REGISTER(MWECharacterDataHolder, Engine::DataAsset) {
    MW_FIELDS(MWECharacterDataHolder, positionInfos, statesSprites);
}

} // namespace Mirrowen::Extensions
