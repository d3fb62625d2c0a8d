/*
 * Draws a frame's surfaces, sky and effects with OpenGL ES, choosing a shader variant by a set of
 * feature bits and building it on first use. Begin stores the view and the environment, resets
 * what the variants know and prepares the depths. Draw and PrepareEffect then go through Use,
 * which binds a variant and sends it the frame's uniforms once. See-through surfaces must come
 * after DrawSky: they write no depth, so the sky would paint over them. WarmUp builds variants
 * ahead, outside that sequence.
 */
#include "engine/render/world/SurfacePainter.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gl/Gpu.h"
#include "engine/scene/GameTime.h"

namespace vantorel {
namespace {

// Each bit's position is also its index in FEATURE_NAMES, so the two must change together.
enum Feature : unsigned {
    PLACED = 1 << 0,
    LIT = 1 << 1,
    GLOSSY = 1 << 2,
    TEXTURED = 1 << 3,
    LIGHT_MAPPED = 1 << 4,
    SEE_THROUGH = 1 << 5,
    FOGGED = 1 << 6,
    STRIPED = 1 << 7,
};
constexpr std::string_view FEATURE_NAMES[] = {"PLACED",       "LIT",         "GLOSSY", "TEXTURED",
                                              "LIGHT_MAPPED", "SEE_THROUGH", "FOGGED", "STRIPED"};
// In the order WarmUp builds them. A set that is not listed still works, but is built in the
// middle of the frame that first needs it.
constexpr unsigned USUAL_FEATURES[] = {
    FOGGED,
    FOGGED | LIGHT_MAPPED,
    FOGGED | STRIPED,
    FOGGED | STRIPED | LIGHT_MAPPED,
    FOGGED | TEXTURED,
    FOGGED | TEXTURED | LIGHT_MAPPED,
    FOGGED | PLACED,
    FOGGED | PLACED | TEXTURED,
    FOGGED | PLACED | LIT,
    FOGGED | PLACED | LIT | GLOSSY,
    FOGGED | PLACED | LIT | GLOSSY | TEXTURED,
    FOGGED | PLACED | SEE_THROUGH,
    FOGGED | PLACED | LIT | SEE_THROUGH,
    FOGGED | PLACED | TEXTURED | SEE_THROUGH,
    FOGGED | SEE_THROUGH,
    FOGGED | SEE_THROUGH | TEXTURED,
    SEE_THROUGH | TEXTURED,
};
constexpr int SAMPLE_SIDE = 4;
constexpr float SPECK_SIZE = 0.02f;
/// Beyond the right edge of the frame, in the space of the clip: nothing of the warm-up is drawn.
constexpr Vec3 OUT_OF_SIGHT{2, 0, 0};

constexpr int LIGHT_MAP_UNIT = 1;
constexpr float THINNEST_FOG = 0.01f;

/// Only for telling which pieces are in sight: any distance between the near plane and the haze will do.
constexpr float SKY_RADIUS = 5;

// Just short of the far plane, so that the sky is behind everything and never clipped.
constexpr float SKY_DEPTH = 0.999999f;
constexpr float CLOUD_DEPTH = 0.999998f;

/// Where the depths of one frame end and those of the next begin.
constexpr float HALF_DEPTH = 0.5f;

// An opaque, glossy, placed material without texture gives PLACED | LIT | GLOSSY | FOGGED, or 1 +
// 2 + 4 + 64 = 71. Additive surfaces go without FOGGED.
unsigned FeaturesOf(const Surface& surface) {
    const Material& material = *surface.material;
    const auto when = [](bool condition, Feature feature) { return condition ? feature : 0U; };
    return when(surface.placement.has_value(), PLACED) | when(material.shading != SurfaceShading::Unlit, LIT) |
           when(material.shading == SurfaceShading::Glossy, GLOSSY) |
           when(static_cast<bool>(material.texture), TEXTURED) | when(surface.groundLight != nullptr, LIGHT_MAPPED) |
           when(material.blend != Blending::Opaque, SEE_THROUGH) | when(material.blend != Blending::Additive, FOGGED) |
           when(material.stripes.has_value(), STRIPED);
}

// Turns bits into switch names: 72 is 8 + 64, so the shader gets TEXTURED and FOGGED.
Shader ShaderFor(unsigned features) {
    std::vector<std::string_view> switches;
    for (std::size_t bit = 0; bit < std::size(FEATURE_NAMES); ++bit) {
        if (features & (1U << bit)) {
            switches.push_back(FEATURE_NAMES[bit]);
        }
    }
    return Shader("surface", switches);
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// Without the depth test GL writes no depth either, so even an opaque surface leaves none when
// `onTop` is set.
void SetState(Blending blend, bool twoSided, bool onTop) {
    Switch(GL_CULL_FACE, !twoSided);
    Switch(GL_DEPTH_TEST, !onTop);
    Switch(GL_BLEND, blend != Blending::Opaque);
    glDepthMask(blend == Blending::Opaque);
    // The source factor of one expects colours already multiplied by their alpha, as
    // SurfaceTexture makes them. Half-covering white arrives as 0.5 and is added to half of what
    // lies below.
    glBlendFunc(GL_ONE, blend == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// Scale and offset. The offset wraps, so it stays exact however long the game has run.
Vec4 UvMapping(const Material& material) {
    // A scroll of 0.1 at 25 seconds is 2.5, which leaves 0.5. Dropping whole turns shows no seam
    // because the picture repeats.
    return {material.tiling, Vec2(glm::fract(glm::dvec2(material.scroll) * GameTime::I->Now()))};
}

}  // namespace

void SurfacePainter::Begin(const View& frameView, const Environment& frameEnvironment, glm::ivec2 frameSize,
                           int hiddenRows, Depths depths) {
    view = &frameView;
    environment = &frameEnvironment;
    Veil(CLEAR);
    // Needs the environment set above for its clear colour, and comes before the scissors because
    // Clear turns them off.
    StartDepths(frameSize, hiddenRows, depths);
    Switch(GL_SCISSOR_TEST, hiddenRows > 0);
    glScissor(0, hiddenRows, frameSize.x, frameSize.y - hiddenRows);
}

void SurfacePainter::Veil(Color color) {
    veil = color;
    // Forces the next Use to bind its shader again, and the loop below makes it send the uniforms
    // again, the new veil among them.
    inUse = nullptr;
    for (auto& [features, variant] : variants) {
        variant.knowsFrame = false;
    }
}

void SurfacePainter::StartDepths(glm::ivec2 frameSize, int hiddenRows, Depths depths) {
    // After 120 hidden rows, a frame with 110 must clear, since rows 110 to 119 were not drawn the
    // last time. One with 130 need not.
    const bool keeps = depths == Depths::Kept && !kept.context.expired() && frameSize == kept.size &&
                       hiddenRows >= kept.mostHiddenRows;
    if (keeps) {
        kept.nearAtOne = !kept.nearAtOne;
        glViewport(0, 0, frameSize.x, frameSize.y);
    } else {
        // Left so: a clear of the window's depth from elsewhere then lies behind either half.
        glClearDepthf(HALF_DEPTH);
        Clear(frameSize, environment->sky.horizon);
        kept.nearAtOne = false;
    }
    // An empty pointer counts as expired, so the next frame that asks for kept depths starts with
    // a clear.
    kept.context = depths == Depths::Kept ? Gpu::I->Life() : std::weak_ptr<const void>();
    kept.size = frameSize;
    // Never fewer than before while the depths are kept, so the most since the last clear.
    kept.mostHiddenRows = hiddenRows;
    // Frames alternate between depths 0 to 0.5, nearest lowest, and 1 to 0.5, nearest highest.
    // What one leaves at 0.3 is behind all of the next, whose depths are at least 0.5 and pass
    // with GL_GEQUAL.
    glDepthRangef(kept.nearAtOne ? 1 : 0, HALF_DEPTH);
    glDepthFunc(kept.nearAtOne ? GL_GEQUAL : GL_LEQUAL);
}

void SurfacePainter::Draw(const Surface& surface) {
    const Material& material = *surface.material;
    const Shader& shader = Use(FeaturesOf(surface));
    SetState(material.blend, material.twoSided, material.onTop);
    // A mirroring placement, such as a scale of (-1, 1, 1) with determinant -1, reverses the
    // winding. Without the switch, culling would remove the outer sides and keep the inner ones.
    glFrontFace(surface.placement && glm::determinant(glm::mat3(*surface.placement)) < 0 ? GL_CCW : GL_CW);
    if (surface.placement) {
        shader.Set("placement", *surface.placement);
        // The inverse transpose keeps normals upright on unevenly scaled surfaces: where x is
        // stretched by 2, a normal's x is halved.
        shader.Set("normalTurn", glm::transpose(glm::inverse(*surface.placement)));
        shader.Set("tint", material.color);
        shader.Set("emissive", material.emissive);
    }
    if (material.texture) {
        material.texture.Get().Bind();
        shader.Set("uvMapping", UvMapping(material));
    }
    if (const std::optional<Stripes>& stripes = material.stripes) {
        shader.Set("uvMapping", UvMapping(material));
        shader.Set("stripeColor", stripes->first);
        shader.Set("otherStripeColor", stripes->second);
        shader.Set("crossShare", stripes->crossShare);
        shader.Set("jointShade", stripes->jointShade);
    }
    if (const GroundLight* light = surface.groundLight) {
        light->texture.Bind(LIGHT_MAP_UNIT);
        // Sent as a corner and a size, not as two corners.
        shader.Set("lightMapArea", Vec4(light->area.min, light->area.Size()));
        shader.Set("dimming", light->dimming);
    }
    surface.triangles->Draw();
}

void SurfacePainter::DrawSky() {
    // The dome is made anew only when the look differs from the one it was made for.
    if (!sky.sphere || skyLook != environment->sky) {
        skyLook = environment->sky;
        sky = SkyDome::Of(skyLook);
    }
    if (!skyShader.IsLive()) {
        skyShader = Shader("sky");
    }
    // The sky's shader is not among the variants, so the next Use must bind its own again.
    inUse = nullptr;
    skyShader.Use();
    // The eye's position and the radius serve only the test for what is in sight; the matrix below
    // takes the rotation alone.
    const Pose dome{view->eye.position, AngleAxis(environment->skyRotation, UP), Vec3(SKY_RADIUS)};
    skyShader.Set("skyToClip", view->worldToClip * glm::mat4_cast(dome.rotation));
    skyShader.Set("veil", veil);
    // Opaque, so that the sky also writes its depth, which frames with kept depths rely on to
    // cover what older ones left.
    SetState(Blending::Opaque, true, false);
    const auto draw = [&](const SharedMesh& piece, float depth, std::size_t firstIndex) {
        if (view->Sees(piece->GetBounds().Transformed(dome))) {
            skyShader.Set("depth", depth);
            const TriangleBuffer& triangles = piece->Buffer();
            // The second number counts indices: of 100 triangles, starting at index 60 leaves 300
            // - 60 = 240.
            triangles.Draw(firstIndex, 3 * triangles.TriangleCount() - firstIndex);
        }
    };
    draw(sky.sphere, SKY_DEPTH, sky.FirstIndexReaching(SkyDome::LowestShown(*view, environment->floor)));
    // They lie a little in front of the dome, which they would otherwise meet at the same depth.
    for (const SharedMesh& cloud : sky.clouds) {
        draw(cloud, CLOUD_DEPTH, 0);
    }
}

void SurfacePainter::PrepareEffect(const Texture* texture, Blending blend, bool onTop) {
    // Without PLACED, as effect triangles are already in the world's space. The caller draws them
    // after this, with the shader and state left bound.
    const Shader& shader = Use(SEE_THROUGH | (texture ? TEXTURED : 0U) | (blend == Blending::Additive ? 0U : FOGGED));
    SetState(blend, true, onTop);
    if (texture) {
        texture->Bind();
        shader.Set("uvMapping", Vec4(1, 1, 0, 0));
    }
}

void SurfacePainter::End() {
    // Opaque also turns depth writes back on. A later clear would otherwise leave the depths
    // untouched, as glClear obeys the depth mask.
    SetState(Blending::Opaque, true, true);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
}

void SurfacePainter::WarmUp() {
    // Looking up a missing set adds an empty variant, which is not live and so counts as unbuilt.
    const auto isBuilt = [this](unsigned features) { return variants[features].shader.IsLive(); };
    // Passes over variants that Use has built in the meantime.
    while (warmedUp < std::size(USUAL_FEATURES) && isBuilt(USUAL_FEATURES[warmedUp])) {
        ++warmedUp;
    }
    if (warmedUp == std::size(USUAL_FEATURES)) {
        return;
    }
    // A driver finishes a shader only when it draws with it, and for the state that it finds then.
    const unsigned features = USUAL_FEATURES[warmedUp];
    const Bitmap blank(SAMPLE_SIDE, SAMPLE_SIDE);
    // See-through without PLACED is what PrepareEffect asks for. Other sets get a picture that
    // repeats and has mipmaps, like those of SurfaceTexture.
    const bool isEffect = (features & SEE_THROUGH) && !(features & PLACED);
    const Texture picture(blank, {.repeats = !isEffect, .hasMipmaps = !isEffect});
    const Texture lightMap(Bitmap(SAMPLE_SIDE + 1, SAMPLE_SIDE + 1));
    const Mesh speck({{.position = OUT_OF_SIGHT},
                      {.position = OUT_OF_SIGHT + UP * SPECK_SIZE},
                      {.position = OUT_OF_SIGHT + RIGHT * SPECK_SIZE}},
                     {0, 1, 2});
    // Goes round Use, which would read the view and environment, null before the first Begin. As
    // `inUse` does not learn of this binding, Begin must come before the next Draw.
    const Shader& shader = variants[features].shader = ShaderFor(features);
    shader.Use();
    shader.Set("worldToClip", Mat4(1));
    shader.Set("placement", Mat4(1));
    shader.Set("lightMap", LIGHT_MAP_UNIT);
    lightMap.Bind(LIGHT_MAP_UNIT);
    picture.Bind();
    glDepthFunc(GL_LEQUAL);
    // FeaturesOf in reverse: see-through with fog is blended, without fog additive.
    SetState(!(features & SEE_THROUGH) ? Blending::Opaque
             : features & FOGGED       ? Blending::Blended
                                       : Blending::Additive,
             true, false);
    speck.Buffer().Draw();
    End();
}

bool SurfacePainter::IsWarm() const {
    // The count moves only at the start of WarmUp, so this turns true one call after the last
    // shader is built.
    return warmedUp == std::size(USUAL_FEATURES);
}

void SurfacePainter::Clear(glm::ivec2 frameSize, Color color) {
    glViewport(0, 0, frameSize.x, frameSize.y);
    // Scissors would confine glClear to their rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const Shader& SurfacePainter::Use(unsigned features) {
    // A map's entries stay where they are as others are added, so `inUse` can point at one.
    Variant& variant = variants[features];
    if (!variant.shader.IsLive()) {
        variant.shader = ShaderFor(features);
    }
    if (std::exchange(inUse, &variant) != &variant) {
        variant.shader.Use();
    }
    if (!std::exchange(variant.knowsFrame, true)) {
        SetFrameUniforms(variant.shader);
    }
    return variant.shader;
}

void SurfacePainter::SetFrameUniforms(const Shader& shader) const {
    // If the fog starts and ends at 50, its depth is 0.01 instead of zero, and it stays positive
    // if the two are reversed.
    const float fogDepth = std::max(environment->fogEnd - environment->fogStart, THINNEST_FOG);
    shader.Set("worldToClip", view->worldToClip);
    shader.Set("eye", view->eye.position);
    shader.Set("toSun", environment->light.ToSun());
    shader.Set("sunColor", environment->light.sunColor);
    shader.Set("shadeColor", environment->light.shadeColor);
    shader.Set("fogColor", environment->sky.horizon);
    shader.Set("fogRange", Vec2(environment->fogStart, fogDepth));
    shader.Set("lightMap", LIGHT_MAP_UNIT);
    shader.Set("veil", veil);
}

}  // namespace vantorel
