/*
 * Writes a placed object's two ids into its name and reads them back, so renaming an object
 * changes what it is taken for. The split is at the first underscore, which lets a longer deploy
 * id such as "1000_042" still read correctly.
 */
#include "park/jib.hpp"

#include <fmt/core.h>

#include "engine/platform/text.hpp"
#include "engine/scene/scene_object.hpp"
#include "skater/surfaces.hpp"

namespace tw::jib {

std::string Name(int idd, int idp) {
    return fmt::format("{:03}_{:03}", idd, idp);
}

int DeployId(const SceneObject& object) {
    const std::string_view name = object.name;
    // Without an underscore the whole name is parsed, so "007" gives 7.
    return text::ParseInt(name.substr(0, name.find('_'))).value_or(-1);
}

int CatalogueId(const SceneObject& object) {
    const std::string_view name = object.name;
    const size_t joint = name.find('_');
    // At most three characters are read, so anything that follows them is ignored.
    return joint == name.npos ? -1 : text::ParseInt(name.substr(joint + 1, 3)).value_or(-1);
}

std::vector<SceneObject*> Parts(SceneObject& object, int idp) {
    if (!IsSection(idp)) return {&object};
    std::vector<SceneObject*> parts = object.Children();
    std::erase_if(parts, [](const SceneObject* child) { return child->tag != surface::kJibChild; });
    return parts;
}

}  // namespace tw::jib
