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

    for (const auto& [state, firstVertex, vertexCount, level] : batches.Calls()) {
        _shaders.Use(state, level, Vec2(viewport.width, viewport.height));
        UseStencil(state);
        Switch(GL_BLEND, state.mode == Mode::Blend);
        glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    }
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
