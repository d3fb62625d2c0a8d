layout(location = 0) in vec3 direction;
layout(location = 2) in vec4 color;

uniform mat4 skyToClip;
uniform float depth;
uniform vec4 veil;

out vec3 shade;

void main() {
    vec4 place = skyToClip * vec4(direction, 0.0);
    gl_Position = vec4(place.xy, place.w * depth, place.w);
    shade = mix(color.rgb, veil.rgb, veil.a);
}
