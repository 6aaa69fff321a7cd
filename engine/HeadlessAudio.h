#pragma once
// Audio of runs without a window: timed silence. A voice plays for its clip's length of simulated time
// (0.3 s unless set), advanced by Advance; the clips started are recorded for tests (the latest
// kPlayedKept of them, so that a run of hours does not hold every sound it made).
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace Engine {

class HeadlessAudio : public IAudioService {
public:
    static constexpr float kDefaultClipLength = 0.3f;
    static constexpr size_t kPlayedKept = 1000;

    int Play(std::string_view clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;
    float ClipLength(std::string_view clip) override;

    void SetClipLength(const std::string& clip, float seconds) { lengths[clip] = seconds; }
    void Advance(float seconds);
    // Clips started so far, in order (the latest kPlayedKept at least).
    const std::vector<std::string>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }
    int PlayingCount() const { return static_cast<int>(voices.size()); }
    float VoiceVolume(int voice) const;

private:
    struct Voice {
        std::string clip;
        float remaining;
        float volume;
        bool loop;
    };
    std::map<int, Voice> voices;
    std::map<std::string, float, std::less<>> lengths;
    std::vector<std::string> played;
    int lastVoice = 0;
};

}  // namespace Engine
