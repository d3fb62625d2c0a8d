/*
 * Starts sounds, tracks how long each has left, and caches their clips by name. Play makes a Voice
 * for the caller and, if there is a mixer, an AudioStream that is heard; without one, voices still
 * run their time and SoundBegan is still raised. Once a frame, Advance counts the voices down,
 * drops those that have ended, and then lets go of clips that have long been unheard.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/XmlNode.h"

namespace vantorel {
namespace {

/// More copies of one sound add only loudness and work.
constexpr int MOST_ONE_SHOTS_OF_A_SOUND = 6;

/// A clip that nothing has played for this long, in real seconds, goes: a course's music and ambience would otherwise
/// stay for the rest of the run, and every course played adds its own. Reading one again takes a moment.
constexpr double KEEP_UNHEARD_SECONDS = 60;

std::unique_ptr<Mixer> OpenMixer() {
    try {
        return std::make_unique<Mixer>();
    } catch (const std::runtime_error& error) {
        Log::Error("No sound device, so the game will be silent ({})", error.what());
        return nullptr;
    }
}

}  // namespace

Audio::Audio(Output output) : Service(this), mixer(output == Output::Device ? OpenMixer() : nullptr) {
    World::I->FrameEnded.Subscribe(this, &Audio::Advance);
}

// Defined here because the header only declares Mixer, and destroying its unique_ptr needs the
// full type.
Audio::~Audio() = default;

void Audio::PlayOneShot(const Sound& sound, float volume) {
    if (paused) {
        return;
    }
    // Comes before Play, so that the new sound is not counted among its own copies.
    MakeRoomFor(sound);
    oneShots.push_back(Play(sound, volume, false));
}

Ref<Voice> Audio::Play(const Sound& sound, float volume, bool loop) {
    if (sound.IsEmpty()) {
        return nullptr;
    }
    const std::shared_ptr<const AudioClip>& clip = Load(sound);
    if (!clip) {
        return nullptr;
    }
    std::shared_ptr<AudioStream> stream;
    if (mixer) {
        stream = std::make_shared<AudioStream>(clip, volume, loop);
        mixer->Play(stream);
    }
    // A loop never runs out by itself, so its voice lasts until it is stopped.
    const double seconds = loop ? std::numeric_limits<double>::infinity() : clip->Seconds();
    // Voices are held by pointer, so the address handed out stays valid while the vector grows or
    // is cleared of others.
    Ref<Voice> voice = voices.emplace_back(std::make_unique<Voice>(sound, seconds, stream)).get();
    SoundBegan.Raise(sound, volume);
    return voice;
}

void Audio::SetPaused(bool value) {
    paused = value;
    if (mixer) {
        mixer->SetPaused(value);
    }
}

const std::shared_ptr<const AudioClip>& Audio::Load(const Sound& sound) {
    // An entry is made even when reading fails. Its null clip then answers later calls without
    // another attempt or log line.
    const auto [entry, isNew] = clips.try_emplace(sound.name);
    Held& held = entry->second;
    held.secondsUnheard = 0;
    if (isNew) {
        try {
            held.clip = std::make_shared<const AudioClip>(sound);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
    return held.clip;
}

void Audio::MakeRoomFor(const Sound& sound) {
    // Nulls must go first, since isCopy looks into each voice. PlayOneShot may have stored one
    // when Play could not start the sound.
    std::erase_if(oneShots, [](const Voice* voice) { return !voice || !voice->IsPlaying(); });
    const auto isCopy = [&sound](const Voice* voice) { return voice->GetSound() == sound; };
    // New one-shots are added at the back, so the first match is the oldest copy. With 6 of them
    // playing, that one stops and the new one becomes the sixth.
    if (std::ranges::count_if(oneShots, isCopy) >= MOST_ONE_SHOTS_OF_A_SOUND) {
        (*std::ranges::find_if(oneShots, isCopy))->Stop();
    }
}

void Audio::Advance() {
    // During a pause the voices keep their remaining time, and thereby their clips.
    if (!paused) {
        for (const auto& voice : voices) {
            voice->secondsLeft -= GameTime::I->UnscaledDelta();
        }
    }
    std::erase_if(voices, [](const auto& voice) { return !voice->IsPlaying(); });
    if (mixer) {
        mixer->Sweep();
    }
    ForgetUnheard(GameTime::I->UnscaledDelta());
}

void Audio::ForgetUnheard(double seconds) {
    const auto isHeard = [this](const std::string& name) {
        return std::ranges::any_of(voices, [&name](const auto& voice) { return voice->GetSound().name == name; });
    };
    for (auto entry = clips.begin(); entry != clips.end();) {
        Held& held = entry->second;
        // Being heard sets the count back to 0, so the 60 seconds must pass without a break. A
        // null clip stays at 0 and is never erased, which keeps its error from being logged again.
        held.secondsUnheard = held.clip && !isHeard(entry->first) ? held.secondsUnheard + seconds : 0;
        entry = held.secondsUnheard > KEEP_UNHEARD_SECONDS ? clips.erase(entry) : std::next(entry);
    }
}

}  // namespace vantorel
