// Colours are premultiplied. There is one program for each Shading, so that no pixel pays for a branch.
uniform sampler2D picture;

in vec2 uv;
flat in vec2 edge;
in vec4 color;

out vec4 pixel;

void main() {
#if defined(Plain)
    pixel = color;
#elif defined(Picture)
    pixel = texture(picture, uv) * color;
#elif defined(Grey)
    vec4 texel = texture(picture, uv);
    pixel = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a) * color;
#elif defined(Silhouette)
    pixel = texture(picture, uv).a * color;
#elif defined(Letters)
    pixel = clamp(texture(picture, uv).r * edge.x + edge.y, 0.0, 1.0) * color;
#endif
}
