uniform sampler2D picture;
uniform sampler2D lightMap;
uniform vec3 toSun;
uniform vec4 fogColor;

in vec4 shade;
in float fog;
in vec2 pictureUv;
in vec2 lightMapUv;
#ifdef GLOSSY
in vec3 facing;
in vec3 toEye;
#endif

out vec4 result;

void main() {
    vec4 color = shade;
#ifdef TEXTURED
    color *= texture(picture, pictureUv);
#endif
#ifdef LIGHT_MAPPED
    color.rgb *= texture(lightMap, lightMapUv).rgb;
#endif
#ifdef GLOSSY
    vec3 normal = normalize(facing);
    float glint = smoothstep(0.93, 0.99, dot(normal, normalize(toSun + toEye)));
    float rim = 1.0 - abs(dot(normal, toEye));
    color.rgb += 0.55 * glint + 0.35 * rim * rim * rim * fogColor.rgb;
#endif
#ifndef SEE_THROUGH
    color.a = 1.0;
#else
    // Textures are premultiplied already.
    color.rgb *= shade.a;
#endif
#ifdef FOGGED
    color.rgb = mix(color.rgb, fogColor.rgb * color.a, clamp(fog, 0.0, 1.0));
#endif
    result = color;
}
