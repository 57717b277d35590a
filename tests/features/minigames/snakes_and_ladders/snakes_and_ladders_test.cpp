// Snakes and ladders played with fingers over a room, against the game's piece, with the die's throws chosen by its
// weights: ladders and snakes, an exact last tile that wins and a throw past it that is lost, the new chance bought
// with hearts (which stops its countdown), the power-ups, the pause and the back key, and a restart.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/button.hpp"
#include "features/minigames/minigame_events.hpp"
#include "features/minigames/minigame_fixture.hpp"
#include "features/minigames/minigame_screens.hpp"
#include "features/minigames/snakes_and_ladders/board.hpp"
#include "features/minigames/snakes_and_ladders/board_powerups.hpp"
#include "features/minigames/snakes_and_ladders/die.hpp"
#include "features/minigames/snakes_and_ladders/end_screens.hpp"
#include "features/minigames/snakes_and_ladders/game_piece.hpp"
#include "features/minigames/snakes_and_ladders/new_chance.hpp"
#include "features/minigames/snakes_and_ladders/snakes_and_ladders_game.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using Effect = SnakesAndLadderTile::Effect;

// Opens the real overlay scene for each test and keeps raw pointers to its parts. They point into
// that one loaded scene, so a test that quits or restarts the game must not use the scene's
// objects through them afterwards.
struct SnakesAndLadders : MinigameTest {
    MinigameController_SnakesAndLadders* game = nullptr;
    SnakesAndLadersGameBehaviour* die = nullptr;
    BoardBehaviour* board = nullptr;
    GamePieceBehaviour* yellow = nullptr;
    GamePieceBehaviour* red = nullptr;
    SnakesAndLadderNewChance* chance = nullptr;

    SnakesAndLadders() {
        // Without a network a lost game offers the new chance for hearts instead of an advert,
        // which most of the new chance tests below rely on. A test that wants the advert switches
        // the network on itself.
        Engine::Device::SetNetwork(Engine::NetworkKind::None);
        game = dynamic_cast<MinigameController_SnakesAndLadders*>(&Open("overlays/snakes_and_ladders"));
        die = Find("Board game/Die").Get<SnakesAndLadersGameBehaviour>().Get();
        board = Find("Board game/Board").Get<BoardBehaviour>().Get();
        yellow = die->playerPiece.Get();
        red = die->computerPiece.Get();
        chance = game->newChance.Get();
        hearts = game->rewardCurrency.Get();
        // The board can be played only after the start screen's play button is tapped, so the
        // fixture does that here and every test begins with a running game.
        std::vector<Ref<Engine::SceneObject>> screens = game->ShownScreens();
        EXPECT_EQ(screens.size(), 1u) << "the game opens on its start screen";
        if (!screens.empty())
            TapWidget(screens[0]->GetInChildren<MinigameStartScreen>()->playButton->Owner());
    }
    // The network kind is set on the device and not on the scene, so it is put back here or the
    // next tests would run offline too.
    ~SnakesAndLadders() override { Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea); }

    // From now on every throw is this number.
    void Throws(int n) {
        // With a single weight above zero only that face can come up, for both pieces. The number
        // must lie in 1 to 6, because n - 1 is the index of its weight.
        die->diceChances = {0, 0, 0, 0, 0, 0};
        die->diceChances[n - 1] = 1;
    }
    // The move takes time, so the clock runs 1.1 s to let the piece arrive before the test goes
    // on.
    void Place(GamePieceBehaviour& piece, int index) {
        piece.MoveTo(index);
        RunFor(1.1f);
    }
    void TapDie() { TapWidget(die->rollButton->Owner()); }
    // Taps the die and plays until the round is over, or for at most the seconds given.
    void Round(float most = 20) {
        TapDie();
        for (float t = 0; t < most && die->RoundRunning(); t += 0.1f)
            RunFor(0.1f);
    }
    // Plays on until the test holds, for at most the seconds given.
    template <class Test>
    void RunUntil(Test test, float most) {
        // The test is asked before each step, so no time passes if it already holds, and play
        // stops within about 0.1 s of its coming true. As in Round, running out of time is not
        // reported.
        for (float t = 0; t < most && !test(); t += 0.1f)
            RunFor(0.1f);
    }
    int Hearts() const { return hearts->Amount(); }
    // The same object as game->rewardCurrency, so setting the amount through either one changes
    // what Hearts() returns.
    CurrencyType* hearts = nullptr;
    template <class T>
    T* Shown() {
        // Gives the first match among the shown screens, passing over references whose object has
        // gone, or null if none holds a T. Tests use the null to show that a screen is not up.
        for (const Ref<Engine::SceneObject>& s : game->ShownScreens())
            if (s)
                if (auto found = s->GetInChildren<T>(true))
                    return found.Get();
        return nullptr;
    }
};

TEST_F(SnakesAndLadders, ALadderCarriesAPieceUpAndASnakeDownAndBothPiecesMove) {
    // Checks the ladder in the scene first, so that a redrawn board fails here and not as a
    // puzzling position after the round.
    ASSERT_EQ(board->Tile(3)->effect, Effect::move);
    ASSERT_EQ(board->Tile(3)->target, 21);
    Throws(3);
    Round();
    EXPECT_EQ(yellow->currentIndex, 21) << "three tiles, then up the ladder";
    EXPECT_EQ(red->currentIndex, 21) << "the game's piece throws and moves after the child's";
    ASSERT_EQ(board->Tile(21)->currentPiece.size(), 2u);
    EXPECT_NE(yellow->GetTransform().LocalPosition().x, red->GetTransform().LocalPosition().x)
        << "two pieces on one tile stand apart";
    // Back at zero and with a live button, the die is ready for the next round.
    EXPECT_EQ(die->isActionInProgres, 0);
    EXPECT_TRUE(die->rollButton->interactable);

    // Indices count from 0: 15 + 3 = 18 is the nineteenth tile, the snake's head, and the piece
    // ends on 4. The other piece goes 10 + 3 = 13, a tile without a move. Both have now left 21,
    // so its list of pieces must be empty.
    Place(*yellow, 15);
    Place(*red, 10);
    Round();
    EXPECT_EQ(yellow->currentIndex, 4) << "onto the snake's head at 19, down to its tail";
    EXPECT_EQ(red->currentIndex, 13);
    EXPECT_TRUE(board->Tile(21)->currentPiece.empty());
}

TEST_F(SnakesAndLadders, OnlyTheExactLastTileWinsAThrowPastItIsLost) {
    Place(*yellow, 45);
    // Taken before the first throw, so each later comparison measures only what the game has paid
    // since.
    const int before = Hearts();
    Throws(5);
    Round();
    EXPECT_EQ(yellow->currentIndex, 45) << "45 + 5 passes the goal at 49: the throw is lost";
    EXPECT_EQ(red->currentIndex, 5);
    EXPECT_EQ(Hearts(), before);

    // 45 + 4 = 49 is exactly the goal. Had the other piece still thrown, it would stand on 5 + 4 =
    // 9 and not on 5.
    Throws(4);
    Round(8);
    EXPECT_EQ(yellow->currentIndex, 49);
    EXPECT_EQ(red->currentIndex, 5) << "a win ends the round before the game's piece throws";
    EXPECT_EQ(Hearts(), before + 45) << "a win without power-ups pays 45";
    EXPECT_EQ(game->rewardsCollected, 45);
    SnakesAndLadderScreen* won = Shown<SnakesAndLadderMinigameWin>();
    ASSERT_NE(won, nullptr);
    // Gives the win screen time to count the 45 from the reward into the total; its replay and
    // quit buttons appear only after that.
    RunFor(5);
    EXPECT_TRUE(won->hideObjects->ActiveSelf()) << "replay and quit come once the count is done";
    EXPECT_EQ(won->totalDiamondGO->text, std::to_string(before + 45));
    EXPECT_EQ(won->rewardedDiamond->text, "0");

    TapWidget(won->quit->Owner());
    RunFor(1);
    EXPECT_FALSE(Open_("overlays/snakes_and_ladders"));
    EXPECT_EQ(Hearts(), before + 45) << "quitting pays nothing more";
    EXPECT_FALSE(starter->HoldsInterface());
    EXPECT_FALSE(SliderOff());
}

// The scene's animators hear the game's triggers: the die tumbles at each throw, a throw past the goal shakes the
// piece, a win makes it jump, and the doubled die sparkles; each comes back to rest.
TEST_F(SnakesAndLadders, TheDieThePiecesAndTheSparkleMoveToTheirTriggers) {
    auto animator = [&](const std::string& path) { return Find(path).Get<Engine::Animator>().Get(); };
    Engine::Animator* dieMoves = animator("Board buttons/Die");
    Engine::Animator* sparkle = animator("Board buttons/Die/Sparkle");
    ASSERT_EQ(die->diceAnimator.Get(), dieMoves);
    ASSERT_EQ(yellow->pieceAnimation.Get(), yellow->Get<Engine::Animator>().Get());
    // Collects "object:state" names over the whole test and is never cleared. A check that a state
    // has not been seen must therefore stand before the throw that causes it, as the one for cheer
    // does.
    std::set<std::string> seen;
    // Plays the round the tap started, and a little after.
    auto playFor = [&](float seconds) {
        for (float t = 0; t < seconds || (die->RoundRunning() && t < 20); t += 1.f / 60) {
            Frames(1);
            for (Engine::Animator* a : {dieMoves, sparkle, yellow->pieceAnimation.Get()})
                seen.insert(a->Owner().Name() + ":" + a->StateName());
        }
    };
    Place(*yellow, 45);
    Throws(5);
    // Taps the die directly, since Round would play the whole round without looking at the
    // animators.
    TapDie();
    playFor(1);
    EXPECT_TRUE(seen.contains("Die:roll"));
    EXPECT_TRUE(seen.contains("Yellow piece:shake")) << "45 + 5 passes the goal";
    EXPECT_FALSE(seen.contains("Yellow piece:cheer"));
    Throws(4);
    TapDie();
    playFor(1);
    EXPECT_EQ(yellow->currentIndex, 49);
    EXPECT_TRUE(seen.contains("Yellow piece:cheer"));
    // No power-up was used in this test, so the sparkle must have stayed out of both throws.
    EXPECT_FALSE(seen.contains("Sparkle:sparkle"));
    EXPECT_EQ(dieMoves->StateName(), "still");
    EXPECT_FLOAT_EQ(dieMoves->GetTransform().LocalScale().x, 1) << "the die at rest stands as it was";
}

TEST_F(SnakesAndLadders, TheDoubledDieSparklesAndTheSparkleGoes) {
    auto* doubled = Find("Board buttons/Power-ups/Double die").Get<Powerup_Double>().Get();
    Engine::Animator& sparkle = *Find("Board buttons/Die/Sparkle").Get<Engine::Animator>();
    ASSERT_EQ(doubled->animator.Get(), &sparkle);
    // One unit of the power-up's own currency, so that the tap on its button has something to
    // spend.
    doubled->powerupCurrency->SetAmount(1);
    TapWidget(doubled->PowerUpButton->Owner());
    RunFor(0.3f);
    EXPECT_EQ(sparkle.StateName(), "sparkle");
    EXPECT_GT(sparkle.GetTransform().LocalScale().x, 0.5f);
    // 2.3 s after the tap the two seconds of sparkle are over, and it must be hidden and shrunk to
    // nothing again.
    RunFor(2);
    EXPECT_EQ(sparkle.StateName(), "hidden");
    EXPECT_FLOAT_EQ(sparkle.GetTransform().LocalScale().x, 0);
}

TEST_F(SnakesAndLadders, ANewChanceBoughtWithHeartsStopsTheCountdown) {
    // The new chance costs 100, so 150 leaves 50.
    game->rewardCurrency->SetAmount(150);
    Place(*yellow, 10);
    Place(*red, 45);
    // The child's piece moves first, 10 + 4 = 14, and does not win; then the other goes 45 + 4 =
    // 49 and gets home.
    Throws(4);
    TapDie();
    // Stops as soon as the panel is up. Its countdown lasts only five seconds, so playing on for a
    // fixed time could run past it.
    RunUntil([&] { return chance->newChancePanel->ActiveSelf(); }, 12);
    EXPECT_EQ(red->currentIndex, 49);
    ASSERT_TRUE(chance->newChancePanel->ActiveSelf()) << "the game's piece got home first";
    EXPECT_FALSE(chance->watchAd->Owner().ActiveSelf()) << "offline: no advert offered";
    ASSERT_TRUE(chance->currencyButton->Owner().ActiveSelf());
    EXPECT_TRUE(chance->CountingDown());

    TapWidget(chance->currencyButton->Owner());
    EXPECT_EQ(Hearts(), 50);
    EXPECT_FALSE(chance->newChancePanel->ActiveSelf());
    EXPECT_FALSE(chance->CountingDown()) << "paid for: the countdown is stopped";
    // Time for the walk back from 49 to 13, one tile behind the child's piece on 14.
    RunFor(1.2f);
    EXPECT_EQ(red->currentIndex, 13) << "the game's piece goes back to just behind the child's";
    // Together with the 1.2 s above this is 7.2 s, longer than the five-second countdown, so a
    // countdown still running would have shown the lose screen by now.
    RunFor(6);
    EXPECT_EQ(Shown<SnakesAndLadderMinigameLose>(), nullptr) << "no loss after paying";
    EXPECT_TRUE(die->rollButton->interactable);
    EXPECT_EQ(die->isActionInProgres, 0);

    // Without an answer the game is lost five seconds later, and the loss pays 15.
    hearts->SetAmount(100);
    // The child's piece goes from 14 to 18 and down the snake, which does not matter here: the
    // other one reaches 49 again. The 100 hearts are just enough for the panel to open at all, and
    // as nobody answers they stay, giving 100 + 15 = 115.
    Place(*red, 45);
    Throws(4);
    TapDie();
    RunUntil([&] { return chance->newChancePanel->ActiveSelf(); }, 12);
    ASSERT_TRUE(chance->newChancePanel->ActiveSelf());
    RunFor(5.2f);
    EXPECT_NE(Shown<SnakesAndLadderMinigameLose>(), nullptr);
    EXPECT_EQ(Hearts(), 100 + 15);
}

TEST_F(SnakesAndLadders, ANewChanceWithTheChildsPieceOnTheStartSendsTheOtherToTheStart) {
    // Exactly the price: the offer still stands, and paying leaves 0.
    game->rewardCurrency->SetAmount(100);
    Place(*red, 30);
    ASSERT_EQ(yellow->currentIndex, 0);
    // Opens the panel directly, without playing a round up to the loss. The child's piece is still
    // on 0, so the tile behind it would be -1, and the other piece must stop at 0.
    chance->ShowPanel();
    TapWidget(chance->currencyButton->Owner());
    RunFor(1.2f);
    EXPECT_EQ(red->currentIndex, 0) << "there is no tile before the start";
    EXPECT_EQ(Hearts(), 0);
}

TEST_F(SnakesAndLadders, OnlineTheOfferIsAnAdvertAndWithoutOneLoadedThePressChangesNothing) {
    // Overrides the fixture's offline setting before the panel opens. With 500 hearts the price
    // could easily be paid, so it is the network and not the amount that hides the hearts button.
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    hearts->SetAmount(500);
    chance->ShowPanel();
    ASSERT_TRUE(chance->newChancePanel->ActiveSelf());
    EXPECT_TRUE(chance->watchAd->Owner().ActiveSelf());
    EXPECT_FALSE(chance->currencyButton->Owner().ActiveSelf()) << "exactly one offer";
    TapWidget(chance->watchAd->Owner());
    // The press must not leave the panel waiting for an advert that never plays: the countdown
    // keeps its time and the game is lost after it.
    EXPECT_FALSE(chance->isWatching);
    EXPECT_TRUE(chance->CountingDown()) << "no advert loaded: the countdown goes on";
    RunFor(5.2f);
    EXPECT_NE(Shown<SnakesAndLadderMinigameLose>(), nullptr);
    EXPECT_EQ(Hearts(), 500 + 15) << "nothing was taken for the offer";
}

TEST_F(SnakesAndLadders, OfflineWithoutEnoughHeartsTheGameIsLostAtOnce) {
    // One heart short of the price, and no advert offline, so there is nothing to offer and the
    // panel never opens. The loss still pays its 15.
    game->rewardCurrency->SetAmount(99);
    chance->ShowPanel();
    EXPECT_FALSE(chance->newChancePanel->ActiveSelf());
    EXPECT_NE(Shown<SnakesAndLadderMinigameLose>(), nullptr);
    EXPECT_EQ(Hearts(), 99 + 15);
}

TEST_F(SnakesAndLadders, BalloonsAndManholesChangeTheBoardAndPutItBackAndPayMoreAtTheEnd) {
    auto* balloons = Find("Board buttons/Power-ups/Balloons").Get<Powerup_Balloon>().Get();
    auto* manholes = Find("Board buttons/Power-ups/Manholes").Get<Powerup_Manhole>().Get();
    balloons->powerupCurrency->SetAmount(1);
    manholes->powerupCurrency->SetAmount(1);
    // The effect and target of every tile before any power-up, kept to tell new moves from the
    // board's own ladders and snakes and to check at the end that all is put back.
    std::vector<std::pair<Effect, int>> board0;
    for (int i = 0; i < board->Count(); ++i)
        board0.emplace_back(board->Tile(i)->effect, board->Tile(i)->target);
    // Maps start to target for the moves a power-up has added; tiles that already had a move at
    // the beginning are left out.
    const auto moves = [&] {
        std::map<int, int> m;
        for (int i = 0; i < board->Count(); ++i)
            if (board->Tile(i)->effect == Effect::move && board0[i].first != Effect::move)
                m[i] = board->Tile(i)->target;
        return m;
    };

    TapWidget(balloons->PowerUpButton->Owner());
    EXPECT_TRUE(balloons->used);
    const std::map<int, int> lifts = moves();
    ASSERT_EQ(lifts.size(), 3u) << "two long balloons and a short one";
    int twoRows = 0;
    for (const auto& [from, to] : lifts) {
        EXPECT_FALSE(board->Tile(from)->HasPiece());
        // A short balloon rises one row and a long one two. From 29, for example, a short one
        // leads to 30 and a long one to 49.
        const int oneUp = BoardBehaviour::CalculateIndexAbove(from);
        EXPECT_TRUE(to == oneUp || to == BoardBehaviour::CalculateIndexAbove(oneUp)) << from << " to " << to;
        twoRows += to != oneUp;
        EXPECT_EQ(board->Tile(oneUp)->effect, Effect::invalid) << "the tile a balloon reaches or passes is held";
    }
    EXPECT_EQ(twoRows, 2);
    EXPECT_EQ(balloons->balloonObjects.size(), 3u);

    // Only one of the two power-ups is on the board at a time: this tap takes the balloons away
    // first. The five moves found next are therefore all manholes, with no balloon left among
    // them.
    TapWidget(manholes->PowerUpButton->Owner());
    EXPECT_FALSE(balloons->IsOn());
    const std::map<int, int> drops = moves();
    ASSERT_EQ(drops.size(), 5u);
    for (const auto& [from, to] : drops) {
        // The lowest row, 0 to 9, has no row below it to drop to.
        EXPECT_GE(from, 10);
        EXPECT_EQ(to, BoardBehaviour::CalculateIndexBelow(from));
    }
    TapWidget(manholes->XButton->Owner());
    for (int i = 0; i < board->Count(); ++i) {
        EXPECT_EQ(board->Tile(i)->effect, board0[i].first) << "tile " << i;
        if (board0[i].first == Effect::move) {
            EXPECT_EQ(board->Tile(i)->target, board0[i].second) << "tile " << i;
        }
    }
    EXPECT_TRUE(manholes->used);
    // With both used, the manholes decide: 45 x 3 = 135 for a win and 15 x 3 = 45 for a loss.
    // Clearing their flag leaves the balloons, which double: 90 and 30.
    EXPECT_EQ(game->EndReward(true), 135) << "manholes used: a win pays 135";
    EXPECT_EQ(game->EndReward(false), 45);
    manholes->used = false;
    EXPECT_EQ(game->EndReward(true), 90) << "balloons used: 90";
    EXPECT_EQ(game->EndReward(false), 30);
}

TEST_F(SnakesAndLadders, ABoardWithoutFreeTilesGetsFewerBalloonsAndManholesAndNothingHangs) {
    auto* balloons = Find("Board buttons/Power-ups/Balloons").Get<Powerup_Balloon>().Get();
    auto* manholes = Find("Board buttons/Power-ups/Manholes").Get<Powerup_Manhole>().Get();
    // A power-up that finds no place for its balloon or manhole logs an error, which would
    // otherwise fail the test.
    AllowError("no free tile");
    // Free are only 45 and the tile below it, 34, where the child's piece stands: no balloon can start anywhere,
    // one manhole can, from 45.
    Place(*yellow, 34);
    for (int i = 0; i < board->Count(); ++i)
        if (board->Tile(i)->effect == Effect::none && i != 45 && i != 34)
            board->Tile(i)->effect = Effect::invalid;
    // A balloon from 45 would leave the board, as it is in the top row, and 34 is taken by the
    // piece.
    EXPECT_FALSE(balloons->MakeBalloon(true));
    EXPECT_FALSE(balloons->MakeBalloon(false));
    EXPECT_TRUE(manholes->MakeManhole());
    EXPECT_EQ(board->Tile(45)->target, 34);
    // The first manhole has turned 45 into a move, so no free tile is left to start from.
    EXPECT_FALSE(manholes->MakeManhole());
}

TEST_F(SnakesAndLadders, TheDoubleDieDoublesTheChildsMovesAndATapInARoundStartsNoOther) {
    auto* doubled = Find("Board buttons/Power-ups/Double die").Get<Powerup_Double>().Get();
    // One unit pays for one use of the power-up.
    doubled->powerupCurrency->SetAmount(1);
    TapWidget(doubled->PowerUpButton->Owner());
    EXPECT_TRUE(die->isDoubled);
    EXPECT_FALSE(die->rollButton->interactable) << "the sparkle holds the die for two seconds";
    RunFor(2.1f);
    EXPECT_TRUE(die->rollButton->interactable);

    Throws(2);
    TapDie();
    // Half a second into the round, so that the second tap falls in the middle of it.
    RunFor(0.5f);
    ASSERT_TRUE(die->RoundRunning());
    // The button is live again in the middle of the round (the power-up's sparkle does that): a tap changes nothing.
    die->rollButton->interactable = true;
    // The loop below plays the rest of the round by hand, because Round would tap the die again.
    // Had this tap started another round, the other piece would have moved twice and stand on 4
    // instead of 2.
    TapDie();
    for (float t = 0; t < 20 && die->RoundRunning(); t += 0.1f)
        RunFor(0.1f);
    EXPECT_EQ(yellow->currentIndex, 4) << "a throw of 2, doubled";
    EXPECT_EQ(red->currentIndex, 2) << "the game's piece is never doubled, and moved once";
}

TEST_F(SnakesAndLadders, TheCloseButtonAndTheBackKeyPauseAndQuitLeavesWithWhatWasPaid) {
    Throws(3);
    Round();
    TapWidget(Find("Board buttons/Close"));
    ASSERT_NE(Shown<SnakesAndLadderMinigamePause>(), nullptr) << "the close button pauses";
    // The same key does two things: with the pause screen up it closes it, and on the bare board
    // it opens it. The two presses must come in this order, with frames between them for the
    // screens to change.
    Engine::TouchScript::Back();
    Frames(2);
    EXPECT_EQ(Shown<SnakesAndLadderMinigamePause>(), nullptr) << "the back key goes back to the game";
    Engine::TouchScript::Back();
    Frames(2);
    SnakesAndLadderMinigamePause* pause = Shown<SnakesAndLadderMinigamePause>();
    ASSERT_NE(pause, nullptr) << "the back key in the game pauses";
    ASSERT_TRUE(pause->miniGameScoreEvent);
    // The pipe is an asset that outlives this test's body, and the listener stays on it: it keeps what it heard in a
    // place of its own, not on the stack of a body that has ended when the teardown sends its last events.
    const auto reason = std::make_shared<std::string>();
    pause->miniGameScoreEvent->eventPipe->OnInvokedCustomEvent.Add(
        nullptr, [reason](const std::string&, const Core::AnalyticEventPipe::Parameters& parameters) {
            // Other events can pass through the same pipe, so only one with four parameters and a
            // text in the last is taken; that text is the reason the run ended.
            if (parameters.size() == 4 && parameters[3].stringValue)
                *reason = *parameters[3].stringValue;
        });
    TapWidget(pause->quit->Owner());
    RunFor(1);
    EXPECT_EQ(*reason, "exit_button") << "the run's score reports that the child quit";
    EXPECT_FALSE(Open_("overlays/snakes_and_ladders"));
    EXPECT_FALSE(starter->HoldsInterface());
    EXPECT_FALSE(SliderOff());
}

TEST_F(SnakesAndLadders, ARestartDuringAGameComesBackWithWhatWasEarnedKept) {
    Place(*yellow, 46);
    Throws(3);
    Round(8);
    // Read after the win has paid, so the check at the end shows that loading the game again
    // neither takes this amount back nor pays it twice. Inside this body the name hides the
    // fixture's pointer, which Hearts() still uses.
    const int hearts = Hearts();
    ASSERT_EQ(game->rewardsCollected, 45);
    SnakesAndLadderScreen* won = Shown<SnakesAndLadderMinigameWin>();
    ASSERT_NE(won, nullptr);
    RunFor(5);
    // Unlike the raw game pointer, this reference turns false when its object is destroyed, so it
    // can still be asked after the reload.
    const Ref<MinigameController> before(game);
    TapWidget(won->replay->Owner());
    RunFor(1.5f);
    ASSERT_TRUE(Open_("overlays/snakes_and_ladders"));
    MinigameController* again = MinigameController::Running();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(before) << "the game was loaded again";
    // The count of the run starts anew, while the hearts already paid stay in the currency.
    EXPECT_EQ(again->rewardsCollected, 0);
    EXPECT_EQ(Hearts(), hearts);
    EXPECT_TRUE(starter->HoldsInterface());
}

// Tests the die alone, without a scene, a board or pieces.
struct SnakesAndLaddersDie : Mirrowen::Testing::WorldTest {
    SnakesAndLadersGameBehaviour& Die(int seed) {
        auto& o = Make("Die");
        // The object stays inactive until the seed is set, so the component wakes up with it
        // already in place.
        o.SetActive(false);
        auto& die = o.Add<SnakesAndLadersGameBehaviour>();
        die.seed = seed;
        o.SetActive(true);
        Frames(1);
        return die;
    }
};

TEST_F(SnakesAndLaddersDie, ASeededDieThrowsTheSameGameAndLowNumbersComeTwiceAsOften) {
    SnakesAndLadersGameBehaviour& one = Die(7);
    SnakesAndLadersGameBehaviour& two = Die(7);
    // Both dice are drawn in step. One extra draw from either would shift its sequence and break
    // every comparison after it.
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(one.GetRandomDiceNumber(), two.GetRandomDiceNumber()) << "throw " << i;
    // The die returns the face's index, 0 to 5. The weights 2, 2, 2, 1, 1, 1 add up to 9, so 9000
    // throws give about 2000 for each low face and 1000 for each high one; 150 leaves room for
    // chance.
    std::array<int, 6> counts{};
    for (int i = 0; i < 9000; ++i)
        ++counts[one.GetRandomDiceNumber()];
    for (int face = 0; face < 6; ++face)
        EXPECT_NEAR(counts[face], face < 3 ? 2000 : 1000, 150) << "face " << face + 1;
    const std::array<float, 6> percent = one.Percentages();
    EXPECT_NEAR(percent[0], 100.f * 2 / 9, 1e-3);
    EXPECT_NEAR(percent[5], 100.f / 9, 1e-3);
}

TEST(SnakesAndLaddersBoard, RowsAlternateAndTheBoardFitsTheScreensShape) {
    // Rows of ten run in alternate directions, so a tile and the one above it add up to a constant
    // for each pair of rows: 0 + 19 and 9 + 10 in the lowest, 29 + 30 = 59 and 30 + 49 = 79
    // further up.
    EXPECT_EQ(BoardBehaviour::CalculateIndexAbove(0), 19);
    EXPECT_EQ(BoardBehaviour::CalculateIndexAbove(9), 10);
    EXPECT_EQ(BoardBehaviour::CalculateIndexAbove(29), 30);
    EXPECT_EQ(BoardBehaviour::CalculateIndexAbove(BoardBehaviour::CalculateIndexAbove(29)), 49)
        << "a long balloon from 29 reaches the goal of 50 tiles";
    EXPECT_EQ(BoardBehaviour::CalculateIndexBelow(19), 0);
    EXPECT_EQ(BoardBehaviour::CalculateIndexBelow(12), 7);
    // The scale has a floor and a ceiling: 1.2 is held at 0.6 and 2.5 at 1.1, while 16:9 falls
    // between them at 0.824.
    EXPECT_NEAR(BoardGameScale::ScaleFor(4.f / 3), 0.6f, 0.005f);
    EXPECT_FLOAT_EQ(BoardGameScale::ScaleFor(1.2f), 0.6f);
    EXPECT_NEAR(BoardGameScale::ScaleFor(16.f / 9), 0.824f, 1e-3);
    EXPECT_FLOAT_EQ(BoardGameScale::ScaleFor(2.5f), 1.1f);
}

} // namespace
} // namespace Mirrowen::Features::Testing
