/*
 * Ties one voice of Audio to a component: switching the component off stops it, and LateUpdate
 * passes on the current volume. One-shots go to Audio without being kept, so neither reaches them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("volume", volume);
    fields.Add("loop", loop);
    fields.Add("playOnStart", playOnStart);
    fields.AddHandler("Play", [this] { Play(); });
    fields.AddHandler("Stop", [this] { Stop(); });
}

void AudioSource::Play() {
    // Stops the old voice first, because `voice` is about to be replaced and could no longer be
    // stopped from here.
    Stop();
    if (CanPlay()) {
        voice = Audio::I->Play(clip, ClampedVolume(), loop);
    }
}

void AudioSource::Stop() {
    if (voice) {
        voice->Stop();
    }
}

void AudioSource::PlayOneShot(const Sound& sound, float share) {
    if (CanPlay()) {
        Audio::I->PlayOneShot(sound, ClampedVolume() * share);
    }
}

void AudioSource::SwitchedOn() {
    // A Play during the creation steps may already have started the clip, which should not begin
    // again.
    if (playOnStart && !IsPlaying()) {
        Play();
    }
}

void AudioSource::SwitchedOff() {
    Stop();
}

void AudioSource::LateUpdate() {
    if (voice) {
        voice->SetVolume(ClampedVolume());
    }
}

bool AudioSource::CanPlay() const {
    return IsEnabled() && object->IsActiveInHierarchy();
}

float AudioSource::ClampedVolume() const {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace vantorel
