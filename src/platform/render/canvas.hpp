// A texture that keeps its picture, so that only what has changed is painted again. Where OpenGL
// runs on the processor, that is most of the cost of a frame.
#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.hpp"

namespace platform {

class Canvas {
public:
    Canvas(SDL_Renderer& renderer, PixelSize size);

    PixelSize size() const { return size_; }
    SDL_Texture* texture() { return picture_.get(); }

    /// Makes it show these meshes, from back to front, on black. Returns the areas that changed.
    std::vector<SDL_Rect> paint(std::vector<Mesh> meshes);
    Pixels read();

private:
    using Meshes = std::span<const Mesh>;

    void repaint(const SDL_Rect& area);
    std::vector<Mesh>::const_iterator endOfMasked(std::vector<Mesh>::const_iterator mask) const;
    /// Where the area shows several masked groups that lie apart, puts them all together in the
    /// layer at once, so that the drawing waits for the layer once rather than once for each.
    bool putTogetherApart(std::vector<Mesh>::const_iterator first, const SDL_Rect& area);
    /// Draws the masked meshes into the layer, within the visible part of the mask.
    void putTogether(const Mesh& mask, Meshes meshes, const SDL_Rect& visible);
    /// Lays that part of the layer over the picture.
    void showLayer(const SDL_Rect& visible);
    void draw(const Mesh& mesh, const SDL_Rect& area);
    void draw(const Mesh& mesh, const SDL_Rect& area, SDL_BlendMode blend);
    void fill(const SDL_Rect& area, Uint8 alpha);

    SDL_Renderer& renderer_;
    PixelSize size_;
    Texture picture_;
    /// Where masked meshes are put together; made when the first mask is met.
    Texture layer_;
    std::vector<Mesh> meshes_;
    bool isBlank_ = true;
};

}  // namespace platform
