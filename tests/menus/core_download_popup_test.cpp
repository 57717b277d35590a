// The offer of the core app under real frames: one banner handle however often it is shown, and the store opened only
// through the adults' gate.
#include <gtest/gtest.h>

#include "engine/device/device.hpp"
#include "engine/ui/text.hpp"
#include "menus/widgets/canvases.hpp"
#include "menus/widgets/parental_gate.hpp"
#include "menus/widgets/ui_core_download_popup.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

using Engine::Ref;

// Wires a kit canvas with the offer, its two buttons and a gate of three answers. A click on
// download passes from the offer to the gate, and from there to the platform, which keeps a list
// of what was opened. The banner's reference count shows whether the offer still holds its handle.
struct CoreDownload : Mirrowen::Testing::WorldTest {
    UICoreDownloadPopUp* popUp = nullptr;
    UIMathBoard* gate = nullptr;
    std::vector<UITextButton*> answers;
    UIClickable *download = nullptr, *close = nullptr;
    Core::ScriptableHandle* banner = new Core::ScriptableHandle();
    Core::ScriptableStringValue* coreApp = new Core::ScriptableStringValue();

    CoreDownload() {
        // A desktop platform is put in place so that Opened can read back the addresses; the
        // destructor takes it out again.
        Engine::Platform::Set(std::make_unique<Engine::DesktopPlatform>());
        coreApp->SetValue("org.mirrowen.core");
        auto& canvas = Make("Canvas");
        // Everything below is linked while the canvas is inactive. It is switched on last, and one
        // frame then lets the kit hide the offer.
        canvas.SetActive(false);
        auto& kit = canvas.Add<UICanvasMainScene>();

        auto& g = Make("Gate", &canvas);
        gate = &g.Add<UIMathBoard>();
        gate->txtQuestion = Ref<Engine::Text>(&Make("Question", &g).Add<Engine::Text>());
        gate->txtTryAgain = Ref<Engine::Text>(&Make("Try again", &g).Add<Engine::Text>());
        for (int i = 0; i < 3; ++i) {
            auto& b = Make("Answer " + std::to_string(i), &g);
            auto& button = b.Add<UITextButton>();
            button.uniqueID = "answer" + std::to_string(i);
            button.txt = Ref<Engine::Text>(&Make("Number", &b).Add<Engine::Text>());
            answers.push_back(&button);
            gate->txtBtnAnswers.emplace_back(&button);
        }
        // The kit holds the gate, and the offer is given no link to it.
        kit.screenParentalControl = Ref<Engine::Behaviour>(gate);

        auto& p = Make("Download pop-up", &canvas);
        popUp = &p.Add<UICoreDownloadPopUp>();
        download = &Make("Download", &p).Add<UIClickable>();
        close = &Make("Close", &p).Add<UIClickable>();
        popUp->downloadButton = Ref<UIClickable>(download);
        popUp->closeButton = Ref<UIClickable>(close);
        popUp->coreAppIdentifier = Ref<Core::ScriptableStringValue>(coreApp);
        popUp->_hideBanner = Ref<Core::ScriptableHandle>(banner);
        kit.downloadPopUp = Ref<UIPopup>(popUp);
        canvas.SetActive(true);
        Frames(1);
    }
    ~CoreDownload() override { Engine::Platform::Set(nullptr); }

    // The number of holders that keep the banner hidden; 0 means that it may show.
    std::uint32_t Hidden() const { return banner->Counter().RefCount(); }
    void Click(UIClickable& b) {
        b.WhenPointerClick({});
        // Gives whatever the click starts 0.3 s to finish before the test looks.
        RunFor(0.3f);
    }
    // The gate marks which button is right, so ask only once it has been opened. With three
    // buttons and false, the first wrong one is returned.
    UITextButton* Answer(bool correct) {
        for (UITextButton* b : answers)
            if (b->isCorrect == correct)
                return b;
        return nullptr;
    }
    const std::vector<std::string>& Opened() const {
        // The cast to a reference throws if another platform is set, so a wrong setup fails
        // loudly.
        return dynamic_cast<Engine::DesktopPlatform&>(Engine::Platform::Current()).Opened();
    }
};

TEST_F(CoreDownload, HoldsOneBannerHandleHoweverOftenShown) {
    EXPECT_FALSE(popUp->Active()) << "the canvas starts it hidden";
    EXPECT_EQ(Hidden(), 0u);
    popUp->Show();
    // The second call must not take another handle, or one Hide would leave the count at 1 and the
    // banner hidden.
    popUp->Show();
    Frames(1);
    EXPECT_TRUE(popUp->Active());
    EXPECT_EQ(Hidden(), 1u);
    popUp->Hide();
    EXPECT_EQ(Hidden(), 0u) << "the banner comes back";
    EXPECT_FALSE(popUp->Active());

    // Closed by its own button, by the canvas on pause, or destroyed while shown: the handle goes back each time.
    popUp->Show();
    Click(*close);
    EXPECT_EQ(Hidden(), 0u);
    EXPECT_FALSE(popUp->Active());
    popUp->Show();
    UICanvasMainScene::Instance->HideAll();
    EXPECT_EQ(Hidden(), 0u);
    popUp->Show();
    Engine::Destroy(popUp->Owner());
    // Destroy takes effect with the frame, so the count is read after one has run.
    Frames(1);
    EXPECT_EQ(Hidden(), 0u);
}

TEST_F(CoreDownload, DownloadAsksTheGateAndOnlyARightAnswerOpensTheStore) {
    popUp->Show();
    Click(*download);
    EXPECT_TRUE(gate->Owner().ActiveSelf()) << "the gate is asked";
    EXPECT_TRUE(Opened().empty());
    Click(*Answer(false));
    EXPECT_TRUE(Opened().empty());
    // The right answer is looked up anew after the wrong one, so the test holds even if the gate
    // changes its question in between.
    Click(*Answer(true));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"market://details?id=org.mirrowen.core"}));
    EXPECT_TRUE(popUp->Active()) << "the offer stays open behind the store";
    EXPECT_EQ(Hidden(), 1u);

    // The gate closed without an answer opens nothing.
    Click(*download);
    gate->Hide();
    Frames(1);
    // Still the single address from the right answer above.
    EXPECT_EQ(Opened().size(), 1u);
}

} // namespace
} // namespace Mirrowen::Menus::Testing
