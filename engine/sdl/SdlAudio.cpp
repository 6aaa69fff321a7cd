/*
 * Plays clips as numbered voices on a fixed set of mixer channels. A clip name is resolved to a
 * file, loaded once into a cache and started on a free channel, and a table from channel to voice
 * number lets later calls find the sound again. With a deferred open, requests queue under numbers
 * already handed out and start when the device opens. Without a device nothing plays, but lengths
 * are still measured from the files.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlOwners.h"

namespace Engine {

namespace {
// A sound id names a file in the sounds folders; anything with a separator or a dot is a resource path.
bool IsSoundId(std::string_view clip) {
    // The empty check matters because all_of is true for an empty range. The cast keeps isalnum
    // defined for bytes above 127.
    return !clip.empty() && std::all_of(clip.begin(), clip.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// Divides bytes by frame size, then by rate: 176400 bytes of 16-bit stereo at 44100 Hz make 4-byte
// frames, so 44100 frames, or 1 second. An unset rate or format gives 0 instead of a division by
// zero.
float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return frequency > 0 && frameBytes > 0
               ? static_cast<float>(bytes) / static_cast<float>(frameBytes) / static_cast<float>(frequency)
               : 0.f;
}
}  // namespace

std::vector<std::string> SdlAudio::DefaultSoundFolders() {
    std::vector<std::string> out;
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    if (base.empty()) return out;
    out.push_back(base + "../sounds");
    out.push_back(base + "../share/wordgame/sounds");
    out.push_back(base + "sounds");
    return out;
}

SdlAudio::SdlAudio(std::vector<std::string> soundFolders) : folders(std::move(soundFolders)) {}

void SdlAudio::Open() {
    if (openTried) return;
    // Set before the attempt, so a failed open is not tried again with every sound.
    openTried = true;
    OpenDevice();
    for (const Waiting& w : waiting) Start(w.voice, w.clip, w.volume, w.loop);  // silent when it did not open
    waiting.clear();
}

void SdlAudio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[SdlAudio] No audio (") + SDL_GetError() + "): playing silently");
        return;
    }
    // Kept apart from open: the device can still fail after this, and the destructor must quit the
    // subsystem either way.
    subsystem = true;
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Log::Warning(std::string("[SdlAudio] No audio device (") + Mix_GetError() + "): playing silently");
        return;
    }
    open = true;
    // The flags let the device settle on another rate or channel count. Loaded chunks are
    // converted to that format, so ClipLength needs the real values.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kVoices);
    channelVoice.assign(kVoices, 0);
}

SdlAudio::~SdlAudio() {
    // Playing channels are halted before their chunks are freed, and the mixer closes only after
    // that.
    if (open) Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    if (open) Mix_CloseAudio();
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// For a sound id the first folder holding the file wins; an id found in none of them is still
// tried as a resource path, as given and then with each extension.
std::string SdlAudio::FindFile(std::string_view clip) const {
    if (IsSoundId(clip)) {
        for (const auto& folder : folders) {
            std::filesystem::path file = std::filesystem::path(folder) / (std::string(clip) + ".wav");
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) return file.string();
        }
    }
    const std::string path(clip);
    for (const char* extension : {"", ".wav", ".ogg"})
        if (auto file = Resources::FilePath(path + extension)) return *file;
    return {};
}

Mix_Chunk* SdlAudio::Chunk(std::string_view clip) {
    if (auto it = chunks.find(clip); it != chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::string file = FindFile(clip);
    if (file.empty())
        Log::Warning("[SdlAudio] No sound file for \"" + std::string(clip) + "\"");
    else if (!(chunk = Mix_LoadWAV(file.c_str())))
        Log::Warning("[SdlAudio] Cannot load " + file + ": " + Mix_GetError());
    // A failure is stored as nullptr too, so a bad clip warns once and is not looked up on disk
    // again.
    chunks.emplace(std::string(clip), chunk);
    return chunk;
}

int SdlAudio::Play(std::string_view clip, float volume, bool loop) {
    if (!openTried && deferOpen) {
        if (FindFile(clip).empty()) return 0;
        waiting.push_back({++lastVoice, std::string(clip), volume, loop});
        return lastVoice;
    }
    Open();
    // A failed start still uses up its number, so a voice number is not handed to a second sound.
    return Start(++lastVoice, clip, volume, loop) ? lastVoice : 0;
}

bool SdlAudio::Start(int voice, std::string_view clip, float volume, bool loop) {
    if (!open) return false;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kVoices) return false;  // every voice busy: this one is skipped
    // A channel keeps the volume of its previous sound, so it is set on each start; 0.5 becomes 64
    // of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
    // Replaces the number of the sound that ended here, so a caller still holding the old one
    // cannot stop or change the new sound.
    channelVoice[channel] = voice;
    return true;
}

SdlAudio::Waiting* SdlAudio::WaitingVoice(int voice) {
    auto it =
        std::find_if(waiting.begin(), waiting.end(), [&](const Waiting& w) { return w.voice == voice; });
    return it == waiting.end() ? nullptr : &*it;
}

int SdlAudio::ChannelOf(int voice) const {
    // Free channels hold 0, so looking up voice 0 would otherwise match one of them.
    if (voice <= 0) return -1;
    auto it = std::find(channelVoice.begin(), channelVoice.end(), voice);
    return it == channelVoice.end() ? -1 : static_cast<int>(it - channelVoice.begin());
}

void SdlAudio::Stop(int voice) {
    std::erase_if(waiting, [&](const Waiting& w) { return w.voice == voice; });
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice[channel] = 0;
}

bool SdlAudio::IsPlaying(int voice) {
    if (WaitingVoice(voice)) return true;
    const int channel = ChannelOf(voice);
    // The table is not cleared when a sound ends by itself, so the mixer has to be asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (Waiting* w = WaitingVoice(voice)) w->volume = volume;
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
}

float SdlAudio::ClipLength(std::string_view clip) {
    if (open) {
        Mix_Chunk* chunk = Chunk(clip);
        return chunk ? SecondsOf(chunk->alen, frequency, format, channels) : 0.f;
    }
    if (auto it = lengths.find(clip); it != lengths.end()) return it->second;
    float seconds = 0;
    const std::string file = FindFile(clip);
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!file.empty() && SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) {
        const WavPtr loaded(buffer);
        seconds = SecondsOf(bytes, spec.freq, spec.format, spec.channels);
    }
    // A missing or unreadable file is remembered as 0 seconds.
    lengths.emplace(std::string(clip), seconds);
    return seconds;
}

void SdlAudio::PauseAll(bool paused) {
    if (!open) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace Engine
