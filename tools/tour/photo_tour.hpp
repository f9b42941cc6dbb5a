// A tour that writes every screen as NAME.png, through the real renderer.
#pragma once

#include <filesystem>

#include "platform/render/renderer.hpp"
#include "tour/tour.hpp"

namespace tour {

class PhotoTour : public Tour {
public:
    PhotoTour(platform::Renderer& renderer, std::filesystem::path folder, DeviceOptions options)
        : Tour(std::move(options)), renderer_(renderer), folder_(std::move(folder)) {}

    void shoot(const std::string& name) override;
    void shootSheet(const std::string& name, const std::vector<Frame>& frames, Box crop,
                    int columns) override;

private:
    void write(const std::string& name, const Frame& frame, double zoom);

    platform::Renderer& renderer_;
    std::filesystem::path folder_;
};

}  // namespace tour
