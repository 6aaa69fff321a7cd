#pragma once
// Sound through SDL_mixer. A clip is a sound id ("word-correct" plays word-correct.wav from the sounds
// folders) or an audio resource path. When no audio device opens, the game goes on in silence: Play
// answers 0 and clip lengths are still read from the files.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/SdlInit.h"

namespace Engine {

class SdlAudio : public IAudioService {
public:
    // Folders searched for "<id>.wav", in order.
    explicit SdlAudio(std::vector<std::string> soundFolders = DefaultSoundFolders());
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(std::string_view clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;
    float ClipLength(std::string_view clip) override;

    // Starts the audio device, once: the first sound asks for it. A window opens it after its first
    // frame (opening a device takes tens of milliseconds, which the first picture should not wait for):
    // until then, with DeferOpen, sounds wait and start as it opens.
    void Open();
    void DeferOpen() { deferOpen = true; }
    bool IsOpen() const { return open; }
    // Holds every voice (the window is minimised, the app is paused) and lets them go on.
    void PauseAll(bool paused);

    // From the executable's own folder: the build's sounds (build/app/.. -> build/sounds), the installed
    // share/wordgame/sounds beside bin/ or games/, then a sounds folder next to the executable.
    static std::vector<std::string> DefaultSoundFolders();

    static constexpr int kVoices = 32;

private:
    std::string FindFile(std::string_view clip) const;
    Mix_Chunk* Chunk(std::string_view clip);
    int ChannelOf(int voice) const;
    void OpenDevice();
    bool Start(int voice, std::string_view clip, float volume, bool loop);
    struct Waiting {
        int voice;
        std::string clip;
        float volume;
        bool loop;
    };
    Waiting* WaitingVoice(int voice);

    SdlInit init;
    bool subsystem = false;  // the audio subsystem started (it may not, on a machine without sound)
    std::vector<std::string> folders;
    bool openTried = false;
    bool deferOpen = false;
    std::vector<Waiting> waiting;  // sounds asked for before a deferred open
    bool open = false;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;  // nullptr: cannot be loaded
    std::map<std::string, float, std::less<>> lengths;      // seconds, read without a device
    std::vector<int> channelVoice;                          // the voice each channel plays
    int lastVoice = 0;
};

}  // namespace Engine
