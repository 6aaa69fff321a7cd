/*
 * Turns sound ids into running audio sources and tracks them in two lists, one for one-shot sounds
 * and one for loops. Play checks the switch of the sound's type, creates a source and files it;
 * Update sweeps finished one-shots, while loops stay until a Stop call. The two switches are
 * restored in Awake, before Start launches the looping sounds, so a type saved as off stays silent
 * from the beginning.
 */
#include "framework/SoundManager.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "framework/SaveManager.h"

namespace Tolvik {

namespace {
constexpr const char* kMusicKey = "is_music_on";
constexpr const char* kSoundEffectsKey = "is_sound_effects_on";
}  // namespace

void SoundManager::Awake() {
    SingletonComponent::Awake();
    if (SaveManager* saveManager = SaveManager::Instance()) saveManager->Register(this);
    playingAudioSources.clear();
    loopingAudioSources.clear();
    if (!LoadSave()) {
        isMusicOn = true;
        isSoundEffectsOn = true;
    }
}

void SoundManager::Start() {
    for (const SoundInfo& info : soundInfos)
        if (info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManager::OnDestroy() {
    SaveManager::Unregister(this);
}

// Returns false when there is no save manager or no stored node, and Awake then turns both
// switches on.
bool SoundManager::LoadSave() {
    SaveManager* saveManager = SaveManager::QuietInstance();
    if (!saveManager) return false;
    Engine::JsonNode node = saveManager->LoadSave(this);
    if (node.IsNull()) return false;
    isMusicOn = node[kMusicKey].AsBool();
    isSoundEffectsOn = node[kSoundEffectsKey].AsBool();
    return true;
}

SaveMap SoundManager::Save() {
    SaveMap map;
    map.Add(kMusicKey, isMusicOn);
    map.Add(kSoundEffectsKey, isSoundEffectsOn);
    return map;
}

// The first match wins when ids repeat. The pointer refers into soundInfos, so it must not be kept
// across a change to that vector.
const SoundManager::SoundInfo* SoundManager::GetSoundInfo(const std::string& id) const {
    for (const SoundInfo& info : soundInfos)
        if (info.id == id) return &info;
    return nullptr;
}

void SoundManager::Play(const std::string& id) {
    Play(id, false, 0);
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
    const SoundInfo* info = GetSoundInfo(id);
    if (!info) {
        Engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
        return;
    }
    // A request made while its type is off is dropped, not queued. Switching the type on later
    // brings back just the sounds marked playAndLoopOnStart.
    if ((info->type == SoundType::SoundEffect && !isSoundEffectsOn) ||
        (info->type == SoundType::Music && !isMusicOn))
        return;
    Engine::AudioSource* source = CreateAudioSource(id);
    source->clip = info->audioClip;
    source->loop = loop;
    source->SetVolume(info->clipVolume);
    if (playDelay > 0)
        source->PlayDelayed(playDelay);
    else
        source->Play();
    (loop ? loopingAudioSources : playingAudioSources).push_back({*info, source});
}

Engine::AudioSource* SoundManager::CreateAudioSource(const std::string& id) {
    Engine::Object* object = GameObject().GetScene().CreateObject("sound_" + id, &GameObject());
    return object->AddComponent<Engine::AudioSource>();
}

void SoundManager::Update() {
    // A source waiting for its delayed start counts as playing.
    for (size_t i = 0; i < playingAudioSources.size();) {
        // Removing an entry moves the next one into index i, so i advances only past sounds still
        // playing: with the middle one of three finished, index 1 is examined twice. The object is
        // destroyed before the erase because p refers to the list entry itself.
        PlayingSound& p = playingAudioSources[i];
        if (p.audioSource->IsPlaying()) {
            ++i;
            continue;
        }
        Engine::Destroy(&p.audioSource->GameObject());
        playingAudioSources.erase(playingAudioSources.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SoundManager::Stop(const std::string& id) {
    StopAllSounds(id, playingAudioSources);
    StopAllSounds(id, loopingAudioSources);
}

void SoundManager::Stop(SoundType type) {
    StopAllSounds(type, playingAudioSources);
    StopAllSounds(type, loopingAudioSources);
}

// Matches against the copy of the sound info stored at play time, so later edits to soundInfos
// don't affect what is stopped. The predicate also stops and destroys the source, which ties each
// removed entry to its cleanup.
void SoundManager::StopAllSounds(const std::string& id, std::vector<PlayingSound>& list) {
    std::erase_if(list, [&](PlayingSound& p) {
        if (p.soundInfo.id != id) return false;
        p.audioSource->Stop();
        Engine::Destroy(&p.audioSource->GameObject());
        return true;
    });
}

void SoundManager::StopAllSounds(SoundType type, std::vector<PlayingSound>& list) {
    std::erase_if(list, [&](PlayingSound& p) {
        if (p.soundInfo.type != type) return false;
        p.audioSource->Stop();
        Engine::Destroy(&p.audioSource->GameObject());
        return true;
    });
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
    // A reference to the chosen switch, so the assignment below changes the member. It must be set
    // before PlayAtStart, since Play reads it and would refuse the sounds. The early return keeps
    // a repeated "on" from layering a second set of loops over the running ones.
    bool& current = type == SoundType::Music ? isMusicOn : isSoundEffectsOn;
    if (isOn == current) return;
    current = isOn;
    SaveManager::RequestSave();
    if (isOn)
        PlayAtStart(type);
    else
        Stop(type);
}

void SoundManager::PlayAtStart(SoundType type) {
    for (const SoundInfo& info : soundInfos)
        if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0);
}

void ButtonSound::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        *click = button->OnClick.Subscribe([this] { PlaySound(); });
}

// soundId is read at the click, so it may be changed after Awake.
void ButtonSound::PlaySound() {
    if (SingletonComponent<SoundManager>::Exists()) SoundManager::Instance()->Play(soundId);
}

}  // namespace Tolvik
