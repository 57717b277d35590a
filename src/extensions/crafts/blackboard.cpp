/*
 * Paints strokes into a texture that the board's sprite shows; a sponge takes the same path with
 * its own colour and without the soft edge. Each drag clamps the pointer to the board, moves the
 * piece there and lets DrawLine fill quads from the previous point to the new one. oldPos links
 * the drags of one press, and the release sets it to compVect so that the next press starts a
 * separate stroke. TakeBackDrawing copies a saved picture into the same texture after a load.
 */
#include "extensions/crafts/blackboard.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/clock.hpp"
#include "extensions/music_and_media/keeps_picture.hpp"

namespace Mirrowen::Extensions {

namespace {
const Engine::Color BoardBlack{0, 0, 0, 1};

// Positive when p lies left of the line from a to b, negative when right of it and zero on it.
float Cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
} // namespace

void MWEBlackboard::WhenCreated() {
    texture = Ref<Engine::Texture>(Engine::Texture::Create(texwidth, texheight));
    texture->SetName("blackboard");
    texture->SetWrap(Engine::TextureWrap::Clamp);
    if (const Ref<Core::MWClickableObject> click = GetInChildren<Core::MWClickableObject>(true))
        box = click->Get<Engine::BoxCollider2D>();
    const Vec2 size = box ? box->Size() : Vec2{3, 2};
    width = size.x;
    height = size.y;
    const std::vector<Engine::Color32> black(static_cast<std::size_t>(texwidth * texheight),
                                             Engine::Color32::From(BoardBlack));
    texture->SetPixels(black);
    texture->Apply();
    // Pixels per unit come from the width alone: 300 pixels over 3 units give 100. The height fits
    // the touch area too if texheight has the same ratio, here 200 pixels for 2 units.
    if (board) {
        // The picture spans the touch area exactly.
        picture = Ref<Engine::Sprite>(Engine::Sprite::Create(texture, static_cast<float>(texwidth) / width));
        picture->SetName("blackboard");
        board->SetSprite(picture);
    }
    if (drawingSound) {
        acDraw = BorrowSound(*this, drawingSound, {.keep = true, .at = this});
        if (acDraw)
            acDraw->SetLoop(true);
    }
    if (deleteSound) {
        acDelete = BorrowSound(*this, deleteSound, {.keep = true, .at = this});
        if (acDelete)
            acDelete->SetLoop(true);
    }
}

// Every board, started or not, takes its drawing back after a load.
void MWEBlackboard::WhenLoaded() {
    TakeBackDrawing();
}

void MWEBlackboard::TakeBackDrawing() {
    const Ref<MWETextureSaver> saver = GetInParent<MWETextureSaver>(true);
    if (!saver || !texture)
        return;
    if (!saver->textureBytes.empty()) {
        // A scratch texture receives the saved image, so bytes that fail to load or have another
        // size leave the board's own texture untouched. It is destroyed in either case.
        Engine::Texture* saved = Engine::Texture::Create(1, 1);
        if (saved->LoadImage(saver->textureBytes) && saved->Width() == texture->Width() &&
            saved->Height() == texture->Height()) {
            texture->SetPixels(saved->Pixels());
            texture->Apply();
        }
        Engine::Destroy(*saved);
    }
    // Strokes go into this object's texture, so a renderer that shows another sprite after the
    // load is given the right one back.
    if (board && picture && board->GetSprite() != picture)
        board->SetSprite(picture);
}

void MWEBlackboard::WhenDestroyed() {
    // The renderer lets go of the sprite before it is destroyed, and the texture goes last because
    // the sprite uses it. A sprite with a different texture is left alone.
    if (board)
        if (const Ref<Engine::Sprite> s = board->GetSprite(); s && s->GetTexture() == texture) {
            board->SetSprite({});
            Engine::Destroy(*s);
        }
    if (texture)
        Engine::Destroy(*texture);
}

void MWEBlackboard::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isDrawing = true;
}

void MWEBlackboard::OnPointerDrag(Ref<MWBehaviour>, Vec2 p) {
    const Ref<MWEChalk> piece = mainChalk.obj;
    if (!piece)
        return;
    isDrawing = true;
    // The borders are worked out at each drag, so they follow a board that has moved.
    const Vec2 at = WorldPosition();
    minbordx = at.x - width / 2;
    maxbordx = at.x + width / 2;
    minbordy = at.y - height / 2;
    maxbordy = at.y + height / 2;
    if (!mainChalk.isSponge)
        piece->GetTransform().SetLocalEulerAngles({0, 0, 30});
    const Vec2 q{std::clamp(p.x, minbordx, maxbordx), std::clamp(p.y, minbordy, maxbordy)};
    piece->GetTransform().SetPosition({q.x, q.y, 0});
    if (const Ref<Engine::SpriteRenderer> s = piece->Sprite())
        s->SetSortingOrder(chalkOrder);
    // Measured from the board's lower left corner: with the board at x 10 and width 3, a pointer
    // at 11 gives 11 - 10 + 1.5 = 2.5, which DrawLine turns into 2.5 / 3, about 0.83 of the
    // picture.
    const Vec2 e{q.x - at.x + width * 0.5f, q.y - at.y + height * 0.5f};
    // compVect stands for no previous point, so the first drag of a press draws nothing and just
    // records where it is.
    if (oldPos != compVect) {
        DrawLine(oldPos, e, mainChalk.scale, mainChalk.color, !mainChalk.isSponge);
        const Ref<Core::MWAudioController>& ac = mainChalk.isSponge ? acDelete : acDraw;
        if (ac && !ac->IsPlaying())
            ac->Play();
    }
    oldPos = e;
}

void MWEBlackboard::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (const Ref<MWEChalk> piece = mainChalk.obj) {
        chalkBack.Restart(this, ChalkBack(piece, mainChalk.ogPos, mainChalk.isSponge));
        oldPos = compVect;
    }
    if (acDraw && acDraw->IsPlaying())
        acDraw->Stop();
    if (acDelete && acDelete->IsPlaying())
        acDelete->Stop();
    isDrawing = false;
}

void MWEBlackboard::DrawLine(Vec2 a, Vec2 b, float scale, Engine::Color color, bool smooth) {
    if (!texture || width <= 0 || height <= 0)
        return;
    a = {a.x / width, a.y / height};
    b = {b.x / width, b.y / height};
    const float length = (b - a).Magnitude();
    // n is square to the stroke and scale long, so scale is half the thickness as a share of the
    // picture. From (0.2, 0.5) to (0.6, 0.5) with scale 0.01, n is (0, -0.01) and the quad covers
    // y 0.49 to 0.51. A stroke of almost no length gets n = 0, which avoids dividing by zero and
    // leaves FillQuad a single point.
    const Vec2 n = length > 0.00001f ? Vec2{(b.y - a.y) / length, -(b.x - a.x) / length} * scale : Vec2{0, 0};
    const Vec2 core[4] = {a + n, a - n, b - n, b + n};
    FillQuad(core, color);
    // The band is 1.3 times as wide with a third of the alpha; it also blends over the core, but
    // what shows is a faint rim on both sides.
    if (smooth) {
        const Vec2 m = n * 1.3f;
        const Vec2 band[4] = {a + m, a - m, b - m, b + m};
        FillQuad(band, {color.r, color.g, color.b, color.a / 3});
    }
    texture->Apply();
}

// Fills a convex quad given in picture units (0..1), blending the colour over what is there.
void MWEBlackboard::FillQuad(const Vec2 corners[4], Engine::Color color) {
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    Vec2 px[4];
    float x0 = w, x1 = 0, y0 = h, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        px[i] = {corners[i].x * w, corners[i].y * h};
        x0 = std::min(x0, px[i].x);
        x1 = std::max(x1, px[i].x);
        y0 = std::min(y0, px[i].y);
        y1 = std::max(y1, px[i].y);
    }
    // A stroke too thin for a pixel row still marks the pixels it runs through.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0))),
              ix1 = std::min(texture->Width() - 1, static_cast<int>(std::floor(x1)));
    // Clamping to the texture keeps the loops in range when a stroke's thickness reaches past the
    // edge.
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0))),
              iy1 = std::min(texture->Height() - 1, static_cast<int>(std::floor(y1)));
    const float a = std::clamp(color.a, 0.f, 1.f);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool neg = false, pos = false;
            for (int i = 0; i < 4; ++i) {
                const float c = Cross(px[i], px[(i + 1) % 4], p);
                neg |= c < -1e-4f;
                pos |= c > 1e-4f;
            }
            // A pixel centre is inside when it lies on the same side of all four edges, whichever
            // way round the corners run. Values within 1e-4 of zero count for neither side, so a
            // centre on an edge is filled.
            const bool inside = !(neg && pos);
            // A quad less than a pixel wide or high can miss the centres: one from y 10.6 to 10.9
            // misses 10.5, yet row 10 has to be marked. Such a quad therefore fills its whole
            // pixel box.
            const bool thin = (x1 - x0 < 1 || y1 - y0 < 1);
            if (!inside && !thin)
                continue;
            const Engine::Color under = texture->GetPixel(x, y).ToColor();
            // Repeated passes build up: white at alpha 1/3 over black gives 1/3, and a second pass
            // gives 1/3 + 2/3 * 1/3 = 5/9. The stored alpha stays 1.
            const Engine::Color over{color.r * a + under.r * (1 - a), color.g * a + under.g * (1 - a),
                                     color.b * a + under.b * (1 - a), 1};
            texture->SetPixel(x, y, Engine::Color32::From(over));
        }
}

// The share of pixels, from 0 to 1, with at least one channel above 20: (21, 0, 0) counts and (20,
// 20, 20) does not. 6000 such pixels out of 60000 give 0.1.
float MWEBlackboard::Covered() const {
    if (!texture)
        return 0;
    const std::span<const Engine::Color32> pixels = texture->Pixels();
    const auto drawn = std::count_if(pixels.begin(), pixels.end(),
                                     [](const Engine::Color32& c) { return c.r > 20 || c.g > 20 || c.b > 20; });
    return pixels.empty() ? 0 : static_cast<float>(drawn) / static_cast<float>(pixels.size());
}

Engine::Routine MWEBlackboard::ChalkBack(Ref<MWEChalk> piece, Engine::Vec3 rest, bool sponge) {
    co_await Engine::EndOfFrame();
    float c = 0;
    const Engine::Vec3 start = piece ? piece->GetTransform().LocalPosition() : rest;
    // The piece is tested in each round because it may be destroyed while the routine waits.
    while (piece && c < 1) {
        // c grows by 5 per second, so the way back takes about 0.2 seconds. Capping it at 1 makes
        // the last step land exactly on rest, with a chalk's angle going from 30 through 15 at the
        // middle to 0.
        c = std::min(1.f, c + Engine::DeltaTime() * 5);
        piece->GetTransform().SetLocalPosition(Engine::Lerp(start, rest, c));
        if (!sponge)
            piece->GetTransform().SetLocalEulerAngles({0, 0, 30 - 30 * c});
        co_await Engine::EndOfFrame();
    }
}

MW_STRUCT(MWEBlackboard::Chalk, obj, color, scale, isSponge, ogPos);
MW_COMPONENT(MWEBlackboard, Core::MWInteractive, board, mainChalk, chalkOrder, drawingSound, deleteSound, isDrawing,
             texwidth, texheight);

} // namespace Mirrowen::Extensions
