// The page-curl book and the clip rectangle it turns its pages under: the fold's geometry, the pixels of a page
// mid-curl against an independent reckoning of where each page must show, and turns by a finger and by the arrows.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/book.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/clip_rect.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

constexpr Color32 Black{0, 0, 0, 255};
// Indexed by page number, so a test can add at most six pages. The channels are either 0 or 255,
// which lets SameHue tell the pages apart even where a shade darkens them.
const Color32 PageColours[] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},
                               {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};

// A 400 x 300 screen with an overlay canvas at one unit a pixel, and a book of 300 x 200 in its middle: the spread's
// origin is the screen point (200, 150), each page 150 wide.
struct BookTest : Testing::WorldTest {
    EventSystem events;
    Book* book = nullptr;
    std::vector<Color32> pixels;

    // The camera clears to black, so a pixel no page covers reads as Black. The book is a child of
    // the canvas with no position of its own, which puts its origin at the middle of the screen.
    BookTest() {
        Screen::SetSize(400, 300);
        Input::Attach(World::Current());
        auto& c = Make("Main Camera");
        c.SetTag("MainCamera");
        c.GetTransform().SetPosition({0, 3.84f, -10});
        c.Add<Camera>().backgroundColor = Color::Black();
        auto& canvas = Make("Canvas");
        canvas.Add<RectTransform>();
        canvas.Add<Canvas>();
        canvas.Add<CanvasHitTester>();
        auto& b = Make("Book", &canvas);
        auto& r = b.Add<RectTransform>();
        r.SetSizeDelta({300, 200});
        book = &b.Add<Book>();
    }
    // The screen size is static state that outlives the test, so it is put back here for whatever
    // runs next.
    ~BookTest() override { Screen::SetSize(1280, 720); }

    void AddPages(int count) {
        for (int i = 0; i < count; ++i) {
            auto& page = Make("Page " + std::to_string(i), &book->Owner());
            auto& r = page.Add<RectTransform>();
            const Color32 c = PageColours[i];
            page.Add<Image>().color = Color{c.r / 255.f, c.g / 255.f, c.b / 255.f, 1};
            book->pages.push_back(Ref<RectTransform>(&r));
        }
        Frames(1);
    }
    // Reads the pixel under a spread point, rendering the scene just once and keeping the picture.
    // A test that changes the book after a first read must clear pixels, or it goes on reading the
    // old picture. For example, (75, 0) is column 275 of row 150, index 60275.
    Color32 At(Vec2 spread) {
        if (pixels.empty()) {
            RenderTarget target(400, 300);
            Graphics::RenderAllCameras(target);
            pixels = target.ReadPixels();
        }
        const int x = static_cast<int>(std::floor(200 + spread.x)), y = static_cast<int>(std::floor(150 + spread.y));
        return pixels[static_cast<std::size_t>(y) * 400 + x];
    }
    // Shares its name with the engine's Screen class. The constructor can still write
    // Screen::SetSize, because a name before :: is looked up among types and namespaces and passes
    // over functions.
    static Vec2 Screen(Vec2 spread) { return {200 + spread.x, 150 + spread.y}; }
    // A bright channel must stay above 120 and a dark one below 70, so red shaded down to (130, 0,
    // 0) still counts as red but not as yellow. A channel from 70 to 120 matches neither.
    static bool SameHue(Color32 got, Color32 page) {
        auto same = [](std::uint8_t g, std::uint8_t p) { return p > 128 ? g > 120 : g < 70; };
        return same(got.r, page.r) && same(got.g, page.g) && same(got.b, page.b);
    }
};

TEST_F(BookTest, TheFoldHalvesTheWayFromTheCornerAndThePointStaysWithinReach) {
    const Vec2 size{150, 200};
    struct Case {
        Vec2 point;
        bool forward, lower;
        Vec2 corner;
    };
    // Turning forward lifts a corner at x = 150 and turning back one at x = -150. The points
    // (-400, 300) and (500, 90) lie far beyond the paper's reach, so Shape must pull them in.
    for (const Case& c : {Case{{40, -60}, true, true, {150, -100}}, Case{{-90, -20}, true, true, {150, -100}},
                          Case{{-400, 300}, true, true, {150, -100}}, Case{{30, 70}, true, false, {150, 100}},
                          Case{{-20, -80}, false, true, {-150, -100}}, Case{{500, 90}, false, false, {-150, 100}}}) {
        const Book::Curl curl = Book::Shape(c.point, size, c.forward, c.lower);
        ASSERT_TRUE(curl.folded);
        // The corner, mirrored in the fold, lands on the point.
        const float d = Dot(c.corner - curl.foldPoint, curl.foldNormal);
        EXPECT_GT(d, 0) << "the normal points to the lifted corner";
        EXPECT_LT(Distance(c.corner - curl.foldNormal * (2 * d), curl.point), 1e-3f);
        // Held within reach of the spine's two ends.
        const Vec2 nearEnd{0, c.corner.y}, farEnd{0, -c.corner.y};
        // The paper doesn't stretch: the lifted corner stays within a page's width, 150, of the
        // spine's end on its own side, and within the page's diagonal, 250, of the other end.
        EXPECT_LE(Distance(curl.point, nearEnd), 150.01f);
        EXPECT_LE(Distance(curl.point, farEnd), std::sqrt(150.f * 150 + 200 * 200) + 0.01f);
        // The back page's corner that was the lifted one's lies on the point.
        const float a = curl.backAngle / 57.29578f;
        // The back page is the sheet seen from behind, so the lifted right-hand corner is a
        // left-hand corner of it. Turned fully over, the centre (-75, 0) plus (-75, -100) gives
        // the point (-150, -100).
        const Vec2 half{c.corner.x > 0 ? -75.f : 75.f, c.corner.y > 0 ? 100.f : -100.f};
        const Vec2 backCorner = curl.backCentre + Vec2{std::cos(a) * half.x - std::sin(a) * half.y,
                                                       std::sin(a) * half.x + std::cos(a) * half.y};
        EXPECT_LT(Distance(backCorner, curl.point), 1e-2f) << c.point.x << "," << c.point.y;
    }
    // Turned all the way, the back page lies flat on the other side.
    const Book::Curl over = Book::Shape({-150, -100}, size, true, true);
    EXPECT_LT(Distance(over.backCentre, {-75, 0}), 1e-3f);
    EXPECT_NEAR(over.backAngle, 0, 1e-3f);
    // With the point on the corner itself nothing has been lifted, so there is no fold to work
    // out.
    EXPECT_FALSE(Book::Shape({150, -100}, size, true, true).folded);
}

TEST_F(BookTest, APageMidCurlShowsItsFrontItsBackAndThePageUnderneathWhereTheyFall) {
    AddPages(4);
    Frames(1);
    EXPECT_EQ(At({75, 0}), PageColours[0]) << "the first right-hand page";
    EXPECT_EQ(At({-75, 0}), Black) << "no page on the left before the first";

    ASSERT_TRUE(book->StartCurl({140, -90}));
    book->CurlTo({-30, -40});
    Frames(1);
    // The flat pages were read above, and without this the checks below would see that earlier
    // picture.
    pixels.clear();
    const Book::Curl curl = book->CurrentCurl();
    auto inRight = [](Vec2 p) { return p.x > 0 && p.x < 150 && p.y > -100 && p.y < 100; };
    int checked[3] = {};
    for (float x = -148; x < 148; x += 7)
        for (float y = -98; y < 98; y += 7) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // The signed distance from the fold, positive towards the lifted corner. With the
            // corner held at (-30, -40) the fold runs through (60, -70), halfway from (150, -100).
            const float side = Dot(p - curl.foldPoint, curl.foldNormal);
            if (std::abs(side) < 2)
                continue; // on the fold itself
            const Vec2 mirrored = p - curl.foldNormal * (2 * side);
            Color32 expected = Black;
            int kind = -1;
            // A point on the lying side is covered by the flap when its mirror image falls on the
            // right-hand page. Thus (75, 0) mirrors to about (90, -5) and shows page 1.
            if (side < 0 && inRight(mirrored) && Dot(mirrored - curl.foldPoint, curl.foldNormal) > 0) {
                expected = PageColours[1], kind = 0; // the folded flap shows the sheet's back
            } else if (inRight(p)) {
                // Off the flap, the lifted part has uncovered page 2 beyond the fold, while page 0
                // still shows on the near side. Points left of the spine keep the black
                // background.
                expected = side > 0 ? PageColours[2] : PageColours[0], kind = side > 0 ? 1 : 2;
            }
            // Skip points within two pixels of a page's own edge, which the flap's edge shares.
            if (inRight(mirrored) && (std::abs(mirrored.x) < 2 || std::abs(mirrored.x - 150) < 2 ||
                                      std::abs(std::abs(mirrored.y) - 100) < 2))
                continue;
            // The fold's shade darkens the pages near it, so a page is told by its colour's bright channels.
            EXPECT_TRUE(SameHue(At(p), expected)) << "at " << p.x << "," << p.y;
            if (kind >= 0)
                ++checked[kind];
        }
    // The counts make sure the grid really met all three surfaces, since a curl that hid one of
    // them would otherwise pass unnoticed.
    EXPECT_GT(checked[0], 20) << "points on the flap";
    EXPECT_GT(checked[1], 20) << "points of the page underneath";
    EXPECT_GT(checked[2], 20) << "points of the page still lying";
}

TEST_F(BookTest, ATurnedAndScaledBookCurlsInItsOwnFrame) {
    AddPages(4);
    book->GetTransform().SetLocalRotation(Quat::Euler(0, 0, 30));
    book->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    ASSERT_TRUE(book->StartCurl({140, -90}));
    // The same spread coordinates as for the upright book: the curl is given in the book's own
    // frame, and neither the turn nor the scale enters here.
    book->CurlTo({-30, -40});
    Frames(1);
    const Book::Curl curl = book->CurrentCurl();
    // Spread points drawn where the book's own frame puts them on the screen.
    auto on = [&](Vec2 p) {
        const float c = std::cos(30 / 57.29578f), s = std::sin(30 / 57.29578f);
        // Scales and turns a spread point as the book is; At then adds the screen's centre. For
        // example, (100, 0) is drawn about (69.3, 40) from the middle.
        return Vec2{0.8f * (c * p.x - s * p.y), 0.8f * (s * p.x + c * p.y)};
    };
    int checked = 0;
    for (Vec2 p : {Vec2{120, 60}, Vec2{100, -80}, Vec2{20, 70}, Vec2{40, -70}, Vec2{-60, -60}}) {
        const float side = Dot(p - curl.foldPoint, curl.foldNormal);
        if (std::abs(side) < 8)
            continue;
        const Vec2 mirrored = p - curl.foldNormal * (2 * side);
        const bool inRight = p.x > 4 && p.x < 146 && std::abs(p.y) < 96;
        const bool onFlap = side < 0 && mirrored.x > 4 && mirrored.x < 146 && std::abs(mirrored.y) < 96;
        Color32 expected = Black;
        if (onFlap)
            expected = PageColours[1];
        else if (inRight)
            expected = side > 0 ? PageColours[2] : PageColours[0];
        const Color32 got = At(on(p));
        EXPECT_TRUE(SameHue(got, expected))
            << "at " << p.x << "," << p.y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b) << " side "
            << side << " mirrored " << mirrored.x << "," << mirrored.y;
        ++checked;
    }
    // At most one of the five points may be dropped for lying near the fold.
    EXPECT_GE(checked, 4);
}

TEST_F(BookTest, AClipCutsDrawingAndTouchesAlongItsTurnedEdge) {
    auto& clip = Make("Clip", &book->Owner());
    auto& cr = clip.Add<RectTransform>();
    cr.SetSizeDelta({100, 100});
    clip.Add<ClipRect>();
    clip.GetTransform().SetLocalRotation(Quat::Euler(0, 0, 45));
    auto& inside = Make("Inside", &clip);
    auto& ir = inside.Add<RectTransform>();
    // Larger than the clip on every side, so whatever edge shows in the picture is the clip's and
    // not the image's.
    ir.SetSizeDelta({200, 200});
    inside.Add<Image>().color = Color{1, 0, 0, 1};
    Frames(1);
    // A diamond of half-diagonal 70.7 around the middle.
    EXPECT_EQ(At({0, 0}), PageColours[0]);
    // This point and the next tell a turned clip from an upright one: (60, 0) is outside an
    // upright square of half-width 50 and inside the diamond, and (40, 40) is the other way round,
    // as 40 + 40 exceeds 70.7.
    EXPECT_EQ(At({60, 0}), PageColours[0]);
    EXPECT_EQ(At({40, 40}), Black);
    EXPECT_EQ(At({80, 0}), Black);
    EXPECT_EQ(events.Hit(Screen({60, 0})), Ref<SceneObject>(&inside));
    EXPECT_FALSE(events.Hit(Screen({40, 40}))) << "a cut-away part takes no touch";
}

TEST_F(BookTest, AFingerTurnsAPagePastTheSpineAndAShortDragFallsBack) {
    AddPages(5);
    int flipped = 0, lastPaper = -1;
    book->OnFlipped.Add(book, [&](int paper) { ++flipped, lastPaper = paper; });
    // Moves the finger in ten steps with a frame after each, so the book follows it as it would a
    // real drag. The second run after the release gives the page time to fall back or finish
    // turning.
    auto drag = [&](Vec2 from, Vec2 to) {
        TouchScript::Down(0, Screen(from));
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            TouchScript::Move(0, Screen(from + (to - from) * (i / 10.f)));
            Frames(1);
        }
        EXPECT_TRUE(book->IsTurning()) << "the page curls while the finger moves";
        TouchScript::Up(0, Screen(to));
        RunFor(1);
    };
    drag({130, -80}, {90, -60});
    EXPECT_EQ(book->CurrentPaper(), 0) << "let go short of the spine";
    EXPECT_EQ(flipped, 0);
    EXPECT_FALSE(book->IsTurning());

    drag({130, -80}, {-100, -70});
    EXPECT_EQ(book->CurrentPaper(), 1);
    EXPECT_EQ(flipped, 1);
    EXPECT_EQ(lastPaper, 1);
    // Paper n shows page 2n - 1 on the left and 2n on the right, so paper 1 shows pages 1 and 2.
    pixels.clear();
    EXPECT_EQ(At({-75, 0}), PageColours[1]);
    EXPECT_EQ(At({75, 0}), PageColours[2]);

    drag({-130, 80}, {100, 70}); // the upper left corner, back
    EXPECT_EQ(book->CurrentPaper(), 0);
    // OnFlipped is heard for a turn back as well as for one forward.
    EXPECT_EQ(flipped, 2);
}

TEST_F(BookTest, ArrowsTurnWithTheCurlAndAJumpOpensThePaperOfAPage) {
    AddPages(5);
    EXPECT_FALSE(book->FlipBack()) << "nothing before the first page";
    ASSERT_TRUE(book->FlipForward());
    EXPECT_FALSE(book->FlipForward()) << "one turn at a time";
    // Long enough to be in the middle of the turn; the half second that follows sees it through.
    RunFor(0.3f);
    ASSERT_TRUE(book->IsTurning());
    EXPECT_TRUE(book->CurrentCurl().folded);
    RunFor(0.5f);
    EXPECT_EQ(book->CurrentPaper(), 1);
    ASSERT_TRUE(book->FlipForward());
    RunFor(1);
    EXPECT_EQ(book->CurrentPaper(), 2);
    EXPECT_FALSE(book->CanFlipForward()) << "five pages end on a right-hand page";

    int shown = 0;
    book->OnPaperShown.Add(book, [&](int) { ++shown; });
    // The paper of a page is (page + 1) / 2, rounded down. Page 9 does not exist and lands on the
    // last paper, 2.
    for (auto [page, paper] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 2}, {0, 0}, {9, 2}}) {
        book->JumpToPage(page);
        EXPECT_EQ(book->CurrentPaper(), paper) << "page " << page;
    }
    // Starting from paper 2, the jumps go to 1, 1, 2, 2, 0 and 2, of which the second and fourth
    // change nothing.
    EXPECT_EQ(shown, 4) << "a jump to the paper shown already changes nothing";
    book->JumpToPage(3);
    Frames(1);
    pixels.clear();
    EXPECT_EQ(At({-75, 0}), PageColours[3]);
    EXPECT_EQ(At({75, 0}), PageColours[4]);
}

} // namespace
} // namespace Mirrowen::Engine
