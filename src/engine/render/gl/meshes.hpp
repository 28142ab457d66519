#pragma once

#include "engine/render/gl/objects.hpp"
#include "engine/render/mesh.hpp"

namespace tw::gl {

/// The meshes on the GPU. Each is sent there when it is first bound.
class Meshes {
public:
    void Bind(const MeshPtr& mesh);
    void Sweep() { uploads_.Sweep(); }

private:
    struct Upload {
        VertexArrayName layout;
        BufferName vertices, skin, indices;
    };

    static Upload Send(const Mesh& mesh);

    Copies<Mesh, Upload> uploads_;
};

}  // namespace tw::gl
