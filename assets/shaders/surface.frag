// A software renderer checks and loads a uniform anew for every few pixels, so all values come from the vertices.
uniform sampler2D picture;
uniform sampler2D lightMap;

in vec4 shade;
in float fog;
in vec2 pictureUv;
in vec2 lightMapPlace;
in vec3 facing;
in vec3 toEye;
flat in vec3 haze;
flat in vec4 firstStripe;
flat in vec4 stripeChange;
flat in vec3 deepestShade;
flat in vec2 lastTexel;
flat in vec3 sunward;
flat in vec4 seenThrough;

out vec4 result;

// Edges are blurred by about two pixels at any distance. Measuring the blur would double the stripes' cost.
const float STRIPE_SHARPNESS = 1300.0;

vec3 Stripes() {
    vec2 fromEdge = 0.25 - abs(fract(pictureUv + vec2(0.0, 0.25)) - 0.5);
    vec2 side = clamp(0.5 + fromEdge * (STRIPE_SHARPNESS * gl_FragCoord.w), 0.0, 1.0);
    float joint = firstStripe.a * side.y * (1.0 - side.y);
    return (firstStripe.rgb + stripeChange.rgb * mix(side.y, side.x, stripeChange.a)) * (1.0 - joint);
}

void main() {
    vec4 color = shade;
#ifdef TEXTURED
    color *= texture(picture, pictureUv);
#endif
#ifdef STRIPED
    color.rgb *= Stripes();
#endif
#ifdef LIGHT_MAPPED
    vec2 place = clamp(lightMapPlace, vec2(0.0), lastTexel);
    vec4 corners = texelFetch(lightMap, ivec2(place), 0);
    vec2 depths = mix(corners.rg, corners.ba, fract(place.y));
    color.rgb *= 1.0 - deepestShade * mix(depths.x, depths.y, fract(place.x));
#endif
#ifdef GLOSSY
    vec3 normal = normalize(facing);
    float glint = smoothstep(0.93, 0.99, dot(normal, normalize(sunward + toEye)));
    float rim = 1.0 - abs(dot(normal, toEye));
    color.rgb += 0.55 * glint + 0.35 * rim * rim * rim * haze;
#endif
#ifndef SEE_THROUGH
    color.a = 1.0;
#else
    // Textures are premultiplied already.
    color.rgb *= shade.a;
#endif
#if defined(FOGGED) && defined(TEXTURED)
    color.rgb = mix(color.rgb, haze * color.a, clamp(fog, 0.0, 1.0));
#elif defined(FOGGED) && (defined(STRIPED) || defined(LIGHT_MAPPED))
    color.rgb += haze * color.a * fog;
#endif
    // As a plane of the veil's colour laid over it, without the cost of one more layer of pixels.
#ifdef FOGGED
    color.rgb = color.rgb * seenThrough.a + seenThrough.rgb * color.a;
#else
    color.rgb *= seenThrough.a;
#endif
    result = color;
}
