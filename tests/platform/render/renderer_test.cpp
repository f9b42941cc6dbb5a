#include "platform/render/renderer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "engine/display/flatten.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "platform/render/picture_file.hpp"
#include "player/headless_device.hpp"

namespace platform {
namespace {

using namespace engine;

constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kBlue{255, 0, 0, 255};
constexpr Pixel kLit{255, 255, 255, 255};
constexpr Pixel kDark{0, 0, 0, 255};
constexpr Box kAll{0, 0, 100, 100};

/// The real fonts, and pictures that the test makes, of which some may still be on their way.
struct TestFiles : platform::DiskFiles {
    using platform::DiskFiles::DiskFiles;

    std::optional<std::string> read(Folder folder, std::string_view name) override {
        ++reads[std::string(name)];
        if (arriving.contains(std::string(name))) return std::nullopt;
        const auto found = pictures.find(std::string(name));
        return found != pictures.end() ? found->second : platform::DiskFiles::read(folder, name);
    }
    std::optional<std::string> readStart(Folder folder, std::string_view name,
                                         std::size_t length) override {
        const auto found = pictures.find(std::string(name));
        if (found == pictures.end()) return platform::DiskFiles::readStart(folder, name, length);
        return found->second.substr(0, length);
    }
    bool isArriving(Folder, std::string_view name) override {
        return arriving.contains(std::string(name));
    }
    bool exists(Folder folder, std::string_view name) override {
        return pictures.contains(std::string(name)) || platform::DiskFiles::exists(folder, name);
    }

    std::map<std::string, std::string> pictures;
    std::set<std::string> arriving;
    std::map<std::string, int> reads;
};

/// The same, on a device that decodes the pictures itself: those in `decoded` are done, those in
/// `decoding` still going, and any other is left to the game. It notes how each is wanted.
struct DecodingTestFiles : TestFiles, DecodingFiles {
    using TestFiles::TestFiles;

    Decoded takeDecoded(std::string_view name, bool, const Want& want) override {
        wants.insert_or_assign(std::string(name), want);
        if (decoding.contains(std::string(name))) return {.state = State::decoding};
        auto done = decoded.extract(std::string(name));
        if (done.empty()) return {};
        return {.state = State::ready, .pixels = std::move(done.mapped())};
    }
    bool decodeAhead(std::string_view name, const Want& want) override {
        askedAhead.insert(std::string(name));
        wants.insert_or_assign(std::string(name), want);
        return decoding.contains(std::string(name));
    }

    std::set<std::string> decoding;
    std::map<std::string, Pixels> decoded;
    std::set<std::string> askedAhead;
    std::map<std::string, Want> wants;
};

Pixels filled(int side, Pixel colour) {
    Pixels pixels({side, side});
    std::fill(pixels.all().begin(), pixels.all().end(), colour);
    return pixels;
}

class RendererTest : public testing::Test {
protected:
    void addPicture(const std::string& name, int side, auto pixelAt) {
        Pixels pixels({side, side});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) pixels.row(y)[x] = pixelAt(x, y);
        }
        const auto format = name.ends_with(".jpg") ? PictureFormat::jpeg : PictureFormat::png;
        files.pictures[name] = encodePicture(pixels, format).value();
    }

    static Drawing at(Box box, Look look, Transform transform = {}) {
        return {std::move(look), box, transform, 1, kAll};
    }

    Pixels draw(std::vector<Drawing> drawings, int side = 100) {
        return renderer.capture({{100, 100}, std::move(drawings)}, {side, side});
    }

    player::RecordingLog log;
    TestFiles files{player::builtResources(), "", log};
    Window window = Window::offscreen();
    Renderer renderer{window, files, log};
};

TEST_F(RendererTest, ShrinksFineDetailToItsAverageWithoutDarkFringes) {
    addPicture("stripes.png", 600, [](int x, int) { return x % 3 == 0 ? kLit : Pixel{}; });
    const Drawing stripes = at({0, 0, 37, 37}, PictureLook{"stripes.png"});

    const Pixels onBlack = draw({stripes});
    for (const Pixel pixel : onBlack.row(10).subspan(1, 35)) EXPECT_NEAR(pixel.red, 85, 3);
    const Pixels onWhite = draw({at(kAll, RectLook{}), stripes});
    for (const Pixel pixel : onWhite.row(10)) EXPECT_GE(pixel.red, 254);
}

TEST(Pixels, ResizesAPictureAsLargeAsTheScreenWithoutAGapBetweenItsBands) {
    Pixels large({768, 1136});
    for (int y = 0; y < 1136; ++y) std::ranges::fill(large.row(y), y % 2 ? kLit : kDark);
    const Pixels resized = large.resized({512, 813});
    for (int y = 0; y < 813; ++y) {
        EXPECT_NEAR(resized.row(y)[y % 512].red, 128, 40) << y;
        EXPECT_EQ(resized.row(y)[y % 512].alpha, 255) << y;
    }
}

// Stripes along the side that keeps its length come through it unblurred and in place.
TEST(Pixels, KeepsEachPixelOfTheSideWhoseLengthStays) {
    const auto shade = [](int at) { return Pixel{0, 0, static_cast<std::uint8_t>(at * 9), 255}; };
    for (const bool keepsHeight : {true, false}) {
        Pixels striped({20, 20});
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) striped.row(y)[x] = shade(keepsHeight ? y : x);
        }
        const Pixels resized = striped.resized(keepsHeight ? PixelSize{13, 20} : PixelSize{20, 7});
        for (int y = 0; y < resized.size().height; ++y) {
            for (int x = 0; x < resized.size().width; ++x) {
                EXPECT_EQ(resized.row(y)[x], shade(keepsHeight ? y : x)) << x << ", " << y;
            }
        }
    }
}

TEST_F(RendererTest, TakesTheDoubleSizeFileOnlyWhenThePictureIsShownLarge) {
    addPicture("sheet.png", 64, [](int x, int) { return x < 32 ? kLit : kRed; });
    addPicture("sheet@2x.png", 128, [](int x, int) { return x < 64 ? kLit : kBlue; });
    const PictureLook rightHalf{"sheet.png", Box{32, 0, 64, 64}};

    EXPECT_EQ(draw({at({0, 0, 30, 60}, rightHalf)}).row(5)[0], kRed);
    EXPECT_EQ(draw({at({0, 0, 30, 60}, rightHalf)}, 200).row(5)[0], kBlue);
}

TEST_F(RendererTest, LeavesNoSeamBetweenNeighbours) {
    addPicture("tile.png", 16, [](int, int) { return kLit; });
    for (const int side : {100, 133, 150, 251}) {
        const Pixels picture = draw(
            {at({0, 0, 33, 100}, PictureLook{"tile.png"}), at({33, 0, 67.3, 100}, RectLook{}),
             at({67.3, 0, 100, 41}, RectLook{}), at({67.3, 41, 100, 100}, PictureLook{"tile.png"})},
            side);
        EXPECT_EQ(std::ranges::count(picture.all(), kLit), side * side) << side;
    }
}

TEST_F(RendererTest, KeepsATrimmedPictureInPlaceWhenMirroredAndClipped) {
    addPicture("corner.png", 100, [](int x, int y) { return x < 30 && y < 30 ? kRed : Pixel{}; });
    Drawing mirrored = at(kAll, PictureLook{"corner.png"}, {.a = -1, .tx = 100});
    mirrored.clip = {0, 10, 100, 100};

    const Pixels picture = draw({mirrored});
    EXPECT_EQ(picture.row(20)[72], kRed);
    EXPECT_EQ(picture.row(20)[68], kDark);
    EXPECT_EQ(picture.row(9)[72], kDark);
}

TEST_F(RendererTest, ShowsMaskedDrawingsOnlyWhereTheMaskIsOpaque) {
    addPicture("mask.png", 40, [](int, int y) { return y < 20 ? kLit : Pixel{}; });
    const Pixels picture =
        draw({at(kAll, RectLook{Color::hex(0x0000ff)}), at({20, 20, 60, 60}, BeginMask{"mask.png"}),
              at(kAll, RectLook{Color::hex(0xff0000)}), at({}, EndMask{}),
              at({90, 90, 100, 100}, RectLook{})});

    EXPECT_EQ(picture.row(30)[20], kRed);
    EXPECT_EQ(picture.row(30)[19], kBlue);
    EXPECT_EQ(picture.row(45)[30], kBlue);
    EXPECT_EQ(picture.row(95)[95], kLit);
}

// Masked groups that lie apart are put together in one go; those that overlap one by one.
TEST_F(RendererTest, ShowsEachOfSeveralMaskedGroupsOnlyWhereItsMaskIsOpaque) {
    // A triangle, which leaves clear parts within the mask's bounds.
    addPicture("mask.png", 40, [](int x, int y) { return x + y < 40 ? kLit : Pixel{}; });
    const std::vector<std::vector<Box>> cases{
        {{0, 0, 40, 40}, {60, 0, 100, 40}, {0, 60, 40, 100}},
        {{40, 40, 80, 80}, {20, 20, 60, 60}},
        {{0, 0, 40, 40}, {50, 50, 90, 90}, {60, 60, 100, 100}}};
    const std::vector<std::pair<Color, Pixel>> colours{
        {Color::hex(0xff0000), kRed}, {Color::hex(0xffffff), kLit}, {Color::hex(0x000000), kDark}};
    for (const auto& masks : cases) {
        std::vector<Drawing> drawings{at(kAll, RectLook{Color::hex(0x0000ff)})};
        for (std::size_t i = 0; i < masks.size(); ++i) {
            drawings.insert(drawings.end(),
                            {at(masks[i], BeginMask{"mask.png"}),
                             at(kAll, RectLook{colours[i].first}), at({}, EndMask{})});
        }
        const Pixels picture = draw(drawings);
        for (int y = 5; y < 100; y += 10) {
            for (int x = 5; x < 100; x += 10) {
                Pixel wanted = kBlue;
                for (std::size_t i = 0; i < masks.size(); ++i) {
                    const Box& mask = masks[i];
                    if (x >= mask.xMin && y >= mask.yMin && x - mask.xMin + y - mask.yMin < 40) {
                        wanted = colours[i].second;
                    }
                }
                EXPECT_EQ(picture.row(y)[x], wanted)
                    << masks.size() << " masks, at " << x << ", " << y;
            }
        }
    }
}

TEST_F(RendererTest, RepaintingWhatChangedGivesTheSamePictureAsPaintingAfresh) {
    SeededRandom random(7);
    const auto anyMesh = [&] {
        const Vec2 centre{random.between(0, 900) / 9.0, random.between(0, 900) / 9.0};
        const RectLook look{Color::hex(random.between(0, 0xffffff)), 5. * random.between(0, 1), 2};
        const Size size{1. * random.between(5, 60), 1. * random.between(5, 60)};
        const auto turn = Transform::placing(centre, 30 * random.between(0, 1), {1, 1});
        return Mesh::ofRect(look, {Box::around({}, size), turn}, 0.5 * random.between(1, 2));
    };
    Canvas kept(window.renderer(), {100, 100});
    std::vector<Mesh> meshes;
    for (int round = 0; round < 60; ++round) {
        const auto place = [&] { return meshes.begin() + random.between(0, meshes.size() - 1); };
        meshes.insert(meshes.empty() ? meshes.end() : place(), anyMesh());
        if (round % 3 == 1) *place() = anyMesh();
        if (round % 4 == 3) meshes.erase(place());

        Canvas fresh(window.renderer(), {100, 100});
        fresh.paint(meshes);
        kept.paint(meshes);
        ASSERT_TRUE(kept.read() == fresh.read()) << round;
    }
}

TEST_F(RendererTest, ReadsWhatIsAboutToShowOnceAheadWhetherItIsWantedSoonOrLate) {
    for (const Pixel colour : {kRed, kBlue}) {
        const std::string file = colour == kRed ? "soon.png" : "late.png";
        addPicture(file, 64, [&](int, int) { return colour; });
        const Drawing picture = at(kAll, PictureLook{file});
        renderer.capture({{100, 100}, {}, {picture}}, {100, 100});
        EXPECT_EQ(files.reads[file], 1) << file;
        // Soon, it may still be decoding; late, it is done and waits to be kept.
        if (colour == kBlue) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(renderer.capture({{100, 100}, {picture}}, {100, 100}).row(50)[50], colour);
        EXPECT_EQ(files.reads[file], 1) << file;
    }
}

// Without threads, the upcoming pictures wait for frames that have nothing of their own to
// decode, and such a frame decodes at least one of them. One still on its way is not asked for.
TEST_F(RendererTest, WithoutThreadsReadsAheadOnFramesThatDecodeNothingElse) {
    SpriteCache cache(window.renderer());
    PictureLoader loader(cache, files, log, {.hasThreads = false, .budget = {}});
    addPicture("far.png", 64, [](int, int) { return kRed; });
    files.arriving = {"far.png"};
    std::vector<PictureRequest> upcoming{{"far.png", {}, {64, 64}}};
    for (const std::string file : {"one.png", "two.png", "three.png"}) {
        addPicture(file, 64, [](int, int) { return kRed; });
        upcoming.push_back({files.pictures.find(file)->first, {}, {64, 64}});
    }
    addPicture("shown.png", 64, [](int, int) { return kBlue; });
    const PictureRequest shown{"shown.png", {}, {64, 64}};

    loader.prepare({shown}, upcoming);
    EXPECT_EQ(files.reads.size(), 1u);
    loader.prepare({shown}, upcoming);
    EXPECT_EQ(files.reads.size(), 2u);
    loader.decodeUpcoming();
    loader.decodeUpcoming();
    EXPECT_EQ(files.reads.size(), 4u);
    EXPECT_FALSE(files.reads.contains("far.png"));
    for (const PictureRequest& request : std::span(upcoming).subspan(1)) {
        ASSERT_NE(loader.load(request), nullptr);
        EXPECT_EQ(files.reads[std::string(request.file)], 1) << request.file;
    }
    loader.decodeUpcoming();
    EXPECT_EQ(files.reads.size(), 4u);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Once the screen is sharp, a picture that comes over the network is read ahead from its
// double-size copy as soon as that has come, though its plain copy never does.
TEST_F(RendererTest, WithoutThreadsReadsAheadTheDoubleSizeCopyOnceTheScreenIsSharp) {
    SpriteCache cache(window.renderer());
    PictureLoader loader(cache, files, log, {.hasThreads = false, .budget = {}});
    for (const std::string name : {"shown", "next"}) {
        addPicture(name + ".png", 64, [](int, int) { return kRed; });
        addPicture(name + "@2x.png", 128, [](int, int) { return kBlue; });
    }
    files.arriving = {"shown.png", "next.png"};
    loader.prepare({{"shown.png", {}, {128, 128}}}, {{"next.png", {}, {32, 32}}});
    loader.decodeUpcoming();
    EXPECT_EQ(files.reads["next@2x.png"], 1);
    EXPECT_FALSE(files.reads.contains("next.png"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// A hidden panel that waits to be opened is read ahead while the screen stands still, so its
// first opening has nothing left to read.
TEST_F(RendererTest, ReadsAWaitingPanelAheadOfItsOpening) {
    addPicture("panel.png", 64, [](int, int) { return kBlue; });
    const auto root = std::make_shared<Group>();
    const auto panel = root->add();
    panel->isVisible = false;
    panel->showsNext = true;
    panel->add<Image>("panel.png", Size{100, 100})->moveTo({50, 50});

    renderer.capture(flatten(*root, {100, 100}), {100, 100});
    EXPECT_EQ(files.reads["panel.png"], 1);
    panel->isVisible = true;
    EXPECT_EQ(renderer.capture(flatten(*root, {100, 100}), {100, 100}).row(50)[50], kBlue);
    EXPECT_EQ(files.reads["panel.png"], 1);
}

// Without threads, an idle frame takes the cheapest picture first, whatever order they came in,
// and none at all while the player touches the screen.
TEST_F(RendererTest, WithoutThreadsReadsTheCheapestAheadFirstAndNothingWhileHeld) {
    SpriteCache cache(window.renderer());
    PictureLoader loader(cache, files, log, {.hasThreads = false, .budget = {}});
    std::vector<PictureRequest> upcoming;
    for (const auto& [file, side] :
         {std::pair{"large.png", 96}, std::pair{"small.png", 16}, std::pair{"middle.png", 48}}) {
        addPicture(file, side, [](int, int) { return kRed; });
        upcoming.push_back({files.pictures.find(file)->first, {}, {16, 16}});
    }
    loader.holdReadAhead(true);
    loader.prepare({}, upcoming);
    loader.decodeUpcoming();
    EXPECT_TRUE(files.reads.empty());

    loader.holdReadAhead(false);
    const std::vector<std::string> cheapestFirst{"small.png", "middle.png", "large.png"};
    for (std::size_t decoded = 1; decoded <= cheapestFirst.size(); ++decoded) {
        loader.decodeUpcoming();
        EXPECT_EQ(files.reads.size(), decoded);
        EXPECT_EQ(files.reads[cheapestFirst[decoded - 1]], 1) << cheapestFirst[decoded - 1];
    }
}

TEST_F(RendererTest, NamesAMissingOrDamagedPictureOnce) {
    files.pictures["damaged.png"] = "not a picture";
    for (const int side : {100, 200}) {
        draw({at(kAll, PictureLook{"gone.png"}), at(kAll, PictureLook{"damaged.png"})}, side);
    }
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("gone.png"),
                                                 testing::HasSubstr("damaged.png")));
}

// Over a network only the header is there at first: the wanted copy alone is asked for, and
// it shows once it has arrived, with nothing logged while it was on its way.
TEST_F(RendererTest, ShowsAPictureOnItsWayOnceItArrivesWithoutNamingItMissing) {
    addPicture("far.png", 64, [](int, int) { return kRed; });
    addPicture("far@2x.png", 128, [](int, int) { return kBlue; });
    const Drawing picture = at(kAll, PictureLook{"far.png"});
    for (const auto& [side, wanted] : {std::pair{50, "far.png"}, std::pair{200, "far@2x.png"}}) {
        const Pixel colour = side == 50 ? kRed : kBlue;
        files.arriving = {"far.png", "far@2x.png"};
        files.reads.clear();
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_NE(draw({picture}, side).row(side / 2)[side / 2], colour) << wanted;
            // The picture is asked for on the next frame, and decoded ahead too.
            renderer.capture({{100, 100}, {picture}, {picture}}, {side, side});
        }
        EXPECT_EQ(files.reads.size(), 1u) << wanted;
        EXPECT_GT(files.reads[wanted], 1) << wanted;
        files.arriving.clear();
        EXPECT_EQ(draw({picture}, side).row(side / 2)[side / 2], colour);
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// A screen that draws one picture from its double-size copy draws from that copy every other
// picture that comes over the network, even one shown small and asked for first in the same
// frame, and a JPEG from its own double-size JPEG, so that no picture comes in both copies. One
// already at hand is read as it is.
TEST_F(RendererTest, OverANetworkTakesEachPictureInOneCopyOnceTheScreenIsSharp) {
    for (const std::string name : {"small.png", "photo.jpg", "near.png", "large.png"}) {
        const auto dot = name.rfind('.');
        addPicture(name, 64, [](int, int) { return kRed; });
        addPicture(name.substr(0, dot) + "@2x" + name.substr(dot), 128,
                   [](int, int) { return kBlue; });
    }
    files.arriving = {"small.png", "small@2x.png", "photo.jpg", "photo@2x.jpg"};
    const std::vector<Drawing> drawings{at({0, 0, 20, 20}, PictureLook{"small.png"}),
                                        at({80, 0, 100, 20}, PictureLook{"photo.jpg"}),
                                        at({20, 0, 40, 20}, PictureLook{"near.png"}),
                                        at({0, 20, 100, 100}, PictureLook{"large.png"})};
    draw(drawings, 200);
    for (const std::string plain : {"small.png", "photo.jpg"}) {
        EXPECT_FALSE(files.reads.contains(plain)) << plain;
    }
    EXPECT_TRUE(files.reads.contains("small@2x.png"));
    EXPECT_TRUE(files.reads.contains("photo@2x.jpg"));
    // The double-size copies have come; the plain ones are never fetched.
    files.arriving = {"small.png", "photo.jpg"};
    const Pixels picture = draw(drawings, 200);
    EXPECT_EQ(picture.row(20)[20], kBlue);
    EXPECT_EQ(picture.row(20)[60], kRed);
    EXPECT_EQ(picture.row(100)[100], kBlue);
    // Lossy, but blue rather than red.
    const Pixel photo = picture.row(20)[180];
    EXPECT_GT(photo.blue, 200);
    EXPECT_LT(photo.red, 60);
    for (const std::string plain : {"small.png", "photo.jpg"}) {
        EXPECT_FALSE(files.reads.contains(plain)) << plain;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Where the device decodes the pictures, a frame takes their pixels rather than the file, draws
// nothing while one is still being decoded, and decodes itself, or names, one that the device
// leaves to it.
TEST_F(RendererTest, TakesThePixelsThatTheDeviceDecodesAndDecodesWhatItLeaves) {
    addPicture("decoded.png", 128, [](int, int) { return kRed; });
    addPicture("left.png", 128, [](int, int) { return kRed; });
    DecodingTestFiles device{player::builtResources(), "", log};
    device.pictures = files.pictures;
    device.pictures["damaged.png"] = "not a picture";
    device.decoding = {"decoded.png"};
    Renderer decoding{window, device, log};
    const auto centre = [&](const std::string& file) {
        return decoding.capture({{100, 100}, {at(kAll, PictureLook{file})}}, {100, 100})
            .row(50)[50];
    };

    EXPECT_NE(centre("decoded.png"), kBlue);
    device.decoding.clear();
    device.decoded["decoded.png"] = filled(128, kBlue);
    EXPECT_EQ(centre("decoded.png"), kBlue);
    EXPECT_EQ(centre("left.png"), kRed);
    centre("damaged.png");
    EXPECT_EQ(device.reads, (std::map<std::string, int>{{"damaged.png", 1}, {"left.png", 1}}));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("damaged.png")));
}

// The device is asked for the part of the file that is shown, in the pixels of the copy that it
// decodes, and for the size of the level at which it is shown; the frame takes what it makes as
// it is, neither cut nor resized again.
TEST_F(RendererTest, AsksTheDeviceForThePartAndSizeThatItShows) {
    addPicture("sheet.png", 64, [](int, int) { return kRed; });
    addPicture("sheet@2x.png", 128, [](int, int) { return kRed; });
    struct Case {
        std::optional<Box> source;
        Size shown;
        std::string file;
        std::optional<SDL_Rect> area;
        PixelSize size;
    };
    const std::vector<Case> cases{
        {{}, {64, 64}, "sheet.png", {}, {64, 64}},
        {{}, {30, 45}, "sheet.png", {}, {32, 51}},
        {Box{8.4, 0, 40.4, 16}, {30, 15}, "sheet.png", SDL_Rect{8, 0, 32, 16}, {32, 16}},
        {Box{8.4, 0, 40.4, 16}, {60, 30}, "sheet@2x.png", SDL_Rect{17, 0, 64, 32}, {64, 32}},
    };
    for (const Case& test : cases) {
        DecodingTestFiles device{player::builtResources(), "", log};
        device.pictures = files.pictures;
        device.decoded[test.file] = filled(7, kBlue);
        SpriteCache cache(window.renderer());
        PictureLoader loader(cache, device, log);
        const auto sprite = loader.load({"sheet.png", test.source, test.shown});

        ASSERT_TRUE(device.wants.contains(test.file)) << test.file;
        const DecodingFiles::Want& want = device.wants.at(test.file);
        EXPECT_EQ(want.size, test.size) << test.file;
        const auto areaOf = [](const std::optional<SDL_Rect>& area) {
            return area ? std::vector{area->x, area->y, area->w, area->h} : std::vector<int>{};
        };
        EXPECT_EQ(areaOf(want.area), areaOf(test.area)) << test.file;
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->wholeSize, (PixelSize{7, 7}));
        EXPECT_THAT(device.reads, testing::IsEmpty());
    }
}

// Without threads, upcoming pictures go to the device to decode as soon as they are known, and
// an idle frame takes them once they are done. It decodes itself the one that the device leaves.
TEST_F(RendererTest, WithoutThreadsHasTheDeviceDecodeUpcomingPicturesAtOnce) {
    DecodingTestFiles device{player::builtResources(), "", log};
    SpriteCache cache(window.renderer());
    PictureLoader loader(cache, device, log, {.hasThreads = false, .budget = {}});
    const std::vector<std::string> files{"ahead.png", "left.png"};
    std::vector<PictureRequest> upcoming;
    for (const std::string& file : files) {
        addPicture(file, 64, [](int, int) { return kRed; });
        device.pictures[file] = this->files.pictures[file];
        upcoming.push_back({device.pictures.find(file)->first, {}, {64, 64}});
    }
    device.decoding = {"ahead.png"};

    loader.prepare({}, upcoming);
    EXPECT_EQ(device.askedAhead, std::set<std::string>(files.begin(), files.end()));
    loader.decodeUpcoming();
    EXPECT_EQ(device.reads, (std::map<std::string, int>{{"left.png", 1}}));
    device.decoding.clear();
    device.decoded["ahead.png"] = filled(64, kBlue);
    loader.decodeUpcoming();
    EXPECT_TRUE(device.decoded.empty());
    EXPECT_NE(loader.load(upcoming[0]), nullptr);
    EXPECT_EQ(device.reads, (std::map<std::string, int>{{"left.png", 1}}));
}

TEST_F(RendererTest, DropsTheLongestUnusedSpritesButNeverOneInUse) {
    SpriteCache cache(window.renderer());
    const Cutout megabyte{Pixels({512, 512})};
    const SharedSprite held = cache.add("held", megabyte);
    for (const char* key : {"used", "old", "new"}) cache.add(key, megabyte);
    cache.find("used");

    cache.shrinkTo(4 << 20);
    EXPECT_FALSE(cache.find("old"));
    EXPECT_TRUE(cache.find("held") && cache.find("used") && cache.find("new"));
}

TEST_F(RendererTest, CentresCapitalsAndTheirOutline) {
    Typesetter typesetter(files, log);
    for (const char* font : {"Mecha", "Arial", "Fallback"}) {
        for (const double outline : {0, 3}) {
            const Pixels text = typesetter.draw(
                {"HOH", {.font = font, .size = 20, .outlineWidth = outline}}, {2, 2});
            const SDL_Rect ink = text.drawnArea();
            EXPECT_NEAR(ink.x + ink.w / 2.0, text.size().width / 2.0, 1) << font << outline;
            EXPECT_NEAR(ink.y + ink.h / 2.0, text.size().height / 2.0, 1) << font << outline;
        }
    }
}

TEST_F(RendererTest, WrapsTextAndBorrowsMissingLetters) {
    Fonts& fonts = renderer.fonts();
    const double line = fonts.measure("", {}).height;
    const TextStyle narrow{.wrapWidth = fonts.measure("one two", {}).width + 1};
    const std::pair<const char*, int> cases[] = {
        {"one two", 1}, {"one two one", 2}, {"one\n\ntwo", 3}, {"WWWWW", 2}, {"\xff\xfe", 1}};
    for (const auto& [text, lines] : cases) {
        EXPECT_DOUBLE_EQ(fonts.measure(text, narrow).height, lines * line) << text;
        EXPECT_LE(fonts.measure(text, narrow).width, narrow.wrapWidth) << text;
    }
    EXPECT_EQ(fonts.measure("♥", {.font = "Mecha"}), fonts.measure("♥", {.font = "Fallback"}));
}

TEST_F(RendererTest, DrawsEmojiInTheirOwnColoursAtTheSizeOfTheText) {
    Typesetter typesetter(files, log);
    const auto colourful = [](const Pixels& picture) {
        const auto all = picture.all();
        return std::count_if(all.begin(), all.end(), [](Pixel pixel) {
            const auto [low, high] = std::minmax({pixel.red, pixel.green, pixel.blue});
            return pixel.alpha > 200 && high - low > 80;
        });
    };
    // A joined cook, a flag, a heart asked for in colour and a skin tone are one picture each.
    const double oneEmoji = typesetter.measure("🐣", {}).width;
    for (const char* emoji : {"🐣", "👨‍🍳", "🇫🇷", "❤️", "👍🏽"}) {
        for (const char* font : {"Mecha", "Arial"}) {
            const TextStyle style{.font = font, .size = 20, .outlineWidth = 2};
            EXPECT_DOUBLE_EQ(typesetter.measure(emoji, style).width, oneEmoji * 20 / 16) << emoji;
            const Pixels drawn = typesetter.draw({emoji, style}, {2, 2});
            EXPECT_GT(colourful(drawn), 200) << emoji << font;
            EXPECT_NEAR(drawn.drawnArea().h, 2 * (20 + 2 * 2), 8) << emoji << font;
        }
    }
    EXPECT_NEAR(oneEmoji, 16 * 1.25, 2);
    EXPECT_NEAR(typesetter.measure("A🐣🐣", {}).width,
                typesetter.measure("A", {}).width + 2 * oneEmoji, 0.5);
}

// In a browser the fallback fonts come after the first screen: a text set without one is set
// again once it is here, and nothing is named missing meanwhile.
TEST_F(RendererTest, SetsATextAgainOnceAFallbackFontOnItsWayArrives) {
    const auto colourful = [](const Pixels& picture) {
        return std::ranges::count_if(picture.all(), [](Pixel pixel) {
            const auto [low, high] = std::minmax({pixel.red, pixel.green, pixel.blue});
            return pixel.alpha > 200 && high - low > 80;
        });
    };
    const Drawing text = at(kAll, TextLook{"A🐣", {.font = "Mecha", .size = 30}});
    Fonts& fonts = renderer.fonts();
    files.arriving = {"assets/fonts/Emoji.ttf", "assets/fonts/Fallback.ttf"};
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(colourful(draw({text})), 0);
    // Nothing is refused on a guess while the fonts that might have it are on their way.
    EXPECT_TRUE(fonts.canDraw(U'\ue000', {.font = "Mecha"}));

    files.arriving.clear();
    EXPECT_GT(colourful(draw({text})), 100);
    EXPECT_FALSE(fonts.canDraw(U'\ue000', {.font = "Mecha"}));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(RendererTest, KnowsWhichLettersNoFontHas) {
    Fonts& fonts = renderer.fonts();
    for (const char32_t letter :
         {U'é', U'Ж', U'ß', U'♥', U'€', U'🐣', U'\ufe0f', U'\u200d', U'か', U'カ', U'日'}) {
        EXPECT_TRUE(fonts.canDraw(letter, {.font = "Mecha"}))
            << std::hex << static_cast<std::uint32_t>(letter);
    }
    for (const char32_t letter : {U'\ue000', U'\u0378', U'\U0010fffd'}) {
        EXPECT_FALSE(fonts.canDraw(letter, {})) << std::hex << static_cast<std::uint32_t>(letter);
    }
}

}  // namespace
}  // namespace platform
