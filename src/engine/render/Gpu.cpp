#include "engine/render/Gpu.h"

#include "engine/platform/Device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Mode = Batcher::State::Mode;

constexpr int STENCIL_VALUES = 255;
constexpr std::chrono::milliseconds WAIT_STEP(1);

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Batcher::Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

void Switch(GLenum feature, bool on)
{
    (on ? glEnable : glDisable)(feature);
}

// A new screen brings several atlas pages at once, so they are decoded side by side.
void UploadNewTextures(std::span<const Batcher::Call> calls)
{
    std::vector<const Texture*> waiting;
    const auto start = [&](const Texture* texture) {
        if (texture && texture->NeedsUpload() && std::ranges::find(waiting, texture) == waiting.end()) {
            texture->StartDecoding();
            waiting.push_back(texture);
        }
    };
    for (const Batcher::Call& call : calls) {
        start(call.state.sampling.texture);
        start(call.state.mask ? call.state.mask->sampling.texture : nullptr);
    }

    // Each goes to the card as soon as it is ready, while the others are still being decoded.
    while (!waiting.empty()) {
        auto ready = std::ranges::find_if(waiting, &Texture::IsDecoded);
        if (ready == waiting.end()) {
            std::this_thread::sleep_for(WAIT_STEP);
            continue;
        }
        (*ready)->UploadDecoded();
        waiting.erase(ready);
    }
}

// A framebuffer with a stencil, bound for as long as it lives.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height)
    {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glGenRenderbuffers(_buffers.size(), _buffers.data());
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    ~OffscreenTarget()
    {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(_buffers.size(), _buffers.data());
    }

private:
    GLuint _framebuffer = 0;
    std::array<GLuint, 2> _buffers{};
};

// The states that most frames draw with. A software driver builds machine code for each pairing of shader and state
// when it first draws with it, 10 to 45 ms each, and the first frame of a screen would otherwise build several at once.
// A texture whose sides are powers of two, as letters' pages are, takes code of its own; its level does not.
struct WarmUp {
    enum Source { Plain, Page, Letters };

    Mode mode;
    Source source;
    bool filtered;
    int level;
};

constexpr WarmUp WARM_UPS[] = {
    {Mode::Replace, WarmUp::Plain, true, 0},
    {Mode::Blend, WarmUp::Plain, true, 0},
    // Drawn pixel for pixel, unfiltered.
    {Mode::Replace, WarmUp::Page, false, 0},
    {Mode::Blend, WarmUp::Page, false, 0},
    {Mode::Replace, WarmUp::Page, true, 0},
    {Mode::Blend, WarmUp::Page, true, 0},
    {Mode::Blend, WarmUp::Page, true, Batcher::MIXED_LEVELS},
    {Mode::Blend, WarmUp::Letters, true, 0},
};

} // namespace

Gpu::Gpu()
{
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    SetAttribute(0, 2, GL_FLOAT, offsetof(Batcher::Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Batcher::Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Batcher::Vertex, color));
    SetAttribute(3, 1, GL_FLOAT, offsetof(Batcher::Vertex, level));

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    WarmUpDriver();
}

Gpu::~Gpu()
{
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
}

void Gpu::DrawToWindow(const Batcher& batches, const Viewport& viewport)
{
    Draw(batches, viewport, Color::Black());
}

Picture Gpu::DrawToPicture(const Batcher& batches, int width, int height, Color background)
{
    const OffscreenTarget target(width, height);
    Draw(batches, {0, 0, width, height}, background);

    Picture picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
    picture.Unpremultiply();
    return picture;
}

void Gpu::Finish() const
{
    glFinish();
}

void Gpu::Draw(const Batcher& batches, const Viewport& viewport, Color background)
{
    UploadNewTextures(batches.Calls());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batches.Vertices().size_bytes()), batches.Vertices().data(),
                 GL_STREAM_DRAW);

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // What is drawn over everywhere needs no clearing first; that is most screens, whose backdrop is opaque.
    if (!batches.CoversTarget() || viewport.barred) {
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _stencilRound = -1;

    for (const auto& [state, firstVertex, vertexCount, level] : batches.Calls())
        DrawCall(state, level, Vec2(viewport.width, viewport.height), firstVertex, vertexCount);
}

// Before the first frame, each state draws a triangle that covers no pixel, which is enough for the driver to build
// its code. Its cache on disk makes this quick after the first run on a machine.
void Gpu::WarmUpDriver()
{
    // Small, with all their levels: of their size, the driver only looks at whether it is a power of two.
    const Texture page(Picture(12, 12));
    const Texture letters(Picture(8, 8));
    for (const Texture* texture : {&page, &letters}) {
        std::string failure;
        texture->Upload(texture->Prepare(failure));
    }
    const std::array<Batcher::Vertex, 3> vertices{};
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices.data(), GL_STREAM_DRAW);

    for (const auto& [mode, source, filtered, level] : WARM_UPS) {
        Batcher::State state;
        state.mode = mode;
        if (source != WarmUp::Plain)
            state.sampling = {source == WarmUp::Page ? &page : &letters, 0, filtered};
        DrawCall(state, level, Vec2(1), 0, vertices.size());
    }
}

void Gpu::DrawCall(const Batcher::State& state, int level, Vec2 targetSize, int firstVertex, int vertexCount)
{
    _shaders.Use(state, level, targetSize);
    UseStencil(state);
    Switch(GL_BLEND, state.mode == Mode::Blend);
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

void Gpu::UseStencil(const Batcher::State& state)
{
    const bool marking = state.mode == Mode::Mark;
    glColorMask(!marking, !marking, !marking, !marking);
    Switch(GL_STENCIL_TEST, state.stencilValue != 0);
    if (state.stencilValue == 0)
        return;

    const int round = (state.stencilValue - 1) / STENCIL_VALUES;
    if (std::exchange(_stencilRound, round) != round)
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const GLenum test = state.outside ? GL_NOTEQUAL : GL_EQUAL;
    glStencilFunc(marking ? GL_ALWAYS : test, state.stencilValue - round * STENCIL_VALUES, STENCIL_VALUES);
    glStencilOp(GL_KEEP, GL_KEEP, marking ? GL_REPLACE : GL_KEEP);
}
