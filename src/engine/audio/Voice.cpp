/*
 * Hands volume and stops on to the stream, if there is one; a stop also ends the voice's own time
 * at once.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/AudioStream.h"

namespace vantorel {

Voice::Voice(Sound sound, double seconds, std::shared_ptr<AudioStream> stream)
    : sound(std::move(sound)), secondsLeft(seconds), stream(std::move(stream)) {}

void Voice::SetVolume(float volume) {
    if (stream) {
        stream->SetVolume(volume);
    }
}

void Voice::Stop() {
    secondsLeft = 0;
    if (stream) {
        stream->Stop();
    }
}

}  // namespace vantorel
