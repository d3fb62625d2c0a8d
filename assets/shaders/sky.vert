layout(location = 0) in vec3 direction;
layout(location = 2) in vec4 color;

uniform mat4 skyToClip;

out vec3 shade;

// Just short of the far plane, so that it is behind everything and never clipped.
const float DEPTH = 0.999999;

void main() {
    vec4 place = skyToClip * vec4(direction, 0.0);
    gl_Position = vec4(place.xy, place.w * DEPTH, place.w);
    shade = color.rgb;
}
