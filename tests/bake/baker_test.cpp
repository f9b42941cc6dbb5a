/*
 * Bakes small SVG drawings in a scratch project and checks the files, pixels and errors that come
 * out. Each test draws its sources, then passes manifest entries to bake(), which writes the
 * manifest and runs the baker on the whole project. Later calls in a test find the output of
 * earlier ones, which is how the tests see what is baked again, kept or deleted.
 */
#include "bake/baker.hpp"

#include <gmock/gmock.h>
#include <png.h>
#include <unistd.h>

#include <utility>

#include "bake/bitmap.hpp"
#include "bake/files.hpp"
#include "bake/manifest.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Both places the project can have lie under the scratch folder, so removing that cleans up after
// a move too. The process id in its name keeps test programs that run side by side apart.
class Baker : public testing::Test {
protected:
    Baker() { writeFile(art() / "palettes.json", R"({"red": ["#ff0000"], "green": ["#00ff00"]})"); }
    ~Baker() override { fs::remove_all(scratch_); }

    fs::path art() const { return project_ / "art"; }
    fs::path images() const { return project_ / "resources/assets/images"; }

    void moveProject() {
        // The paths of art() and images() are worked out from project_ at each call, so they
        // follow the move.
        const fs::path old = std::exchange(project_, scratch_ / "elsewhere");
        fs::rename(old, project_);
    }

    void draw(const std::string& file, const std::string& shapes,
              const std::string& viewBox = "0 0 10 10") {
        writeFile(art() / file, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox +
                                    "'>" + shapes + "</svg>");
    }

    // Replaces the manifest, so an entry left out of a later call is no longer named. A fault in a
    // picture comes back in the report, while a fault in the manifest throws.
    Report bake(const std::string& entries) {
        writeFile(art() / "manifest.json", R"({"pictures": [)" + entries + "]}");
        return bakePictures(readManifests(art()), readPalettes(art()), project_ / "resources");
    }

    // Reads the file as rows of RGBA from the top, without padding, so (x, y) is at y * width + x.
    // If the file cannot be read, the size stays zero and at() throws, which fails the test.
    Pixel pixel(const std::string& file, std::size_t x, std::size_t y) const {
        png_image image{.version = PNG_IMAGE_VERSION};
        png_image_begin_read_from_file(&image, (images() / file).c_str());
        image.format = PNG_FORMAT_RGBA;
        std::vector<Pixel> pixels(std::size_t{image.width} * image.height);
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        return pixels.at(y * image.width + x);
    }

private:
    fs::path scratch_ = fs::path(testing::TempDir()) / ("bake-" + std::to_string(getpid()));
    fs::path project_ = scratch_ / "project";
};

TEST_F(Baker, BakesOnlyWhatChangedAndDeletesWhatIsNoLongerNamed) {
    draw("part.svg", "<rect width='5' height='5'/>");
    draw("whole.svg", "<image href='part.svg' width='10' height='10'/>");
    draw("other.svg", "<rect width='5' height='5'/>");
    const std::string whole = R"({"source": "whole.svg", "output": "a.png", "thumbnail": true})";
    const std::string both = whole + R"(, {"source": "other.svg", "output": "b.jpg"})";
    EXPECT_EQ(bake(both).baked, 2);
    // A JPEG file begins with these two bytes, so the output's extension has chosen the format.
    EXPECT_THAT(readFile(images() / "b.jpg"), testing::StartsWith("\xff\xd8"));

    moveProject();
    // Nothing is baked again after the move, so what the baker remembers must not depend on the
    // project's absolute path.
    EXPECT_EQ(bake(both).baked, 0);
    draw("part.svg", "<rect width='6' height='6'/>");
    // Only whole.svg includes part.svg, so other.svg is left alone.
    EXPECT_EQ(bake(both).baked, 1);
    fs::remove(images() / "a@2x.png");
    // One missing file of the four is enough to bake the picture again. This manifest no longer
    // names b.jpg, which therefore goes.
    EXPECT_EQ(bake(whole).baked, 1);
    EXPECT_EQ(filesUnder(images()), Paths({"a.png", "a@2x.png", "a_thumb.png", "a_thumb@2x.png"}));
}

// The tile is included twice with the same class and clip id but other values, so a name that
// leaked from one copy would show in the other. The black stroke around both must not be inherited
// either, or it would cover the pixels checked in the corners.
TEST_F(Baker, IncludesStaySharpAndKeepTheirOwnNamesAndPaint) {
    draw("parts/tile.svg",
         "<style>.a { fill: {{paint}} }</style>"
         "<clipPath id='c'><rect width='{{share*2}}' height='10'/></clipPath>"
         "<rect class='a' width='10' height='10' clip-path='url(#c)'/>");
    draw(
        "row.svg",
        "<g stroke='#000'>"
        "<image href='parts/{{part}}.svg' width='10' height='10' data-paint='#00f' data-share='2'/>"
        "<image href='parts/tile.svg' x='10' width='10' height='10' data-paint='#f00'/></g>",
        "0 0 20 10");
    ASSERT_THAT(bake(R"({"source": "row.svg", "output": "a.png", "size": [400, 100],
                         "values": {"part": "tile", "share": 5}})")
                    .errors,
                IsEmpty());
    // The 20 units across become 400 pixels, 20 each. The left tile's own share of 2 wins over the
    // manifest's 5 and clips it to 2 * 2 = 4 units, so blue ends after pixel 79 without a blurred
    // edge.
    EXPECT_EQ(pixel("a.png", 79, 0), kBlue);
    EXPECT_EQ(pixel("a.png", 80, 0), (Pixel{0, 0, 255, 0})) << "clear, but not black";
    // The right tile has no share of its own and takes the manifest's 5, which gives 5 * 2 = 10
    // units, its full width.
    EXPECT_EQ(pixel("a.png", 399, 99), kRed);
}

TEST_F(Baker, VariantsSwapColoursAllAtOnce) {
    draw("blue.svg", "<rect width='10' height='10' style='fill:#0000FF'/>");
    draw("flag.svg",
         "<rect width='5' height='10' fill='#f00'/><image href='blue.svg' x='5' width='10' "
         "height='10'/>");
    bake(R"({"source": "flag.svg", "recolour": {"#0000ff": "#ff0000"}, "variants": [
               {"output": "a.png", "recolour": {"#ff0000": "#0000ff"}},
               {"output": "b.png", "recolour": {"red": "green"}}]})");
    // The entry turns blue to red and this variant red to blue. Applied one after the other, they
    // would bring one half back to its old colour; applied at once, the halves swap. The spellings
    // #f00 and #0000FF match the long lower-case ones.
    EXPECT_EQ(pixel("a.png", 2, 5), kBlue);
    EXPECT_EQ(pixel("a.png", 7, 5), kRed);
    // Here the variant names palettes, and the red that came from blue is not turned green in a
    // second step.
    EXPECT_EQ(pixel("b.png", 2, 5), kGreen);
    EXPECT_EQ(pixel("b.png", 7, 5), kRed);
}

TEST_F(Baker, AWornPictureLandsWhereItWasDrawn) {
    // Beyond the viewBox, which must not clip it.
    draw("dot.svg", "<rect x='38' y='-62' width='4' height='4' fill='#f00'/>");
    bake(R"({"source": "dot.svg", "output": "items/Costume5.png", "fit": "accessory"})");
    // The game centres this one on (-1.92, -14.77) and scales it by (0.5, 0.54).
    EXPECT_EQ(pixel("items/Costume5.png", 388, 286), kRed);
    // This fit gives a single file, with no @2x one beside it.
    EXPECT_EQ(filesUnder(images()), Paths{"items/Costume5.png"});
}

TEST_F(Baker, AFaultyPictureIsNamedOnEveryRunAndStopsNoOther) {
    const std::pair<const char*, const char*> faults[] = {
        {"<rect>", "bad.svg:1"},
        {"<image href='gone.svg'/>", "gone.svg"},
        {"<image href='bad.svg'/>", "includes itself"},
        {"<text>{{label}}</text>", "{{label}}"},
        {"<circle r='150'/>", "clipped"},
    };
    draw("good.svg", "");
    for (const auto& [shapes, message] : faults) {
        draw("bad.svg", shapes);
        // The second run must report the fault again, so a failed picture may not count as up to
        // date.
        for (int run = 0; run < 2; ++run) {
            EXPECT_THAT(bake(R"({"source": "bad.svg", "output": "a.png", "fit": "costume"},
                                {"source": "good.svg", "output": "b.png"})")
                            .errors,
                        ElementsAre(HasSubstr(message)));
        }
    }
    EXPECT_TRUE(fs::exists(images() / "b.png"));
}

// Refused are an output named twice, one that leaves the images folder, an unknown field and a
// missing output. These throw and so stop the whole bake, unlike the faults of a single picture.
TEST_F(Baker, RefusesAFaultyManifest) {
    for (const char* entries : {
             R"({"source": "a.svg", "output": "a.png", "variants": [{"output": "a.png"}]})",
             R"({"source": "a.svg", "output": "../a.png"})",
             R"({"source": "a.svg", "output": "a.png", "recolor": {}})",
             R"({"source": "a.svg"})",
         }) {
        EXPECT_THROW(bake(entries), std::runtime_error) << entries;
    }
}

}  // namespace
}  // namespace bake
