// The age gate under real frames: which answers block, the time limit, and the blocking screen that comes only once
// the game has started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/camera/camera_fixture.hpp"
#include "engine/device/files.hpp"
#include "engine/ui/canvas.hpp"
#include "features/services/age_signals.hpp"
#include "features/services/block_game.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Puts answers into the static AgeSignals settings, runs the gate against them and checks whether
// it blocks and shows its screen. Gate() loads a scene with one BlockGame, which asks for the
// signal by itself as frames run; a test therefore sets the signal before calling Gate(). The
// constructor shortens the answer's delay to 0.2 seconds, and the destructor removes the signal,
// since static settings would otherwise reach the next test. The last tests call the error names,
// the store's consent check and the settings file directly, without waiting for frames.
struct AgeGate : Core::Testing::CameraTest {
    AgeGate() { AgeSignals::SetAnswerDelay(0.2f); }
    ~AgeGate() override { AgeSignals::SetSignal(std::nullopt); }
    BlockGame& Gate() {
        LoadScene(R"(- {name: Gate, BlockGame: {_blockGameTemplate: templates/services/age_gate}})", "gate.yaml");
        return *Find("Gate").Get<BlockGame>();
    }
};

// Just two exact statuses block. Errors, unreadable answers, other statuses and values of the
// wrong type let the player in, so a failing service does not lock anyone out.
TEST_F(AgeGate, OnlyADeniedOrPendingApprovalBlocks) {
    struct Case {
        const char* signal;
        bool blocks;
    };
    const Case cases[] = {
        {"SUPERVISED_APPROVAL_DENIED", true},
        {"SUPERVISED_APPROVAL_PENDING", true},
        {"supervised_approval_denied", false}, // statuses compare exactly
        {"SUPERVISED", false},
        {"VERIFIED", false},
        {"DECLARED", false},
        {"UNKNOWN", false},
        {"", false},
        {"SOMETHING_NEW", false},
        {"error", false},
        {"error:-3", false},
        {"unparsable", false},
        {"json:null", false},
        {"json:[1, 2]", false},
        {"json:{\"userStatus\": 7}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        AgeSignals::SetSignal(c.signal);
        BlockGame& gate = Gate();
        // Well past the 0.2 seconds of delay, so a case that does not block has had its answer and
        // is not merely still waiting.
        RunFor(1);
        EXPECT_EQ(gate.Blocked(), c.blocks);
        EXPECT_EQ(static_cast<bool>(gate.Screen()), c.blocks);
        Engine::DestroyImmediate(gate.Owner());
        if (gate.Screen())
            Engine::DestroyImmediate(*gate.Screen());
    }
}

TEST_F(AgeGate, NoAnswerWithinTheLimitAllowsAndALateAnswerChangesNothing) {
    // This signal stands for a service that does not answer, unlike the error cases, which do.
    AgeSignals::SetSignal("none");
    BlockGame& gate = Gate();
    RunFor(9.8f);
    EXPECT_FALSE(gate.Blocked());
    RunFor(0.5f);
    EXPECT_FALSE(gate.Blocked());
    // This status would block if it came in time. At 10.3 seconds the gate has already settled on
    // allowing, and the answer must not overturn that in the middle of play.
    gate.OnGoogleAgeSignalsSuccess(R"({"userStatus": "SUPERVISED_APPROVAL_DENIED"})");
    RunFor(1);
    EXPECT_FALSE(gate.Blocked());
    EXPECT_FALSE(gate.Screen());
}

TEST_F(AgeGate, TheScreenComesOnlyOnceTheGameHasStartedAndOnlyOnce) {
    bool ready = false;
    auto& o = Make("Game");
    // The object stays inactive until the manager's fields are filled in, so it does not wake up
    // half set.
    o.SetActive(false);
    game = &o.Add<Core::MWGameManager>();
    game->enableSharing = false;
    game->managers = {Engine::Ref<Engine::DataAsset>(camera), Engine::Ref<Engine::DataAsset>(general)};
    // Holds the game in its loading until the test turns ready on, which leaves time for the
    // answer to come first.
    game->CanLoad.push_back([&ready] { return ready; });
    o.SetActive(true);

    AgeSignals::SetSignal("SUPERVISED_APPROVAL_PENDING");
    BlockGame& gate = Gate();
    RunFor(2);
    EXPECT_FALSE(gate.Blocked()) << "the answer came, the game has not started";
    ready = true;
    RunFor(1);
    ASSERT_TRUE(game->GameStarted());
    ASSERT_TRUE(gate.Blocked());
    ASSERT_TRUE(gate.Screen());
    EXPECT_TRUE(gate.Screen()->ActiveInHierarchy());
    EXPECT_TRUE(gate.Screen()->Get<Engine::Canvas>());
    // A second call on a gate that has already blocked must not put another screen over the first.
    gate.Block();
    int screens = 0;
    // The screen is a root object of the scene, so counting roots by the start of their name finds
    // a duplicate.
    for (Engine::SceneObject* root : world.ActiveScene()->Roots())
        screens += root->Name().starts_with("Age gate");
    EXPECT_EQ(screens, 1);
}

TEST_F(AgeGate, ErrorCodesHaveTheirNames) {
    EXPECT_STREQ(GetGoogleAgeSignalsErrorMeaning(-3), "NETWORK_ERROR");
    EXPECT_STREQ(GetGoogleAgeSignalsErrorMeaning(-100), "INTERNAL_ERROR");
    // This code has no name of its own and gets the fallback text.
    EXPECT_STREQ(GetGoogleAgeSignalsErrorMeaning(-11), "UNKNOWN_ERROR_CODE");
}

TEST_F(AgeGate, TheStoreUserDataBlocksOnlyARefusedConsentWithAnAge) {
    BlockGame& gate = Gate();
    struct Case {
        const char* json;
        bool allows;
    };
    // The first case meets all the conditions: a successful response, consent not granted and an
    // upper age of 12. An age of 0, a failed response or text that is no JSON each lets the player
    // in.
    const Case cases[] = {
        {R"({"responseStatus":"success","userStatus":"consent_not_granted","ageUpper":12})", false},
        {R"({"responseStatus":"SUCCESS","userStatus":"CONSENT_NOT_GRANTED","ageUpper":0})", true},
        {R"({"responseStatus":"FAILED","userStatus":"CONSENT_NOT_GRANTED","ageUpper":12})", true},
        {R"(not json)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        AgeSignals::SetStoreUserData(c.json);
        Engine::Task<bool> check = gate.CheckAmazonConsentAsync();
        // No frame runs here, so the check must finish within the call before its result can be
        // read.
        ASSERT_TRUE(check.IsDone());
        EXPECT_EQ(check.Result(), c.allows);
    }
    // The fixture's destructor resets only the signal, so this test has to clear the store's data
    // itself.
    AgeSignals::SetStoreUserData(std::nullopt);
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

TEST_F(AgeGate, WithoutTheOptionTheSettingsFileAnswersElseTheDesktopsError) {
    const auto file = Engine::Folders::Persistent() / "services.json";
    struct Case {
        const char* text; // of services.json; null: no file
        const char* signal;
    };
    // A missing file, a value that is no string and broken text all end in the same default error;
    // only the broken text is also logged.
    const Case cases[] = {
        {nullptr, "error:-1"},
        {R"({"ageSignal": "SUPERVISED_APPROVAL_PENDING"})", "SUPERVISED_APPROVAL_PENDING"},
        {R"({"ageSignal": 3})", "error:-1"},
        {"not json", "error:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        std::filesystem::remove(file);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the settings are read.
        if (c.text)
            std::ofstream(file) << c.text;
        // The null test comes first because a string_view must not be built from a null pointer.
        if (c.text && std::string_view(c.text) == "not json")
            AllowError("is no JSON object");
        // The settings are remembered once read, so without this each case would get the answer of
        // the one before.
        AgeSignals::ForgetSettings();
        EXPECT_EQ(AgeSignals::Signal(), c.signal);
    }
    AgeSignals::SetSignal("VERIFIED");
    EXPECT_EQ(AgeSignals::Signal(), "VERIFIED") << "the option wins";
    // Both the file and the remembered settings have to go, or later tests would start from them.
    std::filesystem::remove(file);
    AgeSignals::ForgetSettings();
}

} // namespace
} // namespace Mirrowen::Features::Testing
