// Saved files in a real, temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "game/utility/file_parsing.hpp"
#include "player/headless_device.hpp"
#include "player/temp_folder.hpp"

namespace game {

// Keeps the folder, log and clock for the whole test while the store in saves can be replaced,
// which is what makes a second start() a later run on the same files.
class SavesTest : public testing::Test {
protected:
    static constexpr const char* kHat = "assets/images/items/Hat1.2.png";
    static constexpr const char* kChair = "assets/images/deco_menu/Furniture/furniture11.png";

    // The same name gives equal entries: unit("corn") is {"corn", "assets/images/corn.png",
    // "button_corn"} each time, so a list can hold true duplicates.
    static InventoryEntry unit(const std::string& name) {
        return {name, "assets/images/" + name + ".png", "button_" + name};
    }

    /// A new run on the same folder.
    void start() {
        log.errors.clear();
        // Destroys the previous store before building the next, so no reference into the old one
        // may be used after this.
        saves.emplace(files, log, clock);
        saves->initUserData();
    }

    /// Leaves no file as a new game has it.
    void play() {
        saves->changePetData([](PetData& pet) {
            pet.level = 12;
            pet.accessories["hats"] = {kHat, -0.043, -0.013};
            pet.petXScale = pet.petYScale = 1.65;
        });
        for (const char* key : {"bedroom", "potions", "kitchen", "bathroom", "gameroom", "mall"}) {
            // Needs no capture, since kChair is a static constant; the garden's change below
            // captures this to reach the clock.
            saves->changeSceneData(key, [](SceneData& room) {
                room.decos["chair"] = {kChair, "midDecoGroup", 80, 312, 0.4, 0.5};
            });
        }
        saves->changeSceneData("garden", [this](SceneData& garden) {
            // Corn stands here twice, around the pear, so that a test can see which of two equal
            // entries keeps its additional fields.
            garden.inventory = {unit("corn"), unit("pear"), unit("corn")};
            garden.seedData = {unit("pumpkin")};
            // The integer keys become strings in the file: plot 9 is found there under "9".
            garden.plantedSeedData = {{2, {"corn", clock.now()}},
                                      {9, {"pumpkin", clock.now() - 5}}};
        });
        saves->changeDecoData([](WallDecoData& decos) { decos[kChair] = {true, true}; });
        saves->changeHighScores([](HighScoreTable& scores) { scores["Breakout"] = 120; });
        saves->changeTicks([](TicksData& ticks) {
            ticks.totalTime = -40;
            ticks.presents = {{"gift", 0.3}, {"poop", 0.88}};
        });
        saves->changeOptionData([](OptionsData& options) { options.music = false; });
        // A minute past the clock, as the first run already writes now() itself.
        saves->saveTimeData(clock.now() + 60);
        saves->saveNotificationID(7);
    }

    /// The bytes of every file directly in the folder.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> bytes;
        // The order in which a directory is listed is unspecified; the map sorts by name, so two
        // snapshots compare equal whenever their files do.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            if (entry.is_regular_file()) bytes[name] = folder.read(name);
        }
        return bytes;
    }

    nlohmann::json document(std::string_view name) const {
        return nlohmann::json::parse(folder.read(name));
    }

    /// Changes a file as a text editor would: `patch` is a JSON merge patch.
    void edit(std::string_view name, std::string_view patch) const {
        nlohmann::json changed = document(name);
        // Objects merge key by key, while an array or a plain value replaces what was there:
        // {"accessories": []} swaps the whole object for an empty list.
        changed.merge_patch(nlohmann::json::parse(patch));
        folder.write(name, changed.dump());
    }

    // The order of these members matters: files is built from folder and log, and saves is given
    // files, log and clock. Destruction runs the other way, so the store goes first and the folder
    // last.
    player::TempFolder folder;
    player::RecordingLog log;
    player::HandClock clock;
    platform::DiskFiles files{folder.path() / "resources", folder.path(), log};
    std::optional<FileParsing> saves;
};

}  // namespace game
