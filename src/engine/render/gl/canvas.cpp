/*
 * Keeps an off-screen picture with depth and copies it out. With samples, drawing goes to
 * multisampled renderbuffers, and CopyToScreen merges them into the picture texture on the way;
 * without, drawing goes straight into that texture. The storage is sized once, in the constructor.
 */
#include "engine/render/gl/canvas.hpp"

#include "engine/render/gl/textures.hpp"

namespace tw::gl {
namespace {

// Acts on whichever framebuffer is bound at the time. With 0 samples the storage is plain.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Canvas::Canvas(Vec2 size, int samples) : size_(size), samples_(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size, samples);
    if (samples > 0) {
        Attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8, size, samples);
        // From here on the picture goes to the second framebuffer, since the first has its colour
        // in color_.
        glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer_);
    }
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
}

void Canvas::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, static_cast<GLsizei>(size_.x), static_cast<GLsizei>(size_.y));
}

void Canvas::CopyTo(GLuint texture) const {
    const FramebufferName holder;
    glBindFramebuffer(GL_FRAMEBUFFER, holder);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Merges the samples too, if there are any, and leaves picture_ as it was.
    Blit(framebuffer_, holder);
}

void Canvas::CopyToScreen() const {
    // Samples can be merged only into the very same format, which the screen's need not be.
    if (samples_ > 0) Blit(framebuffer_, resolvedFramebuffer_);
    Blit(samples_ > 0 ? resolvedFramebuffer_ : framebuffer_, 0);
    // Blit leaves its source bound for reading; this resets both targets.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Canvas::Blit(GLuint from, GLuint to) const {
    const glm::ivec2 size(size_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Merging samples permits no scaling, hence the equal rectangles.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace tw::gl
