/*
 * Joins the game to the store: opening its page and asking for a rating. Addresses go through the
 * current platform, whose desktop opener starts an external program on a worker thread. The rating
 * flow shows a copy of a window template and polls it each frame until it is closed or gone, with
 * the game manager's focus listening off in the meantime. The window's buttons drive its rating
 * and its closing.
 */
#include "features/services/store.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/platform/fennick_utils.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/main_thread.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

extern char** environ;

namespace Mirrowen::Features {
namespace {

Engine::Ref<AppstoreHandler>& Handler() {
    static Engine::Ref<AppstoreHandler> handler;
    return handler;
}
// Tells "never made" from "made and since destroyed", which an empty handler slot alone cannot do.
bool& HandlerMade() {
    static bool made = false;
    return made;
}

void SetListening(bool listening) {
    if (Engine::Ref<Core::MWGameManager> game = Core::MWGameManager::Instance())
        game->listenToFocusUnfocus = listening;
}

} // namespace

Engine::Ref<AppstoreHandler> AppstoreHandler::Instance() {
    if (Handler())
        return Handler();
    if (HandlerMade())
        return {}; // the one handler was destroyed: later requests get none
    if (Engine::Ref<AppstoreHandler> found = Core::MWUtilities::FindComponent<AppstoreHandler>())
        return Handler() = found;
    Engine::SceneObject* holder = Engine::SceneObject::Create("~AppstoreHandler");
    Engine::World::Current().KeepAcrossLoads(*holder);
    // The return below relies on WhenCreated having filled the slot while the component was added.
    holder->Add<AppstoreHandler>();
    return Handler();
}

void AppstoreHandler::WhenCreated() {
    // The first handler keeps the slot; a later one leaves it alone.
    if (!Handler()) {
        Handler() = Engine::Ref<AppstoreHandler>(this);
        HandlerMade() = true;
    }
}

void AppstoreHandler::openAppInStore(const std::string& appID) {
    if (Engine::App::IsEditor())
        return;
    const std::string address = std::string(StorePrefix) + appID;
    Engine::LogInfo("opening link: {}", address);
    Engine::Platform::Current().OpenAddress(address);
}

void DesktopAddressOpener::OpenAddress(std::string_view address) {
    DesktopPlatform::OpenAddress(address);
    // The address is the opener's one argument: no shell ever reads it.
    Engine::RunOnWorkerThread([tool = program, text = std::string(address)] {
        // argv needs writable characters, and the captured strings are const inside the lambda.
        std::string name = tool, argument = text;
        char* argv[] = {name.data(), argument.data(), nullptr};
        pid_t pid = 0;
        // posix_spawnp looks the program up in PATH and returns the error number itself, so
        // strerror gets that value and not errno.
        const int failed = posix_spawnp(&pid, name.c_str(), nullptr, nullptr, argv, environ);
        if (failed != 0) {
            Engine::LogWarning("open address: no {} to open {} ({})", name, argument, std::strerror(failed));
            return;
        }
        int status = 0;
        // Also collects the ended child, which would otherwise remain as a zombie process.
        waitpid(pid, &status, 0);
        // The exit code means something only after a normal exit, so that is tested first.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Engine::LogWarning("open address: {} could not open {}", name, argument);
    });
}

void ReviewWindow::WhenStarted() {
    if (sendButton)
        if (Engine::Button* b = sendButton->Get<Engine::Button>().Get())
            b->OnClick.Add<&ReviewWindow::Send>(this);
    if (laterButton)
        if (Engine::Button* b = laterButton->Get<Engine::Button>().Get())
            b->OnClick.Add<&ReviewWindow::Close>(this);
    // Each star lights itself and those before it.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i])
            if (Engine::Button* b = stars[i]->Get<Engine::Button>().Get()) {
                b->clickTarget = Engine::Ref<Engine::SceneObject>(&Owner());
                // Must match the name under which Rate is registered at the end of the file. The
                // star at index 2 passes "3".
                b->clickOperation = "Rate";
                b->clickArgument = std::to_string(i + 1);
            }
    Light(0);
}

void ReviewWindow::Rate(const std::string& stars) {
    // The parameter hides the member of the same name; atoi turns text that is no number into 0,
    // which dims every star.
    Light(std::atoi(stars.c_str()));
}

// A count of 3 turns indices 0, 1 and 2 white and greys the rest. An empty entry still takes up
// its position.
void ReviewWindow::Light(int count) {
    rating_ = count;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i])
            if (Engine::Graphic* g = stars[i]->Get<Engine::Graphic>().Get())
                g->color =
                    static_cast<int>(i) < count ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.6f, 0.6f, 0.6f, 0.35f);
}

void ReviewWindow::Send() {
    if (rating_ > 0)
        Engine::LogInfo("review: {} stars", rating_);
    Close();
}

void ReviewWindow::Close() {
    if (closed_)
        return;
    // Makes a second click harmless and lets ReviewFlow, which polls Closed, finish.
    closed_ = true;
    Engine::Destroy(Owner());
}

bool InAppRating::CanShowRatingWindow() {
    // Strictly greater, so Lollipop itself is refused.
    if (Core::AndroidVersion::SDK_INT() > Core::AndroidVersion::VersionCodes::Lollipop)
        return true;
    Engine::LogInfo("Android version not supported for review.");
    return false;
}

void InAppRating::RequestRatingWindow() {
    ReviewFlow(window_);
}

Engine::Task<> InAppRating::ReviewFlow(Engine::Ref<Engine::SceneObject> windowTemplate) {
    // The review information comes a frame later, as the store's asynchronous answer does.
    co_await Engine::NextFrame();
    if (!reviewInfoAvailable || !windowTemplate) {
        Engine::LogInfo("Cannot show review window");
        co_return;
    }
    // Each way out from here on must switch listening back on, as both the failed and the normal
    // path do.
    SetListening(false);
    Engine::LogInfo("Should Show review");
    Engine::SceneObject* shown = Engine::SceneObject::Instantiate(*windowTemplate);
    if (shown)
        shown->SetActive(true); // templates are kept switched off
    Engine::Ref<ReviewWindow> window = shown ? shown->Get<ReviewWindow>() : Engine::Ref<ReviewWindow>();
    if (!window) {
        SetListening(true);
        Engine::LogInfo("Something happened at review!");
        if (shown)
            Engine::Destroy(*shown);
        co_return;
    }
    // The reference is tested too, so a window destroyed without Close also ends the wait.
    while (window && !window->Closed())
        co_await Engine::NextFrame();
    SetListening(true);
}

void InAppRatingInstaller::WhenCreated() {
    Menus::InAppRating::Set(std::make_unique<InAppRating>(_reviewWindowTemplate));
}

MW_COMPONENT(AppstoreHandler, Core::MWBehaviour);
MW_REGISTER(ReviewWindow, Core::MWBehaviour) {
    MW_FIELDS(ReviewWindow, sendButton, laterButton, stars);
    type.Operation<&ReviewWindow::Rate>("Rate");
}
MW_COMPONENT(InAppRatingInstaller, Core::MWBehaviour, _reviewWindowTemplate);

} // namespace Mirrowen::Features
