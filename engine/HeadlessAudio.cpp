/*
 * Simulates playback by counting down each voice's remaining time. Play adds a voice to a map
 * under a fresh id, Advance takes time off and removes the finished ones, and the other calls look
 * voices up by id. An id no longer in the map is harmless: it stops nothing and reads as silent.
 */
#include "engine/HeadlessAudio.h"

namespace Engine {

int HeadlessAudio::Play(std::string_view clip, float volume, bool loop) {
    if (clip.empty()) return 0;
    // Ids count up from 1, so the 0 returned for an empty clip never names a voice.
    int id = ++lastVoice;
    voices[id] = {std::string(clip), ClipLength(clip), volume, loop};
    // Trimmed in halves, so that a clip costs the same however long the run.
    if (played.size() >= 2 * kPlayedKept)
        played.erase(played.begin(), played.end() - static_cast<std::ptrdiff_t>(kPlayedKept));
    played.emplace_back(clip);
    return id;
}

void HeadlessAudio::Stop(int voice) {
    voices.erase(voice);
}

bool HeadlessAudio::IsPlaying(int voice) {
    return voices.count(voice) != 0;
}

void HeadlessAudio::SetVolume(int voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.volume = volume;
}

float HeadlessAudio::VoiceVolume(int voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0 : it->second.volume;
}

float HeadlessAudio::ClipLength(std::string_view clip) {
    auto it = lengths.find(clip);
    return it == lengths.end() ? kDefaultClipLength : it->second;
}

void HeadlessAudio::Advance(float seconds) {
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& v = it->second;
        // Overshoot carries into a loop's next pass: a 0.3 s loop with 0.3 left, advanced by 0.7,
        // goes to -0.4, then -0.1, then 0.2. A looping clip of no length is dropped instead, as
        // adding 0 would never end.
        v.remaining -= seconds;
        if (v.remaining > 0) {
            ++it;
        } else if (v.loop && ClipLength(v.clip) > 0) {
            while (v.remaining <= 0) v.remaining += ClipLength(v.clip);
            ++it;
        } else {
            it = voices.erase(it);
        }
    }
}

}  // namespace Engine
