/*
 * Draws each batch with a GL program built for just the features it needs. `Use` turns the batch's
 * state into feature bits, which index the array of programs; an empty slot is filled by `Link`,
 * which compiles the two shader texts under a header of matching defines. The uniforms and
 * textures are then set for that program, so the draw has to come before the next `Use`. All of it
 * needs a current GL context, the destructor included.
 */
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

namespace {

// At a cutoff of 0 a smooth edge would half show what is wholly clear.
constexpr float MIN_CUTOFF = 0.01f;

// Positions are in pixels of the target and end up in clip space from -1 to 1: on a target 200
// wide, x = 50 gives 50 / 200 * 2 - 1 = -0.5.
constexpr const char* VERTEX_SHADER = R"(
uniform vec2 targetSize;
uniform mat3x2 toMask;
uniform mat3x2 toQuad;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexLevel;
out vec2 uv;
out vec2 inMask;
out vec2 inQuad;
flat out vec4 color;
flat out float level;

void main() {
    uv = vertexUv;
    level = vertexLevel;
    inMask = toMask * vec3(position, 1.0);
    inQuad = toQuad * vec3(position, 1.0);
    color = vertexColor;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Each step scales all four channels alike, as premultiplied pixels need. `fwidth` is the change
// from one screen pixel to the next, so edges fade over about a pixel: a quarter pixel inside a
// straight quad's edge gives 0.25. For a mask with cutoff 0.5, alpha 0.6 and a change of 0.4 give
// 0.1 / 0.4 + 0.5 = 0.75. Beyond the mask's quad the clamp alters `inMask`, so `inside` is 0;
// `outside` = 1 turns that into 1.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D mask;
uniform vec4 maskSource;
uniform float cutoff;
uniform float outside;
in vec2 uv;
in vec2 inMask;
in vec2 inQuad;
flat in vec4 color;
flat in float level;
out vec4 result;

void main() {
    result = color;
#if LEVELED
    result *= textureLod(picture, uv, level);
#elif TEXTURED
    result *= texture(picture, uv);
#endif
#if CUTOUT
    if (result.a < cutoff)
        discard;
#endif
#if FEATHERED
    vec2 edge = clamp(min(inQuad, 1.0 - inQuad) / fwidth(inQuad), 0.0, 1.0);
    result *= edge.x * edge.y;
#endif
#if MASKED
    vec2 held = clamp(inMask, 0.0, 1.0);
    float alpha = texture(mask, maskSource.xy + held * maskSource.zw).a;
    float inside = clamp((alpha - cutoff) / max(fwidth(alpha), 0.001) + 0.5, 0.0, 1.0) * float(held == inMask);
    result *= abs(inside - outside);
#endif
})";

void Attach(GLuint program, GLenum kind, const std::string& header, const char* body)
{
    const GLuint shader = glCreateShader(kind);
    const std::array sources{header.c_str(), body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    // The result is not checked here: a shader that fails to compile makes the link in `Link`
    // fail.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The program keeps an attached shader alive, so this only marks it to go when the program
    // does.
    glDeleteShader(shader);
}

void SetUnitSpace(GLint uniform, const Quad& quad)
{
    // The inverse takes a position to 0 to 1 across the quad, which is what the shader's edge
    // tests expect. The matrix goes up column by column: x axis, y axis, origin.
    const Affine to = quad.placement.Inverse();
    const std::array matrix{to.xAxis.x, to.xAxis.y, to.yAxis.x, to.yAxis.y, to.origin.x, to.origin.y};
    glUniformMatrix3x2fv(uniform, 1, GL_FALSE, matrix.data());
}

void Bind(GLenum unit, const Sampling& sampling)
{
    glActiveTexture(unit);
    if (sampling.texture)
        sampling.texture->Bind(sampling.level, sampling.filtered);
}

} // namespace

Shaders::~Shaders()
{
    // A program in use would only be marked for deletion, so it is let go first.
    glUseProgram(0);
    for (const Program& program : _programs)
        glDeleteProgram(program.handle);
}

void Shaders::Use(const Batcher::State& state, int level, Vec2 targetSize)
{
    const bool leveled = state.sampling.texture && level == Batcher::MIXED_LEVELS;
    const int features = (state.sampling.texture ? Textured : 0) |
                         (state.mode == Batcher::State::Mode::Mark ? Cutout : 0) | (state.mask ? Masked : 0) |
                         (state.feathered ? Feathered : 0) | (leveled ? Leveled : 0);
    // The bits are the index: a textured mark within a mask is 1 + 2 + 4 = 7. If `Link` throws,
    // the handle stays 0 and the next use tries again.
    Program& program = _programs[features];
    if (!program.handle)
        program = Link(features);

    glUseProgram(program.handle);
    // Uniforms go to the program in use, so these follow `glUseProgram`. One that the variant
    // lacks has location -1, which GL ignores.
    glUniform2f(program.targetSize, targetSize.x, targetSize.y);
    glUniform1f(program.cutoff, std::max(state.cutoff, MIN_CUTOFF));
    if (state.feathered)
        SetUnitSpace(program.toQuad, *state.feathered);
    if (state.mask) {
        SetUnitSpace(program.toMask, *state.mask);
        const Affine uv = state.mask->UnitToUv();
        glUniform4f(program.maskSource, uv.origin.x, uv.origin.y, uv.xAxis.x, uv.yAxis.y);
        glUniform1f(program.outside, state.outside ? 1 : 0);
        Bind(GL_TEXTURE1, state.mask->sampling);
    }
    // Last, because a mask on the same page has to share its level.
    Sampling sampling = state.sampling;
    sampling.level = leveled ? Texture::EVERY_LEVEL : level;
    Bind(GL_TEXTURE0, sampling);
}

Shaders::Program Shaders::Link(int features)
{
    // Each define holds the bare bit, such as 16 for LEVELED; `#if` takes any number but 0 as
    // true.
    const std::string header = fmt::format("#version 300 es\n"
                                           "#define TEXTURED {}\n#define CUTOUT {}\n#define MASKED {}\n"
                                           "#define FEATHERED {}\n#define LEVELED {}\n",
                                           features & Textured, features & Cutout, features & Masked,
                                           features & Feathered, features & Leveled);
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, header, VERTEX_SHADER);
    Attach(program, GL_FRAGMENT_SHADER, header, FRAGMENT_SHADER);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", reason.data()));
    }

    const auto uniform = [&](const char* name) { return glGetUniformLocation(program, name); };
    glUseProgram(program);
    // A program remembers its samplers' units, so once is enough. `picture` keeps the default,
    // unit 0.
    glUniform1i(uniform("mask"), 1);
    return {program,           uniform("targetSize"), uniform("cutoff"), uniform("outside"),
            uniform("toMask"), uniform("maskSource"), uniform("toQuad")};
}
