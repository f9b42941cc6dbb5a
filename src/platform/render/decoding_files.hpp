// Files whose pictures the device decodes itself, away from the frames, as a browser does in its
// workers. The picture loader takes their pixels rather than decoding the files on the frame.
#pragma once

#include <optional>
#include <string_view>

#include "platform/render/pixels.hpp"

namespace platform {

class DecodingFiles {
public:
    enum class State {
        /// Not decoded by the device: the loader reads the file and decodes it itself.
        undecoded,
        /// Being decoded: asked for again on a later frame, it may be ready.
        decoding,
        /// In `pixels`, premultiplied and made as wanted, handed over: the device keeps them no
        /// longer.
        ready,
    };
    /// What the loader makes of a file's pixels: the part that it shows, shrunk to no larger than
    /// `size` on either side. The device makes the same of the pixels that it decodes.
    struct Want {
        /// In the file's pixels, and cut to the picture; all of it when absent.
        std::optional<SDL_Rect> area;
        PixelSize size;
    };
    struct Decoded {
        State state = State::undecoded;
        Pixels pixels;
    };

    virtual ~DecodingFiles() = default;

    /// A picture among the resources. One at hand that is not yet decoded starts decoding. Once
    /// that ends, a picture that was asked for as shown draws the frame again.
    /// The device keeps a picture's pixels apart for each way that it is wanted.
    virtual Decoded takeDecoded(std::string_view name, bool isShown, const Want& want) = 0;
    /// Starts decoding a picture at hand for a later frame, and says whether it is being decoded.
    /// One on its way over the network is left to come when a frame shows it.
    virtual bool decodeAhead(std::string_view name, const Want& want) = 0;
};

/// The part of the pixels that is wanted, resized as the loader resizes it. Empty when the part
/// lies outside the picture.
Pixels madeAsWanted(Pixels pixels, const DecodingFiles::Want& want);

}  // namespace platform
