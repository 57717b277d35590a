// Until the stand-in base lands: what the networks' stand-in SDKs use of it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Mirrowen::Ads::StandIn {

enum class Kind { Banner, Interstitial, Rewarded };

struct Behaviour {
    bool startSucceeds = true;
    int startErrorCode = 508;
    double startLatency = 0.05;
    bool fill = true;
    int loadErrorCode = 509;
    double loadLatency = 0.1;
    bool showFails = false;
    int showErrorCode = 520;
    double showSeconds = 2;
    bool closeEarly = false;
    double lateReward = -1;
};
void SetBehaviour(const std::string& network, Behaviour behaviour);
Behaviour BehaviourOf(const std::string& network);
void ForgetBehaviours();

// One network's SDK thread.
class SdkThread {
public:
    SdkThread();
    ~SdkThread();
    void Raise(std::function<void()> job);
    // On the main thread: raises the job on this thread after this much of the game's real time.
    void After(double seconds, std::function<void()> job);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace Mirrowen::Ads::StandIn
