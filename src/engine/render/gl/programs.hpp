#pragma once

#include <map>

#include "engine/render/gl/objects.hpp"
#include "engine/render/gl/quality.hpp"
#include "engine/render/gl/shaders.hpp"

namespace tw::gl {

/// What a program does. Each is left out of the shaders that do not need it.
enum Feature : unsigned {
    kQuads = 1 << 0,
    kDepthOnly = 1 << 1,
    kSkinned = 1 << 2,
    kTextured = 1 << 3,
    kTwoTextures = 1 << 4,
    kCutout = 1 << 5,
    kLit = 1 << 6,
    kShadowed = 1 << 7,
    kGlossy = 1 << 8,
    kAdditive = 1 << 9,
    kEdgeFilter = 1 << 10,
};

struct Program {
    GLuint name;
    GLint bones, color, tiling, worldSized, secondOffset, finish;
};

/// Compiles each program when it is first used.
class Programs {
public:
    explicit Programs(const Quality& quality) : quality_(quality) {}
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    const Program& Use(unsigned features);
    /// Lets go of the compiler, and its megabytes, after a frame that has used it.
    void BeginFrame();
    /// For all programs, until the next call.
    void SetView(const ViewUniforms& view);

private:
    Program Build(unsigned features) const;

    Quality quality_;
    std::map<unsigned, Program> programs_;
    GLuint inUse_ = 0;
    size_t countAtRelease_ = 0;
    BufferName view_;
};

}  // namespace tw::gl
