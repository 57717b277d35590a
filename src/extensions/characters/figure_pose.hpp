// What dolls and pets share about their poses: the parts whose places a pose table keeps, found by the path of field
// names that leads to them from the figure ("visualData", "headRenderer"); the touch outline that the table fits per
// pose; and the few body checks that go with them.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/transform.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

// One part of a figure whose local transform the pose table keeps per pose: the two field names that lead to it,
// and how to reach its component (null while the field is empty).
template <class Figure>
struct PoseSavedPart {
    const char* record;
    const char* field;
    Engine::Component* (*get)(Figure&);
};

// The getter of a PoseSavedPart for the reference `figure.*Record.*Field`.
template <auto Record, auto Field, class Figure>
Engine::Component* PosePart(Figure& figure) {
    auto& ref = (figure.*Record).*Field;
    return ref ? static_cast<Engine::Component*>(ref.Get()) : nullptr;
}

// The part at the end of a two-name path, or null when the path leads nowhere or to an empty field.
template <class Figure>
Engine::Component* FindPoseSavedPart(const std::vector<PoseSavedPart<Figure>>& parts, Figure& figure,
                                     const std::vector<std::string>& path) {
    if (path.size() != 2)
        return nullptr;
    for (const PoseSavedPart<Figure>& part : parts)
        if (path[0] == part.record && path[1] == part.field)
            return part.get(figure);
    return nullptr;
}

// Puts each recorded part where its pose wants it; records whose path leads nowhere are skipped. `Record` has
// path, localPosition, localRotation and localScale.
template <class Figure, class Record>
void PlacePoseParts(Figure& figure, const std::vector<Record>& records) {
    for (const Record& record : records)
        if (Engine::Component* c = figure.GetObjectFromPath(record.path)) {
            Engine::Transform& t = c->GetTransform();
            t.SetLocalPosition(record.localPosition);
            t.SetLocalRotation(record.localRotation);
            t.SetLocalScale(record.localScale);
        }
}

// The figure's present pose as records, one for each part it has, in the order of its PoseSavedParts.
template <class Record, class Figure>
std::vector<Record> RecordPoseParts(Figure& figure) {
    std::vector<Record> records;
    for (const auto& part : Figure::PoseSavedParts()) {
        const Engine::Component* c = part.get(figure);
        if (!c)
            continue;
        const Engine::Transform& t = c->GetTransform();
        Record& r = records.emplace_back();
        r.path = {part.record, part.field};
        r.localPosition = t.LocalPosition();
        r.localRotation = t.LocalRotation();
        r.localScale = t.LocalScale();
    }
    return records;
}

// Gives the touch outline the pose's points: a sleeper is touched by its standing outline; no pose keeps it.
void FitOutlineToPose(Engine::PolygonCollider2D& outline, CharState pose, const std::vector<Engine::Vec2>& sitting,
                      const std::vector<Engine::Vec2>& standing);

// Puts a polygon trigger in the place of the draggable's touch collider, in the corners of the box it replaces
// (no points when it was no box) until a pose table fits it, and makes it the draggable's touch collider.
Engine::PolygonCollider2D& ReplaceTouchCollider(Core::MWPhysics& physics, Engine::SceneObject& figure);

// A seat sorts what sits on it by their touch outlines, so the figure's is switched on while it does.
void SortOnSeat(Core::MWSocket& seat, Core::MWDraggableObject* figure);

// The bottom of the figure's support collider lies below world y 0, the ground line and the top of the shelf.
bool FeetBelowGround(const Core::MWDraggableObject* figure);

} // namespace Mirrowen::Extensions
