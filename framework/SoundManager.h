#pragma once
// Plays the game's sounds by id. Each playing gets its own child object with an audio source, removed
// when a one-shot sound ends or when sounds are stopped. Music and sound effects each have an on/off
// switch, kept in the save file under "sound_manager".
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Event.h"
#include "framework/ISaveable.h"
#include "framework/RuntimeState.h"
#include "framework/SingletonComponent.h"

namespace Tolvik {

class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
public:
    enum class SoundType { SoundEffect = 0, Music = 1 };

    struct SoundInfo {
        std::string id;
        std::string audioClip;  // a sound id or resource path the audio backend knows
        SoundType type = SoundType::SoundEffect;
        bool playAndLoopOnStart = false;
        float clipVolume = 1;
    };

    struct PlayingSound {
        SoundInfo soundInfo;
        Engine::AudioSource* audioSource = nullptr;
    };

    std::vector<SoundInfo> soundInfos;  // design-time content

    bool IsMusicOn() const { return isMusicOn; }
    void SetIsMusicOn(bool on) { isMusicOn = on; }
    bool IsSoundEffectsOn() const { return isSoundEffectsOn; }
    void SetIsSoundEffectsOn(bool on) { isSoundEffectsOn = on; }

    void Play(const std::string& id);
    void Play(const std::string& id, bool loop, float playDelay);
    void Stop(const std::string& id);
    void Stop(SoundType type);
    // The settings switch: switching a kind on restarts its looping sounds, off stops its sounds.
    void SetSoundTypeOnOff(SoundType type, bool isOn);
    void PlayAtStart(SoundType type);

    const std::vector<PlayingSound>& PlayingAudioSources() const { return playingAudioSources; }
    const std::vector<PlayingSound>& LoopingAudioSources() const { return loopingAudioSources; }
    const SoundInfo* GetSoundInfo(const std::string& id) const;

    std::string SaveId() const override { return "sound_manager"; }
    SaveMap Save() override;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopAllSounds(const std::string& id, std::vector<PlayingSound>& list);
    void StopAllSounds(SoundType type, std::vector<PlayingSound>& list);
    Engine::AudioSource* CreateAudioSource(const std::string& id);
    bool LoadSave();

    std::vector<PlayingSound> playingAudioSources;
    std::vector<PlayingSound> loopingAudioSources;
    bool isMusicOn = true;
    bool isSoundEffectsOn = true;
};

// Plays a sound when the button on its object is clicked (nothing when there is no sound manager).
class ButtonSound : public Engine::Component {
public:
    std::string soundId;
    void PlaySound();
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Awake() override;

private:
    RuntimeState<Engine::Subscription> click;
};

}  // namespace Tolvik
