#include "locations/preschool/classroom/blackboard.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float ChalkTilt = 30;    // degrees a piece leans while it writes
constexpr float ReturnSpeed = 5;   // a piece glides home in a fifth of a second
constexpr float HopTime = 0.15f;   // each half of the hop
constexpr float HopHeight = 0.15f; // how far the hop rises a frame at its top
constexpr float RimShare = 1.3f;   // the soft rim round a chalk line, as wide as the line times this
} // namespace

// --- The board.

void MWCPreschoolBlackboard::WhenCreated() {
    texture = Ref<Engine::RenderTarget>(Engine::RenderTarget::Create(texwidth, texheight));
    texture->SetName("blackboard");
    click = GetInChildren<MWClickableObject>(true);
    if (click)
        box = click->Get<Engine::BoxCollider2D>();
    const Vec2 size = box ? box->Size() : Vec2{1, 1};
    width = size.x > 0 ? size.x : 1;
    height = size.y > 0 ? size.y : 1;
    FindBounds();
    texture->Clear({0, 0, 0, 1});
    // The first shape drawn into a picture makes what draws every stroke after it (its material and the graphics
    // program behind it), 14 ms: a shape of no area makes it here, while the room loads, and not under the child's
    // first stroke of chalk.
    texture->DrawShape({Vec2{0, 0}, Vec2{0, 0}, Vec2{0, 0}, Vec2{0, 0}}, {0, 0, 0, 0});
    // The board shows a copy of the drawing, taken when a frame has drawn something, spread over the drawing area.
    shown = Ref<Engine::Texture>(Engine::Texture::Create(texwidth, texheight));
    shown->SetName("blackboard");
    texture->CopyTo(*shown);
    shownSprite = Ref<Engine::Sprite>(
        Engine::Sprite::Create(shown, {0, 0, static_cast<float>(texwidth), static_cast<float>(texheight)}, {0.5f, 0.5f},
                               static_cast<float>(texwidth) / width));
    shownSprite->SetName("blackboard");
    if (board)
        board->SetSprite(shownSprite);
    acDraw = BorrowSound(*this, drawingSound, {.keep = true, .at = this});
    acDelete = BorrowSound(*this, deleteSound, {.keep = true, .at = this});
}

// The room may be put in its place after the board is made (a loaded room is), so the bounds follow the board.
void MWCPreschoolBlackboard::FindBounds() {
    const Vec3 at = board ? board->GetTransform().Position() : GetTransform().Position();
    maxbordx = at.x + width * 0.5f;
    minbordx = at.x - width * 0.5f;
    maxbordy = at.y + height * 0.5f;
    minbordy = at.y - height * 0.5f;
}

void MWCPreschoolBlackboard::WhenDestroyed() {
    chalkBack.Stop();
    if (shownSprite)
        Engine::Destroy(*shownSprite);
    if (shown)
        Engine::Destroy(*shown);
    if (texture)
        Engine::Destroy(*texture);
}

void MWCPreschoolBlackboard::EachFrame() {
    if (!changed || !texture || !shown)
        return;
    changed = false;
    texture->CopyTo(*shown);
}

void MWCPreschoolBlackboard::OnPointerDrag(Ref<MWBehaviour>, Vec2 p) {
    if (!mainChalk.obj)
        return;
    Engine::Transform& piece = mainChalk.obj->GetTransform();
    if (!mainChalk.isSponge)
        piece.SetLocalEulerAngles({0, 0, ChalkTilt});
    FindBounds();
    p.x = std::clamp(p.x, minbordx, maxbordx);
    p.y = std::clamp(p.y, minbordy, maxbordy);
    piece.SetPosition({p.x, p.y, 0});
    if (const Ref<Engine::SpriteRenderer> sprite = mainChalk.obj->Sprite())
        sprite->SetSortingOrder(chalkOrder);
    const Vec3 at = GetTransform().Position();
    const Vec2 size = box ? box->Size() : Vec2{width, height};
    const Vec2 q{p.x - at.x + size.x * 0.5f, p.y - at.y + size.y * 0.5f};
    const Vec2 d = oldPos - compVect;
    if (d.x * d.x + d.y * d.y >= 1e-10f) {
        if (const Ref<MWAudioController>& sound = mainChalk.isSponge ? acDelete : acDraw; sound && !sound->IsPlaying())
            sound->Play();
        DrawLine(oldPos, q, mainChalk.scale, mainChalk.color, !mainChalk.isSponge);
    }
    oldPos = q;
}

void MWCPreschoolBlackboard::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (mainChalk.obj) {
        chalkBack.Restart(this, YGoBack(mainChalk));
        oldPos = compVect;
    }
    if (acDraw && acDraw->IsPlaying())
        acDraw->Stop();
    if (acDelete && acDelete->IsPlaying())
        acDelete->Stop();
}

void MWCPreschoolBlackboard::DrawLine(Vec2 localStart, Vec2 localEnd, float scale, Color drawcol, bool smooth) {
    if (!texture)
        return;
    const Vec2 a{localStart.x / width, localStart.y / height}, b{localEnd.x / width, localEnd.y / height};
    const Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    Vec2 n = length > 1e-5f ? Vec2{d.y / length, -d.x / length} * scale : Vec2{0, 0};
    // The unit square of the board in the picture's pixels.
    const Vec2 px{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    auto quad = [&](Vec2 offset, Color colour) {
        auto at = [&](Vec2 v) { return Vec2{v.x * px.x, v.y * px.y}; };
        texture->DrawShape({at(a + offset), at(a - offset), at(b - offset), at(b + offset)}, colour);
    };
    quad(n, drawcol);
    if (smooth) {
        n = n * RimShare;
        quad(n, {drawcol.r, drawcol.g, drawcol.b, drawcol.a / 3});
    }
    changed = true;
}

Routine MWCPreschoolBlackboard::YGoBack(Chalk chalk) {
    if (!chalk.obj)
        co_return;
    const Vec3 start = chalk.obj->GetTransform().LocalPosition(), end = chalk.ogPos;
    float count = 0;
    while (count < 1) {
        if (!chalk.obj)
            co_return;
        count = std::clamp(count + Engine::DeltaTime() * ReturnSpeed, 0.f, 1.f);
        Engine::Transform& piece = chalk.obj->GetTransform();
        piece.SetLocalPosition(start + (end - start) * count);
        piece.SetLocalEulerAngles({0, 0, ChalkTilt - ChalkTilt * count});
        co_await Engine::EndOfFrame();
    }
    co_await Engine::EndOfFrame();
}

MW_STRUCT(MWCPreschoolBlackboard::Chalk, obj, color, scale, isSponge, ogPos);
MW_COMPONENT(MWCPreschoolBlackboard, MWInteractive, board, mainChalk, chalkOrder, drawingSound, deleteSound, texwidth,
             texheight);

// --- A piece in the tray.

void MWCPreschoolChalk::WhenStarted() {
    chalk.obj = Ref<MWCPreschoolChalk>(this);
    chalk.ogPos = GetTransform().LocalPosition();
    sprite = GetInChildren<Engine::SpriteRenderer>(true);
    click = GetInChildren<MWClickableObject>(true);
    if (click)
        click->OnPointerUp.Add<&MWCPreschoolChalk::HandleClick>(this);
    oRot = GetTransform().EulerAngles();
    oY = GetTransform().Position().y;
    // The piece the board starts with holds its rest place from the piece itself.
    if (board && board->mainChalk.obj.Get() == this)
        board->mainChalk = chalk;
}

void MWCPreschoolChalk::HandleClick(Vec2 position) {
    if (!board)
        return;
    board->SimulatePointerUp(Ref<MWBehaviour>(this), position);
    board->mainChalk = chalk;
    hop.Restart(this, Animate());
}

Routine MWCPreschoolChalk::Animate() {
    float step = 0;
    float end = Engine::Time() + HopTime;
    Engine::Transform& t = GetTransform();
    auto wobble = [&] {
        const Vec3 e = t.EulerAngles();
        t.SetEulerAngles({e.x, e.y, e.z + std::sin(step) * ChalkTilt});
        step += Engine::DeltaTime() * 2.5f;
    };
    auto share = [&] { return std::clamp(1 - (end - Engine::Time()) / HopTime, 0.f, 1.f); };
    while (Engine::Time() < end) {
        wobble();
        const Vec3 p = t.Position();
        t.SetPosition({p.x, p.y + HopHeight * share(), p.z});
        co_await NextFrame();
    }
    end += HopTime;
    while (Engine::Time() < end) {
        wobble();
        const Vec3 p = t.Position();
        t.SetPosition({p.x, p.y + (oY - p.y) * share(), p.z});
        co_await NextFrame();
    }
    const Vec3 p = t.Position();
    t.SetPosition({p.x, oY, p.z});
    t.SetEulerAngles(oRot);
}

MW_COMPONENT(MWCPreschoolChalk, MWInteractive, board, chalk);

} // namespace Mirrowen::Locations
