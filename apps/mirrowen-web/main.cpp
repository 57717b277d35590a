// The family's web host: serves one folder over HTTP on this machine's loopback address. The first line on standard
// output is the address it listens on ("http://127.0.0.1:47180"), so that whoever started it can read the port it
// picked. Only GET and HEAD of files inside the folder are answered (anything else is refused before its body is
// read, and a slow or crowding peer is bounded as docs/services.md says); a path that climbs out of it, names an
// absolute path or reaches outside through a link is not found.
#include <pthread.h>
#include <signal.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "guarded_server.hpp"
#include "web_files.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app{"Serves the family's web files from one folder on the loopback address"};
    std::string rootText;
    int port = 47180;
    app.add_option("--root", rootText, "The folder whose files are served")->required()->check(CLI::ExistingDirectory);
    app.add_option("--port", port, "The port to listen on; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    const fs::path root = fs::canonical(rootText, ec);
    if (ec) {
        std::fprintf(stderr, "mirrowen-web: cannot use %s: %s\n", rootText.c_str(), ec.message().c_str());
        return 1;
    }

    // Termination is heard by a thread of its own, which stops the server; the server's threads never see it.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGUSR1); // the server's own end, below
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    Mirrowen::Servers::GuardedServer server("mirrowen-web");
    Mirrowen::Web::ServeFiles(server, root);

    const int bound = server.BindLoopback(port);
    if (bound <= 0) {
        std::fprintf(stderr, "mirrowen-web: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("http://127.0.0.1:%d\n", bound);
    std::printf("Serving %s\n", root.c_str());
    std::fflush(stdout);

    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    const bool served = server.listen_after_bind();
    // The server ended by itself: wake the waiting thread so that it ends too.
    pthread_kill(stopper.native_handle(), SIGUSR1);
    stopper.join();
    return served ? 0 : 1;
}
