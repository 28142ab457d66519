#pragma once

#include <deque>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace tw {

/// The outline of what is selected and the shine of what glows. Both are copies of the piece,
/// shifted all round and drawn just before it: no pass over the screen, and walls hide them.
class Halos {
public:
    Halos(const View& view, double seconds);

    /// Takes the piece if its layer asks for a halo.
    bool Take(const Piece& piece);

    const std::vector<Piece>& Copies() const { return copies_; }
    /// To be drawn through everything, before the bodies: they remain where the selection is hidden.
    const std::vector<Piece>& Ghosts() const { return ghosts_; }
    /// What was taken, brightened.
    const std::vector<Piece>& Bodies() const { return bodies_; }

private:
    void AddRing(const Piece& piece, const Material& material, float radius, int count, Color tint);
    const Material& Brightened(const Material& material, Color light);

    const View& view_;
    float pulse_;
    std::deque<Material> materials_;
    std::vector<Piece> copies_, ghosts_, bodies_;
};

}  // namespace tw
