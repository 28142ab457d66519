/*
 * Builds a program for each set of features that is asked for, and keeps it for as long as the
 * Programs object lives. They all come from one source text, in which a preamble of defines
 * switches parts on. Use builds what is missing and tells GL only when the program changes. The
 * view lies in one buffer at a binding that the programs share, so setting it once reaches them
 * all.
 */
#include "engine/render/gl/programs.hpp"

#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/render/coarsening.hpp"
#include "engine/render/shadow_plan.hpp"

namespace tw::gl {
namespace {

constexpr GLuint kViewBinding = 0;

// The names must match those that the shader source tests. A misspelt one would still compile,
// only without its feature.
constexpr std::pair<Feature, const char*> kFeatureNames[] = {
    {kQuads, "QUADS"},       {kDepthOnly, "DEPTH_ONLY"},     {kSkinned, "SKINNED"},
    {kTextured, "TEXTURED"}, {kTwoTextures, "TWO_TEXTURES"}, {kCutout, "CUTOUT"},
    {kLit, "LIT"},           {kShadowed, "SHADOWED"},        {kGlossy, "GLOSSY"},
    {kAdditive, "ADDITIVE"}, {kEdgeFilter, "EDGE_FILTER"},
};

std::string Preamble(unsigned features, const Quality& quality) {
    // The version has to be the first line of a shader, so this text goes before the source. Texel
    // counts get a ".0" because GLSL ES does not turn whole numbers into floats by itself.
    std::string text = fmt::format(
        "#version 300 es\n#define MOST_BONES {}\n#define THICKEST_WIRE_RADIUS {}\n"
        "#define CLOSE_TEXELS {}.0\n#define NEAR_TEXELS {}.0\n#define FAR_TEXELS {}.0\n",
        kMostBones, kThickestWireRadius, kCloseShadowTexels, kNearShadowTexels, kFarShadowTexels);
    // For example, 192 is kLit | kShadowed and adds LIT and SHADOWED.
    for (const auto& [feature, name] : kFeatureNames) {
        if (features & feature) text += fmt::format("#define {}\n", name);
    }
    if (quality.hasWideShadowFilter) text += "#define WIDE_SHADOW_FILTER\n";
    return text;
}

void AddShader(GLuint program, GLenum stage, const std::string& preamble) {
    const GLuint shader = glCreateShader(stage);
    const char* const parts[] = {preamble.c_str(), kShaderSource};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char why[1024] = "";
    if (!isCompiled) glGetShaderInfoLog(shader, sizeof why, nullptr, why);
    // While attached, the shader is only marked for deletion; it goes when Link detaches it.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(std::string("a shader does not compile: ") + why);
}

void Link(GLuint program) {
    glLinkProgram(program);
    // While they are attached, GL keeps all that it made of their source.
    GLuint shaders[2] = {};
    glGetAttachedShaders(program, std::size(shaders), nullptr, shaders);
    for (const GLuint shader : shaders) glDetachShader(program, shader);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char why[1024] = "";
    glGetProgramInfoLog(program, sizeof why, nullptr, why);
    throw std::runtime_error(std::string("the shaders do not link: ") + why);
}

}  // namespace

Programs::~Programs() {
    for (const auto& [features, program] : programs_) glDeleteProgram(program.name);
}

// The reference stays good, since entries are not erased and a map does not move them.
const Program& Programs::Use(unsigned features) {
    auto found = programs_.find(features);
    if (found == programs_.end()) found = programs_.emplace(features, Build(features)).first;
    const Program& program = found->second;
    // Build puts its program in use without noting it in inUse_, so a new one is set once more
    // here. A glUseProgram elsewhere would make this record wrong.
    if (std::exchange(inUse_, program.name) != program.name) glUseProgram(program.name);
    return program;
}

void Programs::BeginFrame() {
    // If 5 programs were there at the last check and 7 are now, the compiler is released; in the
    // next frame 7 equals 7 and nothing happens.
    if (std::exchange(countAtRelease_, programs_.size()) != programs_.size()) glReleaseShaderCompiler();
}

void Programs::SetView(const ViewUniforms& view) {
    Fill(GL_UNIFORM_BUFFER, view_, std::span(&view, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, view_);
}

Program Programs::Build(unsigned features) const {
    const GLuint name = glCreateProgram();
    const std::string preamble = Preamble(features, quality_);
    // Without VERTEX, the same source turns into the fragment shader.
    AddShader(name, GL_VERTEX_SHADER, preamble + "#define VERTEX\n");
    AddShader(name, GL_FRAGMENT_SHADER, preamble);
    Link(name);

    const auto uniform = [name](const char* uniformName) { return glGetUniformLocation(name, uniformName); };
    // glUniform1i sets the program in use, so this comes first. The units are then remembered by
    // the program.
    glUseProgram(name);
    glUniformBlockBinding(name, glGetUniformBlockIndex(name, "View"), kViewBinding);
    glUniform1i(uniform("uTexture"), kMainUnit);
    glUniform1i(uniform("uSecondTexture"), kSecondUnit);
    // Samplers start out at unit 0, and GL refuses to draw when two of different types share a
    // unit. Where a program lacks one of these, its location is -1 and the call does nothing.
    glUniform1i(uniform("uShadows"), kShadowUnit);
    return {name,
            uniform("uBones"),
            uniform("uColor"),
            uniform("uTiling"),
            uniform("uWorldSized"),
            uniform("uSecondOffset"),
            uniform("uFinish")};
}

}  // namespace tw::gl
