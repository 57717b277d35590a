#include "features/adverts/standin_pending.hpp"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/time/task.hpp"

namespace Mirrowen::Ads::StandIn {

namespace {
std::mutex behavioursMutex;
std::map<std::string, Behaviour>& Behaviours() {
    static std::map<std::string, Behaviour> b;
    return b;
}
} // namespace

void SetBehaviour(const std::string& network, Behaviour behaviour) {
    std::lock_guard lock(behavioursMutex);
    Behaviours()[network] = behaviour;
}
Behaviour BehaviourOf(const std::string& network) {
    std::lock_guard lock(behavioursMutex);
    auto it = Behaviours().find(network);
    return it == Behaviours().end() ? Behaviour{} : it->second;
}
void ForgetBehaviours() {
    std::lock_guard lock(behavioursMutex);
    Behaviours().clear();
}

struct SdkThread::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stop = false;
    std::thread thread;
};

SdkThread::SdkThread() : state_(std::make_shared<State>()) {
    state_->thread = std::thread([s = state_.get()] {
        std::unique_lock lock(s->mutex);
        for (;;) {
            s->wake.wait(lock, [&] { return s->stop || !s->jobs.empty(); });
            // An empty queue here means stop was set, so jobs queued before destruction still run
            // before the thread ends.
            if (s->jobs.empty())
                return;
            auto job = std::move(s->jobs.front());
            s->jobs.pop_front();
            // Unlocked while the job runs, so the job may itself call Raise without a deadlock.
            lock.unlock();
            job();
            lock.lock();
        }
    });
}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
    }
    state_->wake.notify_all();
    state_->thread.join();
}

void SdkThread::Raise(std::function<void()> job) {
    {
        std::lock_guard lock(state_->mutex);
        state_->jobs.push_back(std::move(job));
    }
    state_->wake.notify_all();
}

namespace {
Engine::Task<void> Later(std::weak_ptr<void> alive, SdkThread* thread, double seconds, std::function<void()> job) {
    co_await Engine::RealSeconds(static_cast<float>(seconds));
    // The weak pointer expires with the SdkThread, so a job whose wait outlasts it is dropped and
    // the raw pointer is not used.
    if (alive.lock())
        thread->Raise(std::move(job));
}
} // namespace

void SdkThread::After(double seconds, std::function<void()> job) {
    Later(state_, this, seconds, std::move(job));
}

} // namespace Mirrowen::Ads::StandIn
