layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 worldToClip;
uniform mat4 placement;
uniform mat4 normalTurn;
uniform vec4 tint;
uniform vec4 emissive;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec4 sunColor;
uniform vec4 shadeColor;
uniform vec2 fogRange;
uniform vec4 uvMapping;
uniform vec4 fogColor;
uniform vec4 stripeColor;
uniform vec4 otherStripeColor;
uniform float crossShare;
uniform float jointShade;
uniform sampler2D lightMap;
uniform vec4 lightMapArea;
uniform vec4 dimming;
uniform vec4 veil;

out vec4 shade;
out float fog;
out vec2 pictureUv;
out vec2 lightMapPlace;
out vec3 facing;
out vec3 toEye;
flat out vec3 haze;
flat out vec4 firstStripe;  // Alpha: how much a joint darkens.
flat out vec4 stripeChange;  // Alpha: the share of the stripes across.
flat out vec3 deepestShade;
flat out vec2 lastTexel;
flat out vec3 sunward;
flat out vec4 seenThrough;  // What a veil over the world adds, premultiplied, and in alpha how much it leaves.

// As in Daylight::On, which lights the static scenery.
const float WRAP = 0.45;
const float BRIGHTEST = 1.15;
const float UNDERSIDE_DIMMING = 0.12;

vec3 DaylightOn(vec3 direction) {
    float exposure = clamp((dot(direction, toSun) + WRAP) / (toSun.y + WRAP), 0.0, BRIGHTEST);
    return mix(shadeColor.rgb, sunColor.rgb, exposure) * (1.0 + UNDERSIDE_DIMMING * min(direction.y, 0.0));
}

void main() {
    vec4 place = vec4(position, 1.0);
    shade = color;
#ifdef PLACED
    place = placement * place;
#ifdef LIT
    facing = normalize(mat3(normalTurn) * normal);
    shade.rgb *= DaylightOn(facing);
#endif
    shade = shade * tint + vec4(emissive.rgb, 0.0);
#endif
    gl_Position = worldToClip * place;
    fog = (gl_Position.w - fogRange.x) / fogRange.y;
#if defined(FOGGED) && !defined(TEXTURED)
    // Only textured surfaces have triangles so large that the haze must be worked out for each pixel.
    fog = clamp(fog, 0.0, 1.0);
    shade.rgb *= 1.0 - fog;
#if !defined(STRIPED) && !defined(LIGHT_MAPPED)
    shade.rgb += fogColor.rgb * fog;
#endif
#endif
    pictureUv = uv * uvMapping.xy + uvMapping.zw;
    firstStripe = vec4(stripeColor.rgb, 4.0 * jointShade);
    stripeChange = vec4(otherStripeColor.rgb - stripeColor.rgb, crossShare);
    vec2 texels = vec2(textureSize(lightMap, 0));
    lightMapPlace = (place.xz - lightMapArea.xy) / lightMapArea.zw * texels;
    lastTexel = texels - 1.0;
    deepestShade = dimming.rgb;
    haze = fogColor.rgb;
    sunward = toSun;
    seenThrough = vec4(veil.rgb * veil.a, 1.0 - veil.a);
    toEye = normalize(eye - place.xyz);
}
