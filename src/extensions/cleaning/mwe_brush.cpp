/*
 * Carries a colour from a palette cup to a doll's make-up, with chosenColor as the place it is
 * kept. Holding the brush looks for a socket under the tip and, over a cup, starts a delayed
 * GetColor; dragging over the eye socket paints chosenColor on the doll's makeupRenderer. A clear
 * colour, NoColor, stands for a brush without paint, and Tint shows it as a white head. Code that
 * gives chosenColor a new hue has to call Tint after it, as GetColor and Pooled do.
 */
#include "extensions/cleaning/mwe_brush.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/mwe_brush_color.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr Engine::Color NoColor{0, 0, 0, 0};

void PlayOnce(const Ref<Engine::AudioClip>& clip) {
    if (clip && Core::MWSoundManager::Instance)
        Core::MWSoundManager::Instance->Play(clip);
}
} // namespace

bool MWEBrush::SameColor(Engine::Color a, Engine::Color b) {
    // Alpha counts like the other three, so opaque black and NoColor, which differ by 1 in alpha
    // alone, are different colours.
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void MWEBrush::WhenStarted() {
    lastFoundSocket = nullptr;
    if (const Ref<Core::MWDraggableObject> draggable = GetObject<Core::MWDraggableObject>())
        draggable->OnDestroyEvent.Add<&MWEBrush::Pooled>(this);
    Tint();
}

void MWEBrush::WhenDestroyed() {
    if (const Ref<Core::MWDraggableObject> draggable = GetObject<Core::MWDraggableObject>())
        draggable->OnDestroyEvent.Remove<&MWEBrush::Pooled>(this);
    MWInteractive::WhenDestroyed();
}

void MWEBrush::Tint() {
    if (brushHead)
        brushHead->SetColor(SameColor(chosenColor, NoColor) ? Engine::Color::White() : chosenColor);
}

void MWEBrush::OnPointerHold(Ref<MWBehaviour>, Engine::Vec2 position) {
    std::array<Ref<Engine::Collider2D>, 16> hits;
    const int n = Engine::Physics2D::OverlapPoint(WorldPosition() + offset, hits, rayCastFilter);
    for (int i = 0; i < n; ++i)
        if (hits[i])
            if (const Ref<Core::MWSocket> socket = hits[i]->Owner().Get<Core::MWSocket>()) {
                foundSocket = socket;
                break;
            }
    if (foundSocket && lastFoundSocket) {
        if (lastFoundSocket->socketTag.name == colorsSocketTag.socketTag.name && !hasBeenCalled) {
            // hasBeenCalled keeps a resting brush from starting the wait again at each hold, which
            // would push GetColor off for good. A finger step above 0.03 clears it, and the next
            // hold over a cup starts the full 0.2 seconds anew.
            hasBeenCalled = true;
            Engine::CancelInvoke(*this, "GetColor");
            Engine::Invoke(*this, "GetColor", 0.2f, [this] { GetColor(); });
        } else if ((Engine::Vec2{lastMousePos.x, lastMousePos.y} - position).Magnitude() > 0.03f) {
            hasBeenCalled = false;
        }
    }
    lastFoundSocket = foundSocket;
    lastMousePos = {position.x, position.y, 0};
}

void MWEBrush::GetColor() {
    // The cup is looked up when the delay ends, so the colour comes from the socket found last,
    // not from the one that started the wait.
    const Ref<MWEBrushColor> palette = foundSocket ? foundSocket->Get<MWEBrushColor>() : nullptr;
    if (!palette || SameColor(palette->brushColor, chosenColor))
        return;
    PlayOnce(getColor);
    chosenColor = palette->brushColor;
    Tint();
}

void MWEBrush::OnOverSocketDrag(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket || socket->socketTag.name != eyeSocketTag.socketTag.name)
        return;
    const Ref<MWECharacterController> doll = socket->GetInParent<MWECharacterController>(true);
    if (!doll)
        return;
    const Ref<Engine::SpriteRenderer> makeup = doll->visualData.makeupRenderer;
    if (!makeup || SameColor(makeup->GetColor(), chosenColor))
        return;
    const bool hasColor = !SameColor(chosenColor, NoColor);
    if (hasColor)
        PlayOnce(addColor);
    doll->visualData.isMakeupChanged = true;
    if (hasColor) {
        // The opaque alpha is kept in chosenColor too, so that the next drag finds both colours
        // the same and returns before the sound and the paint.
        chosenColor.a = 1;
        makeup->SetColor(chosenColor);
    }
}

void MWEBrush::OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) {
    Engine::CancelInvoke(*this, "GetColor");
}

void MWEBrush::Pooled(Ref<MWBehaviour>) {
    chosenColor = NoColor;
    Tint();
}

MW_COMPONENT(MWEBrush, Core::MWInteractive, rayCastFilter, offset, chosenColor, colorsSocketTag, eyeSocketTag,
             brushHead, getColor, addColor);
MW_COMPONENT(MWEBrushColor, Core::MWBehaviour, brushColor);

} // namespace Mirrowen::Extensions
