// The shipped album scene under a child's finger: a sticker dragged from the hand opens its album at its page and
// makes its place blink; dropped there it stays, dropped elsewhere it goes back to the hand; the page's last sticker
// shows the page's reward, whose try-now button leaves the album.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/device/preferences.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_particles.hpp"
#include "extensions/extensions_fixture.hpp"
#include "features/album/album_analytics.hpp"
#include "features/album/album_animations.hpp"
#include "features/album/album_page.hpp"
#include "features/album/album_scroller.hpp"
#include "features/album/album_table.hpp"
#include "features/album/pack_holder.hpp"
#include "features/album/pack_opening.hpp"
#include "features/album/page_reward.hpp"
#include "features/album/sticker.hpp"
#include "features/heard_events.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/simple_file_interface.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features {
namespace {

using Engine::TouchScript;

struct AlbumScene : Extensions::Testing::ExtensionsTest {
    Mirrowen::Testing::ScratchFolder scratch{"mw-album"};
    Ref<CardDatabase> garden;

    AlbumScene() {
        CardSaver::SetStorage(std::make_shared<FileInterface::SimpleFileInterface>(scratch.Path().generic_string()));
        auto& loader = Make("Scene loader").Add<Core::SupervisorSceneLoader>();
        loader.StartSceneAdditiveAsync(AlbumSceneName, false);
        RunFor(2);
        EXPECT_TRUE(world.FindScene(AlbumSceneName)) << "the album scene loads";
        garden = AlbumUtility::Instance->albums[0].cardDatabase;
        for (const Ref<ObjectUniqueTag>& tag : ObjectUniqueTag::Database().GetObjects())
            if (tag && tag->IsUnlocked())
                unlockedBefore.insert(tag->GUID());
    }
    // The albums' assets outlive the test: what it got and unlocked is forgotten again, while the scenes stand. A
    // tag unlocked for good is also kept by the unlock service, in memory and in its files, which would unlock it
    // again in the next test of this process: the service locks it.
    void TearDown() override {
        if (AlbumUtility::Instance)
            for (const AlbumUtility::AlbumData& album : AlbumUtility::Instance->albums)
                if (album.cardDatabase)
                    album.cardDatabase->ClearHistory();
        PersistentUnlockTagsBehaviour* unlocks = PersistentUnlockTagsBehaviour::Instance();
        for (const Ref<ObjectUniqueTag>& tag : ObjectUniqueTag::Database().GetObjects())
            if (tag && tag->IsUnlocked() && !unlockedBefore.contains(tag->GUID())) {
                if (unlocks)
                    unlocks->Lock(*tag);
                else
                    tag->SetIsUnlocked(false);
            }
        ExtensionsTest::TearDown();
    }
    // The albums' writes end before their folder goes.
    ~AlbumScene() override {
        FileInterface::FileInterfaceSandbox::WaitForCommit();
        CardSaver::SetStorage(nullptr);
    }
    std::set<std::string> unlockedBefore;
    // The middle of a widget on the screen (the album draws on an overlay canvas, in screen pixels).
    static Vec2 Middle(const Engine::SceneObject& widget) {
        Vec3 c[4];
        widget.Get<Engine::RectTransform>()->WorldCorners(c);
        return ((c[0] + c[2]) * 0.5f).XY();
    }
    Engine::SceneObject& Find(const std::string& path) {
        Engine::Transform* t = nullptr;
        for (Engine::SceneObject* root : world.FindScene(AlbumSceneName)->Roots())
            if (!t && path.starts_with(root->Name() + "/"))
                t = root->GetTransform().Find(path.substr(root->Name().size() + 1));
        if (!t)
            throw std::runtime_error("no " + path);
        return t->Owner();
    }
    StickerSocket& Socket(const std::string& id) {
        for (StickerSocket* s : StickerSocket::All())
            if (s->stickerID == id)
                return *s;
        throw std::runtime_error("no place " + id);
    }
    void Got(int card) {
        garden->cards[static_cast<std::size_t>(card)].isBought = true;
        CardsInHand::Instance->UpdateCardsInHandNormal(false);
        RunFor(0.5f);
    }
    // Lifts the front card's sticker and holds it away from the hand while the album opens.
    void Lift(Vec2 over) {
        const Vec2 at = Middle(Find("Album screen/Hand/Stack/Front/Sticker"));
        TouchScript::Down(0, at);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            TouchScript::Move(0, at + (over - at) * (i / 10.f));
            Frames(1);
        }
        RunFor(2);
    }
    void DropAt(Vec2 at) {
        TouchScript::Move(0, at);
        Frames(2);
        TouchScript::Up(0, at);
        RunFor(0.5f);
    }
};

TEST_F(AlbumScene, AStickerOpensItsPageBlinksItsPlaceStaysThereAndOtherwiseGoesBack) {
    Got(0);
    Got(1);
    EXPECT_EQ(CardsInHand::Instance->Cards().size(), 2u);
    ASSERT_FALSE(AlbumScroller::Instance->InPageView());

    Lift({640, 120});
    EXPECT_TRUE(AlbumScroller::Instance->InPageView()) << "the garden album opened";
    EXPECT_TRUE(Find("Album screen/Books/Garden book").ActiveSelf());
    EXPECT_EQ(AlbumUtility::Instance->GetCurrentPage(0), 1) << "at the paper of page 1";
    EXPECT_TRUE(Socket("A0P1S1").IsBlinking());
    EXPECT_FALSE(Socket("A0P1S2").IsBlinking());

    DropAt({100, 600}); // beside the book
    EXPECT_FALSE(Socket("A0P1S1").IsPlaced());
    EXPECT_FALSE(Socket("A0P1S1").IsBlinking());
    EXPECT_EQ(CardsInHand::Instance->Cards().size(), 2u) << "back in the hand";

    Lift({640, 120});
    DropAt(Middle(Socket("A0P1S1").Owner()));
    EXPECT_TRUE(Socket("A0P1S1").IsPlaced()) << "dropped on its place it stays";
    EXPECT_TRUE(garden->cards[0].isPlaced);
    RunFor(1.5f);
    EXPECT_EQ(CardsInHand::Instance->Cards().size(), 1u);
    EXPECT_FALSE(AlbumUtility::Instance->albums[0].albumReward->FirstIsUnlocked());
}

TEST_F(AlbumScene, TheLastStickerOfAPageShowsItsRewardAndTryNowLeavesTheAlbum) {
    Got(0);
    Got(1);
    for (const char* id : {"A0P1S1", "A0P1S2"}) {
        Lift({640, 120});
        DropAt(Middle(Socket(id).Owner()));
        RunFor(1.5f);
        ASSERT_TRUE(Socket(id).IsPlaced()) << id;
    }
    Ref<PageReward> screen = Find("Album screen/Page reward").Get<PageReward>();
    RunFor(4.5f); // the page shows off over a darkened screen first
    ASSERT_TRUE(screen->Listing()) << "one reward is listed at once";
    EXPECT_TRUE(screen->currentReward->FirstIsUnlocked());
    EXPECT_FALSE(screen->closeButton->interactable) << "the very first page is left through its reward";

    AllowError("Living room");
    const Vec2 tryNow = Middle(Find("Album screen/Page reward/Screen/Panel/Reward 1/Try now"));
    TouchScript::Down(0, tryNow);
    Frames(1);
    TouchScript::Up(0, tryNow);
    RunFor(1);
    EXPECT_FALSE(world.FindScene(AlbumSceneName)) << "the album closed to go to the reward's room";
}

// The garden album's second page gives a mannequin: held out of view as the house holds it, it stands on the floor
// of the room in view once the page is complete.
TEST_F(AlbumScene, TheGardensSecondPageGivesAMannequinThatStandsInTheRoomInView) {
    LoadScene(R"(
- name: Hall room
  MWRoom: {}
  children:
    - {name: Ground, at: [0, -4.5], EdgeCollider2D: {points: [[-20, 0], [20, 0]], edgeRadius: 1.5}}
- name: Album mannequin
  at: [-300, 0]
  HiddenMannequinManager: {}
  children:
    - {name: Gift mannequin, use: wearables/mannequin, with: {name: Gift mannequin}}
    - {name: Lock, UnlockButtonHiddenMannequin: {objectTag: rewards/tags/album_mannequin, mannequin: "../Gift mannequin", shouldMoveToMenu: false}}
)",
              "mannequin.yaml");
    Frames(2);
    Core::MWCameraManager::Instance->CurrentRoom()->room = Engine::SceneObject::Find("Hall room")->Get<Core::MWRoom>();
    Engine::SceneObject& mannequin = *Engine::SceneObject::Find("Gift mannequin");
    EXPECT_LT(mannequin.GetTransform().Position().x, -100) << "out of view while locked";

    for (int i = 2; i < 3; ++i) {
        garden->cards[static_cast<std::size_t>(i)].isBought = true;
        garden->cards[static_cast<std::size_t>(i)].SetPlaced(true);
    }
    Engine::StartRoutine(*AlbumScroller::Instance, AlbumScroller::Instance->FindStickerPlace(0));
    RunFor(3);
    AlbumUtility::Instance->TurnToPage(0, 2);
    Frames(2);
    Socket("A0P2S2").PlaceSicker(true);
    RunFor(1);
    EXPECT_EQ(mannequin.GetTransform().Parent()->Owner().Name(), "Ground") << "on the floor of the room in view";
    EXPECT_NEAR(mannequin.GetTransform().Position().x, 0, 0.01f) << "in the middle of the room";
}

TEST_F(AlbumScene, ACompletedAlbumShowsItsRewardAndTheNextAlbumOpensForTheFirstTime) {
    Engine::Preferences& prefs = Engine::Preferences::App();
    for (const char* key : {"AlbumGardenComplete", "AlbumFirstOpenSea"})
        prefs.DeleteKey(key);
    AlbumBehaviour& sea = *AlbumUtility::Instance->albums[1].Cover();
    EXPECT_TRUE(sea.IsLocked());
    EXPECT_FALSE(sea.albumButton->interactable) << "the sea album waits for the garden";

    // All but the garden's last sticker are placed; its place is on page 3.
    for (int i = 0; i < 5; ++i) {
        garden->cards[static_cast<std::size_t>(i)].isBought = true;
        garden->cards[static_cast<std::size_t>(i)].SetPlaced(true);
    }
    Engine::StartRoutine(*AlbumScroller::Instance, AlbumScroller::Instance->FindStickerPlace(0));
    RunFor(3);
    AlbumUtility::Instance->TurnToPage(0, 3);
    Frames(2);
    Socket("A0P3S2").PlaceSicker(true);
    EXPECT_FLOAT_EQ(AlbumUtility::Instance->albums[0].Cover()->progress, 1.f);
    EXPECT_TRUE(prefs.HasKey("AlbumGardenComplete"));

    Ref<PageReward> screen = Find("Album screen/Page reward").Get<PageReward>();
    RunFor(4.5f);
    for (int i = 0; i < 2; ++i) { // two rewards, one picture at a time
        EXPECT_FALSE(screen->Listing());
        screen->OnClicked();
        RunFor(1.2f);
    }
    ASSERT_TRUE(screen->Listing());
    screen->CloseButton();
    RunFor(8); // the screen closes, the book closes and the cover plays the completion
    EXPECT_EQ(screen->currentReward, AlbumUtility::Instance->albums[0].albumReward) << "the album's own reward";
    EXPECT_TRUE(ObjectUniqueTag::Live(AlbumUtility::Instance->albums[0].albumCompleatedUniqueTag)->IsUnlocked());
    EXPECT_FALSE(AlbumScroller::Instance->InPageView());
    screen->CloseButton();
    RunFor(2);
    EXPECT_FALSE(sea.IsLocked()) << "the next album opens";
    EXPECT_TRUE(sea.albumButton->interactable);
    EXPECT_TRUE(prefs.HasKey("AlbumFirstOpenSea")) << "with its first-open animation, once";
    RunFor(2);
    EXPECT_EQ(AlbumScroller::Instance->currentPos, 1) << "which brings the sea album to the middle";
    for (const char* key : {"AlbumGardenComplete", "AlbumFirstOpenSea"})
        prefs.DeleteKey(key);
    ObjectUniqueTag::Live(AlbumUtility::Instance->albums[0].albumCompleatedUniqueTag)->SetIsUnlocked(false);
}

TEST_F(AlbumScene, ATapOnAnEmptyPlaceBringsItsCardForwardOrOffersItInTheShop) {
    Got(0);
    Got(1);
    Engine::StartRoutine(*AlbumScroller::Instance, AlbumScroller::Instance->FindStickerPlace(0));
    RunFor(3);
    auto tap = [&](Vec2 at) {
        TouchScript::Down(0, at);
        Frames(1);
        TouchScript::Up(0, at);
        RunFor(2);
    };
    AlbumUtility::Instance->TurnToPage(0, 1);
    Frames(2);
    ASSERT_EQ(CardsInHand::Instance->Cards().front()->stickerID, "A0P1S1");
    tap(Middle(Socket("A0P1S2").Owner()));
    EXPECT_EQ(CardsInHand::Instance->Cards().front()->stickerID, "A0P1S2") << "its card comes to the front";
    Engine::SceneObject& shop = Find("Album screen/Shop");
    EXPECT_FALSE(shop.ActiveSelf());
    AlbumUtility::Instance->TurnToPage(0, 2);
    Frames(2);
    tap(Middle(Socket("A0P2S1").Owner()));
    EXPECT_TRUE(shop.ActiveSelf()) << "a sticker not got is offered in the shop";

    // Enough stars buy it: the sticker goes onto its place at once, and is not for sale again.
    Ref<ShopBehaviour> shopping = shop.Get<ShopBehaviour>();
    shopping->starCurrency->SetAmount(600);
    shopping->OpenCard();
    tap(Middle(Find("Album screen/Shop/Buy")));
    EXPECT_TRUE(Socket("A0P2S1").IsPlaced());
    EXPECT_EQ(shopping->starCurrency->Amount(), 100);
    EXPECT_FALSE(shop.ActiveSelf());
    tap(Middle(Socket("A0P2S1").Owner()));
    EXPECT_FALSE(shop.ActiveSelf()) << "a placed sticker is not offered";
    shopping->starCurrency->SetAmount(0);
}

TEST_F(AlbumScene, APagesBadgeShowsItsGiftsUntilTappedAway) {
    Engine::StartRoutine(*AlbumScroller::Instance, AlbumScroller::Instance->FindStickerPlace(0));
    RunFor(3);
    AlbumUtility::Instance->TurnToPage(0, 3);
    Frames(2);
    auto tap = [&](Vec2 at) {
        TouchScript::Down(0, at);
        Frames(1);
        TouchScript::Up(0, at);
        RunFor(0.5f);
    };
    Engine::SceneObject& gifts = Find("Album screen/Badge gifts");
    tap(Middle(Find("Album screen/Books/Garden book/Garden page 3/Badge")));
    ASSERT_TRUE(gifts.ActiveSelf());
    EXPECT_TRUE(Find("Album screen/Badge gifts/Gift 1").ActiveSelf());
    EXPECT_TRUE(Find("Album screen/Badge gifts/Gift 2").ActiveSelf()) << "page 3 brings two gifts";
    tap(Middle(gifts));
    EXPECT_FALSE(gifts.ActiveSelf());
}

// The star field stands behind everything of the album: a star at each stored point, all within the disc that still
// covers the screen as it turns, drawn with the album's canvas, and turning once in its period.
TEST_F(AlbumScene, TheStarFieldFillsTheScreensDiscAndTurns) {
    Engine::SceneObject& stars = Find("Album screen/Stars");
    auto* field = stars.Get<DrawStars>().Get();
    auto* system = stars.Get<Engine::ParticleSystem>().Get();
    ASSERT_TRUE(field && system && stars.Get<Engine::UIParticles>());
    ASSERT_GT(field->_generatedPoints.size(), 50u);
    EXPECT_EQ(system->ParticleCount(), static_cast<int>(field->_generatedPoints.size()));
    const float reach = field->CanvasMagnitude();
    EXPECT_NEAR(reach, std::sqrt(1280.f * 1280.f + 720.f * 720.f), 1.f) << "the album's screen at its reference size";
    for (const Vec2 p : field->_generatedPoints)
        EXPECT_LE(p.Magnitude(), reach) << p.x << "," << p.y;
    for (const Engine::Particle& p : system->Particles())
        EXPECT_GT(p.remainingLifetime, 3000) << "a star lasts as long as the album is open";
    const Engine::SceneObject& backdrop = Find("Album screen/Backdrop");
    EXPECT_EQ(stars.GetTransform().SiblingIndex(), backdrop.GetTransform().SiblingIndex() + 1)
        << "over the backdrop, under everything else";
    const float before = stars.GetTransform().LocalEulerAngles().z;
    RunFor(5);
    float turned = stars.GetTransform().LocalEulerAngles().z - before;
    if (turned < 0)
        turned += 360;
    EXPECT_NEAR(turned, 360.f * 5 / static_cast<float>(field->_rotationSpeed), 0.5f);
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

// Analytics hear a pack opened with its duplicates, the wheel button's way to the wheel, each press of the close
// button, and, once the album closes, how long it was open.
TEST_F(AlbumScene, AnalyticsHearThePacksTheWheelButtonTheCloseButtonAndTheTimeSpent) {
    Core::AnalyticEventPipe* pipe = Find("Album screen/Close").Get<InteractiveUiEvent>()->_eventPipe.Get();
    ASSERT_NE(pipe, nullptr);
    const auto heard = Testing::Hear(*pipe);
    PackHolderBehaviour& pile = *Find("Album screen/Pack pile").Get<PackHolderBehaviour>();
    Find("Album screen/Pack pile/Wheel").Get<StickerPackAdButton>()->OnStickerRouletteAdWatched.Raise();
    EXPECT_EQ(*heard, std::vector<std::string>{"sticker_wheel_opened"});
    heard->clear();
    // A pack's pop-up is made from its template at each opening: its reporter comes with it.
    pile.commonPackCurrency->SetAmount(1);
    pile.UpdateCardPacks();
    const Vec2 packs = Middle(Find("Album screen/Pack pile/Packs"));
    TouchScript::Down(0, packs);
    Frames(1);
    TouchScript::Up(0, packs);
    RunFor(1.5f);
    Engine::SceneObject& popup = Find("Album screen/Pack popup(Clone)");
    popup.Get<CardPickerBehaviour>()->PackOpenEvent.Raise(2);
    EXPECT_EQ(*heard, std::vector<std::string>{"sticker_pack_opened duplicates=2"});
    Engine::DestroyImmediate(popup);
    pile.commonPackCurrency->SetAmount(0);
    heard->clear();
    const Vec2 close = Middle(Find("Album screen/Close"));
    TouchScript::Down(0, close);
    Frames(1);
    TouchScript::Up(0, close);
    RunFor(2);
    ASSERT_FALSE(heard->empty());
    EXPECT_EQ(heard->front(), "interacted_ui involved_object=Close");
    EXPECT_FALSE(world.FindScene(AlbumSceneName)) << "the album closed";
    ASSERT_EQ(heard->size(), 2u);
    EXPECT_TRUE(heard->back().starts_with("scene_time_tracked time_spent=")) << heard->back();
    EXPECT_TRUE(heard->back().ends_with(" scene_name=overlays/AlbumScene")) << heard->back();
}

// For a child who has seen the album button's hint, a pack's pop-up has a button that opens the pack and turns its
// three cards by itself; closed, the pop-up leaves its cards in the hand, and a hand points at the front one, once.
TEST_F(AlbumScene, APackOpensByItselfAtItsButtonAndAHandThenPointsAtTheFrontCard) {
    Engine::Preferences::App().SetInt("AlbumButtonHint", 0);
    Engine::Preferences::App().DeleteKey("AlbumStickerHint");
    PackHolderBehaviour& pile = *Find("Album screen/Pack pile").Get<PackHolderBehaviour>();
    pile.commonPackCurrency->SetAmount(1);
    pile.UpdateCardPacks();
    const auto tap = [&](const std::string& path) {
        const Vec2 at = Middle(Find(path));
        TouchScript::Down(0, at);
        Frames(1);
        TouchScript::Up(0, at);
        Frames(1);
    };
    tap("Album screen/Pack pile/Packs");
    RunFor(1.5f);
    ASSERT_TRUE(Find("Album screen/Pack popup(Clone)/Open all").ActiveSelf());
    tap("Album screen/Pack popup(Clone)/Open all");
    RunFor(4);
    EXPECT_FALSE(Find("Album screen/Pack popup(Clone)/Open all/Sparkle").ActiveSelf());
    for (const Ref<PickableCard>& card : Find("Album screen/Pack popup(Clone)").GetAllInChildren<PickableCard>(true))
        EXPECT_TRUE(card->Turned());
    EXPECT_FALSE(Find("Album screen/Sticker hint/Hand").ActiveSelf());
    RunFor(2);
    tap("Album screen/Pack popup(Clone)/Controls/Close");
    RunFor(3);
    EXPECT_TRUE(Find("Album screen/Sticker hint/Hand").ActiveSelf()) << "a hand at the front card";
    EXPECT_TRUE(Engine::Preferences::App().HasKey("AlbumStickerHint"));
    pile.commonPackCurrency->SetAmount(0);
    Engine::Preferences::App().DeleteKey("AlbumButtonHint");
    Engine::Preferences::App().DeleteKey("AlbumStickerHint");
}

} // namespace
} // namespace Mirrowen::Features
