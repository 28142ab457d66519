/*
 * Picks settings by what the current context says of itself: renderers with a known software name
 * get cheaper ones, and the rest get the defaults, with anisotropic filtering where the extension
 * is listed.
 */
#include "engine/render/gl/quality.hpp"

#include <algorithm>
#include <string_view>

#include "engine/render/gl/objects.hpp"

namespace tw::gl {
namespace {

constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
constexpr float kAnisotropy = 8;

bool Says(GLenum about, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(about));
    // GL answers null when it fails, for instance without a context, and that counts as a no.
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

}  // namespace

Quality Quality::OfCurrentContext() {
    const auto isNamed = [](std::string_view name) { return Says(GL_RENDERER, name); };
    if (std::ranges::any_of(kSoftwareRenderers, isNamed)) {
        return {.isSoftware = true, .samples = 0, .hasWideShadowFilter = false, .textureBytes = 28 << 20};
    }
    return {.anisotropy = Says(GL_EXTENSIONS, "texture_filter_anisotropic") ? kAnisotropy : 1};
}

}  // namespace tw::gl
