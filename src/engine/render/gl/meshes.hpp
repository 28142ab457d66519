#pragma once

#include "engine/render/gl/objects.hpp"
#include "engine/render/mesh.hpp"

namespace tw::gl {

/// The meshes on the GPU. Each is sent there when it is first bound.
class Meshes {
public:
    /// Answers with the run of the bound indices that is to be drawn. While the form that is asked for
    /// has to wait for a later frame, a finer one serves.
    SubMesh Bind(const MeshPtr& mesh, int subMesh, int coarseness);

    /// In a hurry, only a few coarse forms are made in the frame.
    void BeginFrame(bool isInHurry);

private:
    struct CoarseForm {
        BufferName indices;
        std::uint32_t count = 0;
    };

    struct Upload {
        VertexArrayName layout;
        BufferName vertices, skin, indices;
        /// By sub-mesh and coarseness.
        std::map<std::pair<int, int>, CoarseForm> coarseForms;
    };

    static Upload Send(const Mesh& mesh);

    Copies<Mesh, Upload> uploads_;
    /// How many more indices may be coarsened in this frame.
    long allowance_ = 0;
};

}  // namespace tw::gl
