// The family's file service: serves one root folder to the apps of this user.
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "storage/file_service_server.hpp"

namespace {

// A signal handler takes no argument of its own, so it finds the server here; null means there is
// nothing to stop.
Mirrowen::FileInterface::FileService::FileServiceServer* running = nullptr;

void StopOnSignal(int) {
    if (running)
        running->Stop();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Serves the saves of the family's apps from one folder"};
    std::string package, root;
    app.add_option("--package", package, "The package name that apps bind to")->required();
    app.add_option("--root", root, "The folder whose files are served")->required()->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    try {
        Mirrowen::FileInterface::FileService::FileServiceServer server(package, root);
        server.Listen();
        // Set before the handlers are installed, so that an early signal already finds the server.
        running = &server;
        std::signal(SIGTERM, StopOnSignal);
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGPIPE, SIG_IGN);
        std::printf("Serving %s for %s on %s\n", root.c_str(), package.c_str(), server.SocketPath().c_str());
        // Output to a pipe is buffered, so without the flush a waiting launcher might not see the
        // line.
        std::fflush(stdout);
        server.Serve();
        // Cleared before the server is destroyed at the end of this block, so a late signal does
        // nothing.
        running = nullptr;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirrowen-files: %s\n", error.what());
        return 1;
    }
    return 0;
}
