#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace vantorel {

class AudioClip;
class Mixer;

/// Plays sounds, in real time whatever the time scale. It needs the Content and the World.
class Audio final : public Service<Audio>, public Tracked {
public:
    enum class Output { Device, Silent };

    /// Without a device it logs one line and goes on as if Silent.
    explicit Audio(Output output = Output::Silent);
    ~Audio();

    /// Plays to the end. One that is asked for during a pause is dropped, or it would sound long after its cause.
    void PlayOneShot(const Sound& sound, float volume = 1);

    /// For a sound that is changed or stopped later. Null when the sound is empty or cannot be read.
    Ref<Voice> Play(const Sound& sound, float volume, bool loop);

    /// Holds every sound where it is, for as long as the window is out of focus.
    void SetPaused(bool value);

    /// A sound began, at this volume.
    Event<const Sound&, float> SoundBegan;

private:
    /// A clip read once and kept while it is heard, and a while after.
    struct Held {
        /// Null for a clip that cannot be read, which is logged once.
        std::shared_ptr<const AudioClip> clip;
        double secondsUnheard = 0;
    };

    const std::shared_ptr<const AudioClip>& Load(const Sound& sound);
    void MakeRoomFor(const Sound& sound);
    void Advance();
    void ForgetUnheard(double seconds);

    std::map<std::string, Held> clips;
    std::unique_ptr<Mixer> mixer;
    std::vector<std::unique_ptr<Voice>> voices;
    std::vector<Ref<Voice>> oneShots;
    bool paused = false;
};

}  // namespace vantorel
