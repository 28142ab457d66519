#pragma once

#include <string>
#include <vector>

#include "engine/host/window.hpp"
#include "engine/image/image.hpp"
#include "engine/scene/runtime.hpp"

namespace tw::sheets {

/// A floor and a camera, off screen, for taking the pictures of a contact sheet.
class Studio {
public:
    Studio(int width, int height);

    Scene& GetScene() const { return runtime_.CurrentScene(); }

    /// The scene from the given Euler angles, with so many metres round `centre` from top to bottom.
    Image Shoot(Vec3 angles, Vec3 centre, float height);

private:
    Window window_;
    Runtime runtime_;
    SceneObject& camera_;
};

struct Cell {
    Image picture;
    std::string caption;
};

/// Lays out pictures of one size in rows, and saves them as a JPEG.
void SaveSheet(const std::vector<Cell>& cells, int columns, const std::string& path);

}  // namespace tw::sheets
