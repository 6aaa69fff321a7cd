/*
 * Plays one clip at a time, at once or after a countdown that Update runs down. A nonzero voice is
 * the backend's current sound and a non-negative delay is a pending start; Stop clears both.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace Engine {

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (voice) Application::Audio().SetVolume(voice, mute ? 0 : volume);
}

void AudioSource::SetMute(bool m) {
    mute = m;
    if (voice) Application::Audio().SetVolume(voice, mute ? 0 : volume);
}

void AudioSource::Play() {
    Stop();
    if (clip.empty()) return;
    voice = Application::Audio().Play(clip, mute ? 0 : volume, loop);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (seconds <= 0) {
        Play();
        return;
    }
    delay = seconds;
}

void AudioSource::Stop() {
    delay = -1;
    if (voice) Application::Audio().Stop(voice);
    voice = 0;
}

bool AudioSource::IsPlaying() const {
    return delay >= 0 || (voice && Application::Audio().IsPlaying(voice));
}

void AudioSource::Update() {
    if (delay < 0) return;
    delay -= Time::DeltaTime();
    // The delay is in scaled seconds: 1 left at scale 0.5 wakes the scene in 2. At scale 0 no wake
    // is requested, which also avoids dividing by zero.
    if (delay <= 0)
        Play();
    else if (Time::TimeScale() > 0)
        GameObject().GetScene().WakeIn(delay / Time::TimeScale());
}

}  // namespace Engine
