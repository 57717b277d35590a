// The album's pieces on small fixtures: the carousel and its walk to an album, the fill of the covers, sticker places
// and page completion, the album button's load (a failed one too), the phase animations and the star field.
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>

#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/device/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/album/album_animations.hpp"
#include "features/album/album_button.hpp"
#include "features/album/album_page.hpp"
#include "features/album/album_scroller.hpp"
#include "features/album/album_table.hpp"
#include "features/album/page_reward.hpp"
#include "features/album/sticker.hpp"
#include "features/rewards/wheel_prizes.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

using Engine::SceneObject;

// An album table of three albums in a carousel of five slots, each album with a catalogue of its own.
struct AlbumTest : Mirrowen::Testing::WorldTest {
    // The table, scroller and places point at components of objects made through the world; the
    // catalogues in the vector below are plain heap objects that the fixture has to delete itself.
    AlbumUtility* table = nullptr;
    AlbumScroller* scroller = nullptr;
    std::vector<CardDatabase*> catalogues;
    Engine::Transform* places[5] = {};

    // The screen size is set before anything else because the scroller works out its cover scales
    // from it, and the first test checks those scales for 1024 by 768.
    AlbumTest() {
        Engine::Canvas::SetScreen({.size = {1024, 768}});
        table = &Make("Album table").Add<AlbumUtility>();
        auto& carousel = Make("Carousel");
        // X positions from the far left place to the far right one. The covers at rest in the
        // middle three sit at -10, 0 and 10, and the outer two wait at -30 and 30.
        const float xs[5] = {-30, -10, 0, 10, 30};
        for (int i = 0; i < 5; ++i) {
            places[i] = &Make("Place " + std::to_string(i)).GetTransform();
            places[i]->SetPosition({xs[i], 0, 0});
        }
        scroller = &Make("Scroller").Add<AlbumScroller>();
        scroller->albumScroller = Ref<SceneObject>(&carousel);
        scroller->forLeftAlbumPosition = Ref<Engine::Transform>(places[0]);
        scroller->leftAlbumPosition = Ref<Engine::Transform>(places[1]);
        scroller->centerAlbumPosition = Ref<Engine::Transform>(places[2]);
        scroller->rightAlbumPosition = Ref<Engine::Transform>(places[3]);
        scroller->forRightAlbumPosition = Ref<Engine::Transform>(places[4]);
        // Slots 0 and 4 are padding: they get a cover but no open book, catalogue or table entry.
        // Albums 0, 1 and 2 therefore sit in slots 1, 2 and 3, so the first and the last album can
        // stand in the middle with a neighbour on both sides.
        for (int slot = 0; slot < 5; ++slot) {
            auto& cover = Make("Slot " + std::to_string(slot), &carousel).Add<AlbumBehaviour>();
            cover.albumScroller = Ref<AlbumScroller>(scroller);
            scroller->albums.push_back(Ref<AlbumBehaviour>(&cover));
            if (slot == 0 || slot == 4)
                continue;
            auto& open = Make("Open book " + std::to_string(slot)).Add<OpenAlbumBehaviour>();
            // The book id is the slot number, 1 to 3, and must match the cover's bookid and the
            // table entry's bookID below. It is one more than the album's index in the table.
            open.bookId = slot;
            open.Owner().SetActive(false);
            cover.corespondingAlbum = Ref<OpenAlbumBehaviour>(&open);
            cover.bookid = slot;
            // The table entry gets a Ref to this catalogue while the vector keeps the raw pointer,
            // which the destructor deletes.
            auto* cards = new CardDatabase();
            catalogues.push_back(cards);
            table->albums.push_back({.bookID = slot,
                                     .buttonObject = Ref<SceneObject>(&cover.Owner()),
                                     .cardDatabase = Ref<CardDatabase>(cards)});
        }
    }
    ~AlbumTest() override {
        for (CardDatabase* c : catalogues)
            delete c;
    }
    // Cards of an album: `placed` of them placed, on page 1.
    void Cards(int album, int count, int placed) {
        // The first `placed` cards count as both bought and placed, the rest as neither. Cards(0,
        // 10, 4) adds A1P1S1 to A1P1S10 with the first four placed. The album argument is
        // zero-based, but the numbers written into the card start at one.
        for (int i = 0; i < count; ++i) {
            CardDatabase::CardInfo card;
            card.bookNum = album + 1;
            card.pageNum = 1;
            card.stickerID = "A" + std::to_string(album + 1) + "P1S" + std::to_string(i + 1);
            card.isBought = card.isPlaced = i < placed;
            catalogues[static_cast<std::size_t>(album)]->cards.push_back(card);
        }
    }
    // Takes the album's index in the table, 0 to 2, whereas At below takes a carousel slot, 0 to
    // 4. Album 0 is Cover(0) here but At(1) there.
    AlbumBehaviour& Cover(int album) { return *table->albums[static_cast<std::size_t>(album)].Cover(); }
    Vec3 At(int slot) { return scroller->albums[static_cast<std::size_t>(slot)]->GetTransform().Position(); }
};

TEST_F(AlbumTest, TheCarouselStartsOnTheFirstAlbumAndWalksToAnAlbumButNotPastTheLast) {
    Frames(1);
    EXPECT_EQ(scroller->currentPos, 0);
    // At position 0 the padding slot 0 holds the left place and slot 1, the first album, holds the
    // middle. In general slot currentPos + 1 is the one in the middle.
    EXPECT_EQ(At(0), places[1]->Position());
    EXPECT_EQ(At(1), places[2]->Position());
    EXPECT_NEAR(scroller->albumMaxScale.x, 0.901f, 1e-3f) << "on a 4:3 screen";
    EXPECT_NEAR(scroller->albumMinScale.x, 0.1f, 1e-3f);

    scroller->MoveLeft();
    EXPECT_EQ(scroller->currentPos, 0) << "nothing left of the first";
    // MoveToAlbum is a routine that needs frames to advance, so one second is run before the
    // result is read. From 0 to 2 it has to pass two covers.
    Engine::StartRoutine(*scroller, scroller->MoveToAlbum(2));
    RunFor(1);
    EXPECT_EQ(scroller->currentPos, 2);
    EXPECT_EQ(At(3), places[2]->Position()) << "the third album in the middle";

    // Every album complete asks for a place past the last one: the walk ends where it can go no farther.
    const Engine::RoutineHandle walk = Engine::StartRoutine(*scroller, scroller->MoveToAlbum(3));
    // Two frames are far fewer than a slide takes, so the routine must notice by itself that
    // position 3 cannot be reached. If it waited for currentPos to become 3 it would run on for
    // good.
    Frames(2);
    EXPECT_FALSE(walk.IsRunning());
    EXPECT_EQ(scroller->currentPos, 2);
    scroller->MoveRight();
    EXPECT_EQ(scroller->currentPos, 2);
}

TEST_F(AlbumTest, ASideBookSlidesToTheMiddleAndTheMiddleOneOpens) {
    Frames(1);
    // The argument is a book id, so 2 means album index 1, which stands to the right of the middle
    // at the start. The first click brings it to position 1, and the same click repeated finds it
    // in the middle and opens it.
    scroller->OnAlbumClicked(2);
    RunFor(1);
    EXPECT_EQ(scroller->currentPos, 1);
    EXPECT_FALSE(scroller->InPageView()) << "sliding opens nothing";
    scroller->OnAlbumClicked(2);
    RunFor(1.5f);
    EXPECT_TRUE(scroller->InPageView());
    EXPECT_TRUE(scroller->openAlbum && scroller->openAlbum->ActiveSelf());
    scroller->ClosePageView();
    RunFor(2);
    EXPECT_FALSE(scroller->InPageView());
    // openAlbum still refers to the book after closing; the book's object is switched off, not
    // destroyed, so the reference can be followed here.
    EXPECT_FALSE(scroller->openAlbum->ActiveSelf());
}

TEST_F(AlbumTest, CoversFillWithPlacedCardsAndAnAlbumWithoutCardsIsEmpty) {
    // Four of ten placed gives 0.4 and three of three gives 1. Album 2 gets no cards at all, which
    // would be 0 / 0, a NaN in floating point, if the count were not checked before dividing.
    Cards(0, 10, 4);
    Cards(1, 3, 3);
    table->UpdateProgressBars();
    EXPECT_FLOAT_EQ(Cover(0).progress, 0.4f);
    EXPECT_FLOAT_EQ(Cover(1).progress, 1.f);
    EXPECT_FLOAT_EQ(Cover(2).progress, 0.f) << "no cards: nothing placed, not 0 of 0";
    EXPECT_FALSE(std::isnan(Cover(2).progress));

    // Card 5 lies beyond the four placed ones, so this is a fifth card of ten. UpdateProgressBars
    // is not called again: the change has to reach the cover through SetPlaced.
    catalogues[0]->cards[5].SetPlaced(true);
    EXPECT_FLOAT_EQ(Cover(0).progress, 0.5f) << "placing a card refreshes the fill";
}

// A page of album 1 with two sticker places, each a button, a shop, the fuel and the page's two rewards.
struct PageTest : AlbumTest {
    StickerSocket* sockets[2] = {};
    AlbumPageManager* page = nullptr;
    ShopBehaviour* shop = nullptr;
    CurrencyType fuel;
    RewardsData rewards;
    ObjectUniqueTag tags[2];
    // Counters raised by the page's two events, so a test can tell that an event came exactly once
    // and not merely that it came.
    int completed = 0, albumsDone = 0;

    PageTest() {
        Cards(0, 2, 0);
        // Card 0 is got but not placed and card 1 is not got. The tests need the difference: a
        // click on the empty place of card 1 leads to the shop.
        catalogues[0]->cards[0].isBought = true;
        auto& p = Make("Page 1");
        page = &p.Add<AlbumPageManager>();
        page->cardDatabase = Ref<CardDatabase>(catalogues[0]);
        page->albumName = "AlbumOneDone";
        // The album number counts from zero and the page number from one. Album 0, page 1 here is
        // the page of the cards whose bookNum and pageNum are both 1.
        rewards.albumNumber = 0;
        rewards.pageNumber = 1;
        for (ObjectUniqueTag& t : tags)
            rewards.rewrds.push_back({.tag = Ref<ObjectUniqueTag>(&t)});
        page->rewards = Ref<RewardsData>(&rewards);
        shop = &Make("Shop").Add<ShopBehaviour>();
        shop->Owner().SetActive(false);
        for (int i = 0; i < 2; ++i) {
            // The object's name is the sticker's identity. No other line gives the socket an id,
            // so it finds its card in the catalogue by this name, and renaming the object would
            // cut that link.
            auto& s = Make("A1P1S" + std::to_string(i + 1), &p);
            s.Add<Engine::Image>();
            s.Add<Engine::Button>();
            sockets[i] = &s.Add<StickerSocket>();
            sockets[i]->cardDatabase = Ref<CardDatabase>(catalogues[0]);
            sockets[i]->fuelCurrency = Ref<CurrencyType>(&fuel);
            sockets[i]->shopBehaviour = Ref<ShopBehaviour>(shop);
            page->stickerSockets.push_back(Ref<StickerSocket>(sockets[i]));
        }
        page->OnCompleatedPage.Add(page, [this] { ++completed; });
        page->OnAlbumComplete.Add(page, [this](int) { ++albumsDone; });
        // The key lives in the application's preferences, outside the fixture's objects. It is
        // cleared before the first frame so that a completion left by an earlier run cannot pass
        // for one of this test.
        Engine::Preferences::App().DeleteKey("AlbumOneDone");
        Frames(1);
    }
};

TEST_F(PageTest, APlacedStickerPaysFuelOnceAndTheLastOneCompletesPageAndAlbum) {
    EXPECT_FALSE(sockets[0]->IsPlaced());
    // Placing pays 5 fuel and marks the card in the shared catalogue. The page has two sockets, so
    // neither the completion event nor a reward may follow yet.
    sockets[0]->PlaceSicker(true);
    EXPECT_EQ(fuel.Amount(), 5);
    EXPECT_TRUE(catalogues[0]->cards[0].isPlaced);
    EXPECT_EQ(completed, 0) << "one sticker of two";
    EXPECT_FALSE(tags[0].IsUnlocked());

    // The album's catalogue holds just these two cards, so the last sticker of the page is the
    // last of the album too. Both events come, the rewards unlock and the album's preference key
    // is written.
    sockets[1]->PlaceSicker(true);
    EXPECT_EQ(fuel.Amount(), 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(albumsDone, 1);
    EXPECT_TRUE(tags[0].IsUnlocked() && tags[1].IsUnlocked()) << "both rewards of the page";
    EXPECT_TRUE(catalogues[0]->isCompleated);
    EXPECT_TRUE(Engine::Preferences::App().HasKey("AlbumOneDone"));

    // A place restored at start earns nothing and tells nobody.
    auto& again = Make("A1P1S1").Add<StickerSocket>();
    // This socket bears the name of a card already placed in the catalogue, so its start in the
    // next frame restores the sticker. Fuel stays at 10 and the page counter at 1, which sets a
    // restore apart from a placement.
    again.cardDatabase = Ref<CardDatabase>(catalogues[0]);
    again.fuelCurrency = Ref<CurrencyType>(&fuel);
    Frames(1);
    EXPECT_TRUE(again.IsPlaced());
    EXPECT_EQ(fuel.Amount(), 10);
    EXPECT_EQ(completed, 1);
    Engine::Preferences::App().DeleteKey("AlbumOneDone");
}

TEST_F(PageTest, APlacedStickerIsNotForSaleAndAnEmptyPlaceBlinksWhileItsStickerIsDragged) {
    sockets[1]->OnEmptySocketClick();
    EXPECT_TRUE(shop->Owner().ActiveSelf()) << "a sticker not got opens the shop";
    EXPECT_EQ(shop->cardID, "A1P1S2");
    // The shop is closed again so that the next check cannot see it open from the click above.
    shop->Owner().SetActive(false);

    sockets[0]->PlaceSicker(true);
    sockets[0]->ShowShopPopup(); // its own button
    EXPECT_FALSE(shop->Owner().ActiveSelf()) << "nothing to buy for a placed sticker";

    // The event is shared by the sockets and carries the identity of the dragged sticker. A socket
    // answers to its own id alone, so the one of A1P1S1 stays still.
    Sticker::OnPointerDown.Raise("A1P1S2");
    EXPECT_TRUE(sockets[1]->IsBlinking());
    EXPECT_FALSE(sockets[0]->IsBlinking());
    // The checks fall 0.25 s and 0.75 s into the blinking, once while the picture shows and once
    // while it is hidden.
    RunFor(0.25f);
    EXPECT_TRUE(sockets[1]->Get<Engine::Image>()->Enabled());
    RunFor(0.5f);
    EXPECT_FALSE(sockets[1]->Get<Engine::Image>()->Enabled()) << "off half the time";
    Sticker::OnPointerUp.Raise("A1P1S2", true);
    EXPECT_FALSE(sockets[1]->IsBlinking());
    EXPECT_FALSE(sockets[1]->Get<Engine::Image>()->Enabled()) << "back to empty";
}

// The album button over a loader, with a loading screen, a bar and a camera.
struct ButtonTest : Mirrowen::Testing::WorldTest {
    AlbumButton_UI* button = nullptr;
    Engine::Button* album = nullptr;
    Engine::Button* pass = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::RectTransform* filler = nullptr;

    ButtonTest() {
        auto& c = Make("Camera");
        camera = &c.Add<Engine::Camera>();
        // The viewport starts a tenth up the screen rather than at the default, so a camera that
        // was changed for the loading and not put back would show in the last check.
        camera->rect = {0, 0.1f, 1, 0.9f};
        auto& loader = Make("Loader").Add<Core::SupervisorSceneLoader>();
        auto& canvas = Make("Canvas");
        canvas.Add<Engine::Canvas>();
        auto& bar = Make("Bar", &canvas).Add<Engine::RectTransform>();
        // The filler's width is given as a difference from the bar's 400. Zero means full and -400
        // empty, so a progress p stands at -400 * (1 - p). The filler is made full here, and the
        // button's start has to empty it.
        bar.SetSizeDelta({400, 20});
        filler = &Make("Filler", &bar.Owner()).Add<Engine::RectTransform>();
        filler->SetSizeDelta({0, 20});
        auto& loading = Make("Loading", &canvas);
        loading.SetActive(false);
        album = &Make("Album button", &canvas).Add<Engine::Button>();
        pass = &Make("Pass button", &canvas).Add<Engine::Button>();
        button = &Make("Album").Add<AlbumButton_UI>();
        button->_gameCamera = Ref<Engine::Camera>(camera);
        button->_supervisorSceneLoader = Ref<Core::SupervisorSceneLoader>(&loader);
        button->_albumButton = Ref<Engine::Button>(album);
        button->_quillPassButton = Ref<Engine::Button>(pass);
        button->_loadingGo = Ref<SceneObject>(&loading);
        button->_barRT = Ref<Engine::RectTransform>(&bar);
        button->_loadingBarFillerRT = Ref<Engine::RectTransform>(filler);
        // The references are set before this frame because the button reads them when it starts,
        // for instance to empty the bar.
        Frames(1);
    }
};

TEST_F(ButtonTest, AFailedLoadPutsButtonsLoadingScreenAndViewportBack) {
    EXPECT_TRUE(AlbumIsThere()) << "the album button is there to open the album";
    EXPECT_FLOAT_EQ(filler->SizeDelta().x, -400) << "the bar starts empty";
    // A scene name that does not exist makes the real loader fail. The two errors it logs are
    // declared below, before the load begins, since they are expected here.
    button->_albumSceneName = "overlays/no_such_album";
    AllowError("Cannot load scene");
    AllowError("could not be opened");
    button->StartLoadingAlbum();
    RunFor(1);
    EXPECT_FALSE(button->IsLoading());
    EXPECT_TRUE(album->interactable) << "the buttons come back";
    EXPECT_TRUE(pass->interactable);
    EXPECT_FALSE(button->_loadingGo->ActiveSelf());
    EXPECT_FLOAT_EQ(camera->rect.y, 0.1f) << "the camera sees as before";
}

// The tap's frame only puts the loading screen up; the album's scene is asked for in a later frame, behind it.
TEST_F(ButtonTest, TheLoadingScreenShowsInTheTapsFrameAndTheAlbumIsLoadedBehindIt) {
    button->_albumSceneName = "overlays/no_such_album";
    AllowError("Cannot load scene");
    AllowError("could not be opened");
    // Counts the logged failures to load a scene. As the scene does not exist, each request leaves
    // one such error, so the count stands for the number of requests.
    const auto asked = [&] {
        return std::count_if(Errors().begin(), Errors().end(),
                             [](const std::string& e) { return e.find("Cannot load scene") != std::string::npos; });
    };
    button->StartLoadingAlbum();
    // No frame has run since the call, so this state was set up directly within StartLoadingAlbum
    // and not by a later step of the routine.
    EXPECT_TRUE(button->_loadingGo->ActiveSelf()) << "the loading screen is up at once";
    EXPECT_TRUE(button->IsLoading());
    EXPECT_EQ(asked(), 0) << "no scene is loaded within the tap's frame";
    RunFor(1);
    EXPECT_EQ(asked(), 1) << "the album is asked for once, in a later frame";
    EXPECT_FALSE(button->IsLoading());
    EXPECT_FALSE(button->_loadingGo->ActiveSelf()) << "and the failed load takes the loading screen away";
}

TEST_F(ButtonTest, ProgressFillsTheBarAndTheEndOfTheLoadFillsItOnceBeforeTheAlbumShows) {
    Engine::SceneLoad load;
    // Progress is handed in directly with an empty load object, so no scene is needed. At 0.2 the
    // filler stands at -400 * 0.8 = -320, and at 0.5 at -200.
    button->OnProgress(0.2f, load);
    EXPECT_TRUE(button->_loadingGo->ActiveSelf());
    EXPECT_FLOAT_EQ(filler->SizeDelta().x, -320);
    button->OnProgress(0.5f, load);
    EXPECT_FLOAT_EQ(filler->SizeDelta().x, -200);
    for (int i = 0; i < 5; ++i) {
        button->OnProgress(0.9f, load); // reported again every frame while the load waits
        Frames(1);
    }
    // Starting a new fill at each report would stack tweens or keep restarting the fill, so it
    // would not end while the load waits. One tween after five reports shows that the later ones
    // are ignored.
    EXPECT_EQ(Engine::Tween::Count(filler->Owner()), 1) << "one fill, however often 0.9 is reported";
    RunFor(1.6f);
    EXPECT_EQ(Engine::Tween::Count(filler->Owner()), 0);
    EXPECT_FLOAT_EQ(filler->SizeDelta().x, -400) << "emptied again once full";
}

TEST(AlbumStars, PoissonPointsKeepTheirDistanceAndStayInTheDisc) {
    std::vector<Vec2> square;
    // A fixed seed gives the same points on each run, so a failure can be repeated.
    Engine::Random random(7);
    // The diagonal of a 1920 by 1080 screen, about 2203. The sampled square has twice that as its
    // side, enough to cover the screen at whatever angle it is turned about the centre.
    const float d = std::sqrt(1920.f * 1920 + 1080 * 1080);
    PoissonDiscSampling::GeneratePoints(square, 200, {2 * d, 2 * d}, 30, random);
    // Without a fair number of points the pair loop below would pass on an empty or nearly empty
    // list. The slack of 1e-3 in that loop allows for float rounding.
    ASSERT_GT(square.size(), 100u);
    for (std::size_t i = 0; i < square.size(); ++i)
        for (std::size_t j = i + 1; j < square.size(); ++j)
            ASSERT_GE(Engine::Distance(square[i], square[j]), 200 - 1e-3f);

    // A candidate exactly at the radius is good; one on the far edge of the region is not.
    const std::vector<Vec2> one{{100, 100}};
    // A cell of side 200 / sqrt(2), about 141.4, has a diagonal of 200, so it cannot hold two
    // points that keep their distance. One number per cell is therefore enough for the grid.
    const float s = 200 / std::sqrt(2.f);
    std::vector<int> grid(16 * 16, 0);
    // Zero marks an empty cell, so a cell stores the point's index plus one. The point (100, 100)
    // lies in cell (0, 0) and has index 0, hence the 1.
    grid[static_cast<std::size_t>(0 * 16 + 0)] = 1;
    // At x = 300 the squared distance is 40000, equal to the limit, and passes. At 299 it is 39601
    // and fails. Both candidates lie in column 2 (300 / 141.4 = 2.1) and the point in column 0, so
    // the search has to look two cells away, not one.
    EXPECT_TRUE(PoissonDiscSampling::IsValid({300, 100}, {1000, 1000}, s, 200 * 200, one, grid, 8, 8));
    EXPECT_FALSE(PoissonDiscSampling::IsValid({299, 100}, {1000, 1000}, s, 200 * 200, one, grid, 8, 8));
    // This candidate is more than 900 from the point, so distance cannot be the reason; x equal to
    // the region's width already counts as outside.
    EXPECT_FALSE(PoissonDiscSampling::IsValid({1000, 500}, {1000, 1000}, s, 200 * 200, one, grid, 8, 8));
}

TEST_F(AlbumTest, APhaseAnimationDestroyedMidwayEndsItsTaskAndTheMinimalOneJumps) {
    auto& close = Make("Close").Add<CloseButtonAnimation>();
    Engine::Task<> full = close.StartAnimation();
    Frames(2);
    EXPECT_FALSE(full.IsDone());
    // The animation's object goes while the task still waits for it. `close` must not be used
    // after this line; the task is held by `full` and can still be asked.
    world.DestroyImmediate(close.Owner());
    Frames(2);
    EXPECT_TRUE(full.IsDone()) << "its tween was stopped; the task does not wait for it for ever";

    auto& bar = Make("Bar");
    bar.Add<Engine::RectTransform>();
    auto& animation = bar.Add<AlbumCurrencyBarAnimation>();
    Engine::Task<> minimal = animation.StartMinimalAnimation();
    // No frame runs between the start and this check, so the minimal variant must set its end
    // position at once.
    EXPECT_TRUE(minimal.IsDone());
    EXPECT_EQ(bar.Get<Engine::RectTransform>()->AnchoredPosition(), Vec2(0, -115));
}

TEST_F(AlbumTest, StrokesBecomeSwipesByDistanceAndTimeTheSidewaysFirst) {
    struct Case {
        Vec2 move;
        float seconds;
        int expected; // a direction, or -1
    };
    // Reach is judged per axis and time apart. (-60, 0) counts in 0.2 s but not in 0.4 s. (60, 80)
    // reaches on both axes and goes to the sideways one though the vertical is longer, while (10,
    // 80) is too short sideways and counts as vertical. (30, 30) is too short on both.
    for (const Case& c : {Case{{-60, 0}, 0.2f, 0}, Case{{-60, 0}, 0.4f, -1}, Case{{60, 80}, 0.2f, 1},
                          Case{{10, 80}, 0.2f, 2}, Case{{0, -70}, 0.1f, 3}, Case{{30, 30}, 0.1f, -1}}) {
        // A fresh detector and `got` set back to -1 keep one case from leaking into the next; -1
        // left over means that no swipe was reported.
        SwipeDetection& swipes = Make("Swipes").Add<SwipeDetection>();
        int got = -1;
        swipes.OnSwipe.Add(nullptr, [&got](SwipeDetection::Direction d) { got = static_cast<int>(d); });
        swipes.Stroke({500, 300}, 1.0, Vec2{500, 300} + c.move, 1.0 + c.seconds);
        EXPECT_EQ(got, c.expected) << c.move.x << "," << c.move.y << " in " << c.seconds;
    }
}

TEST_F(AlbumTest, TheLoadingBookShiftsItsPicturesASheetBeforeEachTurn) {
    auto& holder = Make("Loading book");
    holder.Add<Engine::RectTransform>().SetSizeDelta({400, 140});
    auto& book = holder.Add<Engine::Book>();
    std::vector<Engine::Object*> pictures;
    for (int i = 0; i < 6; ++i) {
        auto& page = Make("Page " + std::to_string(i), &holder);
        book.pages.push_back(Ref<Engine::RectTransform>(&page.Add<Engine::RectTransform>()));
        // Each picture is a texture of its own because the checks compare pointers. The test keeps
        // the list and destroys the textures at its end.
        pictures.push_back(Engine::Texture::Create(1, 1));
        page.Add<Engine::Image>().sprite = Ref<Engine::Object>(pictures.back());
    }
    auto& flipper = holder.Add<AlbumLoadingBookFlipper>();
    flipper._curlBook = Ref<Engine::Book>(&book);
    Frames(1);
    flipper.SetPages();
    // Sheets 0, 1, 2 held fronts and backs 0/1, 2/3, 4/5.
    const int expected[6] = {0, 3, 4, 1, 2, 5};
    // Pages 1 and 3 swap pictures, as do 2 and 4, while 0 and 5 keep theirs. Open after sheet 0
    // the book shows pages 1 and 2, which now hold pictures 3 and 4, those that used to lie open
    // one sheet later.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(book.pages[i]->Get<Engine::Image>()->sprite.Get(), pictures[expected[i]]) << "page " << i;
    // The turn starts from paper 1, the middle sheet, and the flipper has to return the book there
    // afterwards so that the same turn can be repeated.
    book.SetCurrentPaper(1);
    flipper.FlipRightPage();
    EXPECT_TRUE(book.IsTurning());
    RunFor(1);
    EXPECT_FALSE(flipper.IsFlipping());
    EXPECT_EQ(book.CurrentPaper(), 1) << "back where it began, for the next turn";
    for (Engine::Object* o : pictures)
        Engine::DestroyImmediate(*o);
}

TEST_F(AlbumTest, ARevealedCardTurnsUprightGrowsAndGoesToItsPlace) {
    auto& home = Make("Card place");
    home.GetTransform().SetPosition({3, -2, 0});
    auto& card = Make("Card");
    card.SetActive(false);
    // Tilt and scale start well away from their ends, 0 degrees and 1, so a routine that left
    // either alone would fail the checks.
    card.GetTransform().SetLocalEulerAngles({0, 0, 40});
    card.GetTransform().SetLocalScale({0.2f, 0.2f, 1});
    auto& reveal = Make("Reveal").Add<CardAnimation>();
    reveal.card = Ref<Engine::SceneObject>(&card);
    reveal.cardDefaultPosition = Ref<Engine::SceneObject>(&home);
    Engine::StartRoutine(reveal, reveal.MoveCardToDefaultPositionAnimation());
    // No frame has run yet, so the routine switches the card on before its first wait.
    EXPECT_TRUE(card.ActiveSelf());
    RunFor(2);
    EXPECT_NEAR(card.GetTransform().LocalEulerAngles().z, 0, 0.1f);
    EXPECT_NEAR(card.GetTransform().LocalScale().x, 1, 1e-3f);
    // Only x and y are compared, so the card's depth may differ from that of its place.
    EXPECT_LT(Engine::Distance(card.GetTransform().Position().XY(), {3, -2}), 1e-3f);
}

TEST_F(AlbumTest, TheMarkShowsWhilePacksOfAnyKindWait) {
    CurrencyType common, rare, veryRare;
    auto& o = Make("Album button");
    auto& mark = Make("Mark", &o).Add<Engine::Image>();
    auto& marker = o.Add<AlbumExclamationMarkBehaviour>();
    marker.commonPackCurrency = Ref<CurrencyType>(&common);
    marker.rarePackCurrency = Ref<CurrencyType>(&rare);
    marker.veryRarePackCurrency = Ref<CurrencyType>(&veryRare);
    marker.exlamationMark = Ref<Engine::Image>(&mark);
    Frames(1);
    EXPECT_FALSE(mark.Enabled());
    // No frame runs between the changes and the checks below, so the mark must follow a change of
    // amount at once.
    common.SetAmount(1);
    rare.SetAmount(2);
    EXPECT_TRUE(mark.Enabled());
    // Common packs drop to zero while two rare ones remain. A mark driven by the last changed
    // currency alone would go out here; it has to look at the three together.
    common.SetAmount(0);
    EXPECT_TRUE(mark.Enabled()) << "rare packs still wait";
    rare.SetAmount(0);
    EXPECT_FALSE(mark.Enabled());
}

} // namespace
} // namespace Mirrowen::Features
