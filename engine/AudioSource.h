#pragma once
// Plays a clip (a sound id or resource path) through the backend's audio.
#include <string>

#include "engine/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;

    float Volume() const { return volume; }
    void SetVolume(float v);
    bool Mute() const { return mute; }
    void SetMute(bool m);
    void Play();
    void PlayDelayed(float seconds);  // scaled seconds
    void Stop();
    bool IsPlaying() const;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    float volume = 1;
    bool mute = false;
    int voice = 0;
    float delay = -1;  // pending delayed start
};

}  // namespace Engine
