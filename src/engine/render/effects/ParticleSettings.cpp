/*
 * Ties the emitter's settings to their names in the data and reads spreads.
 */
#include "engine/render/effects/ParticleSettings.h"

#include "engine/scene/Fields.h"

namespace vantorel {

void ReadField(Spread& value, const FieldSource& source) {
    Vec2 ends;
    // Reading goes through Vec2, and the ends are then put in order: "4 1" becomes least 1, most
    // 4. Later code can thus draw from least to most without checking.
    ReadField(ends, source);
    value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

// Particles passes in its own Fields, so these names stand beside those of the component, such as
// `color` next to `colors`.
void ParticleSettings::Describe(Fields& fields) {
    fields.Add("rate", rate);
    fields.Add("rateOverDistance", rateOverDistance);
    fields.Add("burst", burst);
    fields.Add("delay", delay);
    fields.Add("duration", duration);
    fields.Add("loops", loops);
    fields.Add("prewarm", prewarm);
    fields.Add("maxParticles", maxParticles);
    fields.Add("local", local);
    fields.Add("shape", shape);
    fields.Add("radius", radius);
    fields.Add("angle", angle);
    fields.Add("box", box);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("startSize", startSize);
    fields.Add("startRotation", startRotation);
    fields.Add("spin", spin);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("colors", colors);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("colorOverLife", colorOverLife);
}

}  // namespace vantorel
