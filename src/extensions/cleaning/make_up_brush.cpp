/*
 * Carries a colour from a palette to a doll's eyes. While the brush is held, OnPointerHold looks
 * for a socket under its tip and, over a palette socket, schedules GetColor, which stores the
 * colour in chosenColor. OnOverSocketDrag then puts that colour on the doll's makeup sprite.
 * NoColor, all zeros, stands for an empty brush, and Pooled brings the brush back to it.
 */
#include "extensions/cleaning/make_up_brush.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/palette_cup.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr Engine::Color NoColor{0, 0, 0, 0};

} // namespace

bool MWEBrush::SameColor(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The squared distance is compared, so colours count as equal when they lie less than 0.00001
    // apart, alpha included.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void MWEBrush::WhenStarted() {
    lastFoundSocket = nullptr;
    if (const Ref<MWDraggableObject> draggable = GetObject<MWDraggableObject>())
        draggable->OnDestroyEvent.Add<&MWEBrush::Pooled>(this);
    Tint();
}

void MWEBrush::Tint() {
    // An empty brush is tinted white, since NoColor itself would make the head invisible.
    if (brushHead)
        brushHead->SetColor(SameColor(chosenColor, NoColor) ? Engine::Color::White() : chosenColor);
}

void MWEBrush::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    std::array<Ref<Engine::Collider2D>, 16> hits;
    const int n = Engine::Physics2D::OverlapPoint(WorldPosition() + offset, hits, rayCastFilter);
    for (int i = 0; i < n; ++i)
        if (hits[i])
            if (const Ref<MWSocket> socket = hits[i]->Owner().Get<MWSocket>()) {
                foundSocket = socket;
                break;
            }
    if (foundSocket && lastFoundSocket) {
        // hasBeenCalled lets a resting brush schedule one pick only. A move of more than 0.03
        // between two hold calls clears it, and the next call over the palette cancels the waiting
        // pick and starts the 0.2 s again.
        if (lastFoundSocket->socketTag.name == colorsSocketTag.socketTag.name && !hasBeenCalled) {
            hasBeenCalled = true;
            takingColor.Cancel();
            takingColor = After(*this, 0.2f, &MWEBrush::GetColor);
        } else if ((Vec2{lastMousePos.x, lastMousePos.y} - position).Magnitude() > 0.03f) {
            hasBeenCalled = false;
        }
    }
    lastFoundSocket = foundSocket;
    lastMousePos = {position.x, position.y, 0};
}

void MWEBrush::GetColor() {
    // Reads the socket found by the time the delay ends, which may differ from the one that
    // started it.
    const Ref<MWEBrushColor> palette = foundSocket ? foundSocket->Get<MWEBrushColor>() : nullptr;
    if (!palette || SameColor(palette->brushColor, chosenColor))
        return;
    PlayOnce(*this, getColor);
    chosenColor = palette->brushColor;
    Tint();
}

void MWEBrush::OnOverSocketDrag(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != eyeSocketTag.socketTag.name)
        return;
    const Ref<MWECharacterController> doll = socket->GetInParent<MWECharacterController>(true);
    if (!doll)
        return;
    const Ref<Engine::SpriteRenderer> makeup = doll->visualData.makeupRenderer;
    // Once painted, the makeup equals chosenColor, so further dragging over the eye stops here and
    // does not repeat the sound.
    if (!makeup || SameColor(makeup->GetColor(), chosenColor))
        return;
    const bool hasColor = !SameColor(chosenColor, NoColor);
    if (hasColor)
        PlayOnce(*this, addColor);
    doll->visualData.isMakeupChanged = true;
    if (hasColor) {
        // Made opaque in chosenColor itself, not just on the makeup, so that the comparison above
        // finds the two equal next time.
        chosenColor.a = 1;
        makeup->SetColor(chosenColor);
    }
}

void MWEBrush::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // A pick still waiting must not change the colour after the brush has been let go.
    takingColor.Cancel();
}

void MWEBrush::Pooled() {
    chosenColor = NoColor;
    Tint();
}

MW_COMPONENT(MWEBrush, MWInteractive, rayCastFilter, offset, chosenColor, colorsSocketTag, eyeSocketTag, brushHead,
             getColor, addColor);

} // namespace Mirrowen::Extensions
