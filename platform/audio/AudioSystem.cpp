/*
 * Holds the program-wide audio state and runs the audio frame: faders move first, then each
 * registered source advances and gives up its voices, and the whole list goes to the backend.
 * AudioSettings works on the same state. Entry points that depend on the current engine call
 * Attach first, which clears the old engine's sources and listeners and adds the frame step once
 * per engine.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace platform {

// Sources, mixers and the backend are plain pointers that are not owned here; sources and mixers
// take themselves out in their destructors.
struct AudioSystem::State {
    uint64_t serial = 0;
    std::vector<AudioSource*> sources;
    AudioBackend* backend = nullptr;
    uint64_t nextVoice = 1;
    AudioSettings::AudioConfiguration config;
    std::vector<std::pair<AudioSettings::HandlerId, AudioSettings::ConfigurationHandler>> handlers;
    AudioSettings::HandlerId nextHandler = 1;
    size_t resets = 0;
    std::vector<AudioMixer*> transitions;
};

AudioSystem::State& AudioSystem::state() {
    static State s;
    return s;
}

namespace {

// Takes a path below the data folder without extension. The clip is named after the last part, so
// "Sound/Clips/Sfx/Button" becomes "Button".
std::unique_ptr<AudioClip> ReadClip(const std::string& path) {
    std::ifstream in(DataFolder::Root() / (path + ".wav"), std::ios::binary);
    if (!in) return nullptr;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto slash = path.find_last_of('/');
    return AudioClip::FromWav(slash == std::string::npos ? path : path.substr(slash + 1), bytes);
}

// Gives paths in the form ReadClip takes: relative to the data root, with forward slashes and no
// extension. A missing folder gives an empty list, and a failure while walking ends the listing
// with what was found so far.
std::vector<std::string> ListClips(const std::string& folder) {
    std::vector<std::string> paths;
    const auto root = DataFolder::Root();
    std::error_code ec;
    const auto start = folder.empty() ? root : root / folder;
    if (!std::filesystem::is_directory(start, ec)) return paths;
    for (auto it = std::filesystem::recursive_directory_iterator(start, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".wav") continue;
        auto relative = it->path().lexically_relative(root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    return paths;
}

}  // namespace

// Cheap to call often, as it returns at once while the engine is the same. The voice and handler
// counters are not reset, so an id from an earlier engine is never handed out again.
void AudioSystem::Attach() {
    State& s = state();
    Engine& engine = Engine::Get();
    if (s.serial == engine.serial()) return;
    // A new engine starts with no sources and no listeners; the backend and the settings belong to the program.
    s.serial = engine.serial();
    s.sources.clear();
    s.handlers.clear();
    s.resets = 0;
    (void)engine.AddFrameSystem(FrameStage::Render, "Audio", [] { Step(Time::unscaledDeltaTime()); });
}

void AudioSystem::SetBackend(AudioBackend* backend) { state().backend = backend; }

AudioBackend* AudioSystem::backend() { return state().backend; }

const AudioClip* AudioSystem::LoadClip(std::string_view path) {
    if (const AudioClip* clip = Resources::Load<AudioClip>(path)) return clip;
    // Tests may drop every loader (Resources::ResetAll); putting ours back costs nothing.
    Resources::SetLoader<AudioClip>(&ReadClip, &ListClips);
    return Resources::Load<AudioClip>(path);
}

// Attach has to run before the insert, because on a new engine it clears the list and would drop
// the source just added. The search keeps a source that is enabled and then played from being
// advanced twice a frame.
void AudioSystem::Register(AudioSource& source) {
    Attach();
    auto& list = state().sources;
    if (std::find(list.begin(), list.end(), &source) == list.end()) list.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(state().sources, &source); }

void AudioSystem::AddTransition(AudioMixer& mixer) {
    Attach();
    auto& list = state().transitions;
    if (std::find(list.begin(), list.end(), &mixer) == list.end()) list.push_back(&mixer);
}

void AudioSystem::RemoveTransition(AudioMixer& mixer) { std::erase(state().transitions, &mixer); }

uint64_t AudioSystem::NextVoiceId() { return state().nextVoice++; }

void AudioSystem::Step(double seconds) {
    Attach();
    State& s = state();
    // First the faders, so the gains below are this frame's. Every mixer in a transition moves, heard or not, so a
    // transition ends on time.
    // The frame's lists are kept from one step to the next, so that a warm step allocates nothing.
    thread_local std::vector<AudioMixer*> moving;
    thread_local std::vector<AudioBackend::Voice> voices;
    thread_local std::vector<AudioSource::Voice> collected;
    thread_local std::vector<AudioSource*> sources;
    // Works on a copy, since finished mixers are erased from s.transitions inside the loop.
    moving.assign(s.transitions.begin(), s.transitions.end());
    for (AudioMixer* mixer : moving) {
        mixer->Step(static_cast<float>(seconds));
        if (!mixer->inTransition()) std::erase(s.transitions, mixer);
    }
    voices.clear();
    sources.assign(s.sources.begin(), s.sources.end());  // a source may go while the model is read
    for (AudioSource* source : sources) {
        source->Advance(seconds);
        collected.clear();
        source->CollectVoices(collected);
        AudioMixerGroup* group = source->outputAudioMixerGroup();
        // A muted source still submits its voices, at gain 0, so its ids stay known to the backend
        // and unmuting does not start them anew. Without a group the gain is 1.
        const float gain = source->mute() ? 0.0f : (group != nullptr ? group->Gain() : 1.0f);
        // A strip at -20 dB (gain 0.1) and a voice volume of 0.5 give 0.05.
        for (const auto& v : collected) voices.push_back({v, gain * v.volume});
    }
    // Submitted even when empty, because a voice's absence from the list is how the backend learns
    // that it ended.
    if (s.backend != nullptr) s.backend->Submit(voices);
}

AudioSettings::AudioConfiguration AudioSettings::GetConfiguration() { return AudioSystem::state().config; }

bool AudioSettings::Reset(const AudioConfiguration& config) {
    // Restarting the output silences every source, as a device change does; their owners start them again.
    for (AudioSource* source : std::vector<AudioSource*>(AudioSystem::state().sources)) source->Stop();
    AudioSystem::state().config = config;
    ++AudioSystem::state().resets;
    return true;
}

size_t AudioSettings::resetCount() { return AudioSystem::state().resets; }

// Attaches first so that a new engine's clearing does not take this handler with it. The caller
// needs the returned id to remove the handler later.
AudioSettings::HandlerId AudioSettings::AddConfigurationChanged(ConfigurationHandler handler) {
    AudioSystem::Attach();
    auto& s = AudioSystem::state();
    const HandlerId id = s.nextHandler++;
    s.handlers.emplace_back(id, std::move(handler));
    return id;
}

// An unknown or already removed id changes nothing.
void AudioSettings::RemoveConfigurationChanged(HandlerId id) {
    std::erase_if(AudioSystem::state().handlers, [id](const auto& h) { return h.first == id; });
}

void AudioSettings::RaiseConfigurationChanged(bool deviceWasChanged) {
    // Because of the copy, a handler removed during the round is still called in it, and one added
    // waits for the next notice.
    const auto handlers = AudioSystem::state().handlers;  // a handler may add or remove handlers
    for (const auto& [id, handler] : handlers) {
        // A std::exception from one handler is logged, and the remaining handlers still run.
        try {
            handler(deviceWasChanged);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("audio configuration handler threw: ") + e.what());
        }
    }
}

}  // namespace platform
