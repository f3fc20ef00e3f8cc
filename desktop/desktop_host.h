// The far side of the bridge on a desktop, which has no advertising and no store, and accounts only on the cloud-save
// server that it is given. It plays the effects.
#pragma once

#include <optional>
#include <vector>

#include "bridge/host.h"
#include "engine/audio/audio_device.h"

class DesktopHost : public Host {
public:
    explicit DesktopHost(engine::AudioDevice& device) : device_(device) {}

    int call(const HostCall& call) override;
    // Once a frame: answers what the game has asked since the last time.
    void answer();
    void forgetQuestions() { questions_.clear(); }

    // Without a value, the question is never answered.
    std::optional<int> loginAnswer = 1;
    std::optional<bool> videoSucceeds = true;

private:
    void playSound(int set, int number, int flag);
    void answerMessage(Java_Type_Enum kind);
    void answerVideo();

    engine::AudioDevice& device_;
    float soundVolume_ = 1;
    std::vector<HostCall> questions_;
};
