/*
 * Gives the game typed reads and writes of its save files. Saves registers a record for each file
 * with one SaveFolder; getters read through the record, and savers hand the record and its new
 * value to the folder. Rooms are found by key, and the accessories' file joins when it is first
 * needed. loadData and saveData work with raw JSON beside the records. initUserData belongs ahead
 * of play, since it resets the folder when the bedroom's file is missing.
 */
#include "game/utility/file_parsing.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/device/device.hpp"
#include "game/data/rooms.hpp"
#include "game/utility/saves/first_run.hpp"
#include "game/utility/saves/json_text.hpp"
#include "game/utility/saves/record_fields.hpp"
#include "game/utility/saves/save_folder.hpp"

namespace game {
namespace {

using saves::SavedRecord;

constexpr std::string_view kAccessoryFile = "accessories.json";

std::string roomFile(std::string_view key) {
    return fmt::format("{}.json", key);
}

}  // namespace

struct FileParsing::Saves {
    // Ties each file name to its data type, its field function and, where one is given, a function
    // that makes its first value. The clock is captured by reference, so it must outlive this
    // object.
    Saves(engine::Files& files, engine::Log& log, engine::Clock& clock)
        : folder(files, log),
          pet(folder.add<PetData>("pet.json", saves::petFields)),
          decos(folder.add<WallDecoData>("wallDeco.json", saves::ownershipFields,
                                         saves::firstDecoData)),
          badges(folder.add<std::vector<int>>("badges.json", saves::idFields)),
          time(folder.add<engine::ClockSeconds>("user_time.json", &saves::Field::seconds,
                                                [&clock] { return clock.now(); })),
          scores(folder.add<HighScoreTable>("highscores.json", saves::highScoreFields,
                                            saves::firstHighScores)),
          ticks(folder.add<TicksData>("gametime.json", saves::ticksFields)),
          options(folder.add<OptionsData>("options.json", saves::optionFields)) {
        // Once it is there, it is copied, repaired and started anew with the others.
        if (files.exists(engine::Folder::documents, kAccessoryFile)) accessories();
        // The bedroom's file marks a game as begun, so it comes last: a first run that is cut
        // short starts over.
        for (const RoomInfo& room : kRooms) {
            if (room.key != rooms::kBedroom.key) addRoom(room);
        }
        addRoom(rooms::kBedroom);
    }

    // The lambdas keep a reference to `room`, and the map's key is a view of the room's key, so a
    // temporary RoomInfo must not be passed.
    void addRoom(const RoomInfo& room) {
        // The map holds the record's address, so records have to stay where they are while others
        // are added to the folder.
        scenes[room.key] = &folder.add<SceneData>(
            roomFile(room.key),
            [&room](saves::Field field, SceneData& scene) { sceneFields(field, scene, room); },
            [&room] { return saves::firstSceneData(room); });
    }

    // Registers the file on the first call and gives the same record from then on. A read counts
    // as well: getAccessoryData creates the file if it is new.
    SavedRecord<OwnershipTable>& accessories() {
        if (!accessoryFile) {
            accessoryFile = &folder.add<OwnershipTable>(
                std::string(kAccessoryFile), saves::ownershipFields, saves::firstAccessoryData);
            accessoryFile->createIfNew();
        }
        return *accessoryFile;
    }

    SavedRecord<SceneData>* findScene(std::string_view key, engine::Log& log) {
        // Uses find because [] would add a null entry for an unknown key. Callers must check for
        // the null that is returned after the log line.
        if (const auto found = scenes.find(key); found != scenes.end()) return found->second;
        log.error(fmt::format("There is no room \"{}\"", key));
        return nullptr;
    }

    // Stays the first member: members are set up in the order of their declaration, and the
    // records below are made by the folder.
    saves::SaveFolder folder;
    SavedRecord<PetData>& pet;
    SavedRecord<WallDecoData>& decos;
    SavedRecord<std::vector<int>>& badges;
    SavedRecord<engine::ClockSeconds>& time;
    SavedRecord<HighScoreTable>& scores;
    SavedRecord<TicksData>& ticks;
    SavedRecord<OptionsData>& options;
    std::map<std::string_view, SavedRecord<SceneData>*> scenes;
    // Null until accessories() is first called. The constructor's body may do that already, and by
    // then this null is in place.
    SavedRecord<OwnershipTable>* accessoryFile = nullptr;
};

FileParsing::FileParsing(engine::Files& files, engine::Log& log, engine::Clock& clock)
    : files_(files), log_(log), saves_(std::make_unique<Saves>(files, log, clock)) {}

// Defined here, where Saves is a complete type, because unique_ptr needs that to delete it.
FileParsing::~FileParsing() = default;

void FileParsing::initUserData() {
    // Without the bedroom's file no first run has finished, so the folder is reset. The good
    // copies are taken afterwards, so that they match the new state.
    if (!getIfSceneDataExists(rooms::kBedroom.key)) saves_->folder.reset();
    keepGoodCopies();
}

void FileParsing::keepGoodCopies() {
    saves_->folder.keepGoodCopies();
}

PetData FileParsing::getPetData() {
    return saves_->pet.get();
}

void FileParsing::savePetData(const PetData& pet) {
    saves_->folder.save(saves_->pet, pet);
}

bool FileParsing::getIfUserDidTutorial() {
    return getPetData().sawTutorial;
}

void FileParsing::saveUserCompleteTutorial() {
    changePetData([](PetData& pet) { pet.sawTutorial = true; });
}

SceneData FileParsing::getSceneData(std::string_view key) {
    auto* const file = saves_->findScene(key, log_);
    // An unknown room is logged by findScene and gives a default scene, so the caller cannot tell
    // it from the value alone.
    return file ? file->get() : SceneData{};
}

void FileParsing::saveSceneData(const SceneData& scene, std::string_view key) {
    // For an unknown room nothing is saved; findScene's log line is the only trace.
    if (auto* const file = saves_->findScene(key, log_)) saves_->folder.save(*file, scene);
}

bool FileParsing::getIfSceneDataExists(std::string_view key) {
    // Tries the key as a file name without asking findScene, so an unknown room does not bring up
    // its complaint.
    return getIfFileExists(roomFile(key));
}

SceneData FileParsing::getGardenData() {
    return getSceneData(rooms::kGarden.key);
}

void FileParsing::saveGardenData(const SceneData& garden) {
    saveSceneData(garden, rooms::kGarden.key);
}

WallDecoData FileParsing::getDecoData() {
    return saves_->decos.get();
}

void FileParsing::saveDecoData(const WallDecoData& decos) {
    saves_->folder.save(saves_->decos, decos);
}

HighScoreTable FileParsing::getHighScores() {
    return saves_->scores.get();
}

void FileParsing::saveHighScores(const HighScoreTable& scores) {
    saves_->folder.save(saves_->scores, scores);
}

TicksData FileParsing::getTicks() {
    return saves_->ticks.get();
}

void FileParsing::saveTicks(const TicksData& ticks) {
    saves_->folder.save(saves_->ticks, ticks);
}

OptionsData FileParsing::getOptionData() {
    return saves_->options.get();
}

void FileParsing::saveOptionData(const OptionsData& options) {
    saves_->folder.save(saves_->options, options);
}

OwnershipTable FileParsing::getAccessoryData() {
    return saves_->accessories().get();
}

void FileParsing::saveAccessoryData(const OwnershipTable& owned) {
    // Going through accessories() lets a first save work before the file has been registered.
    saves_->folder.save(saves_->accessories(), owned);
}

void FileParsing::saveObjectPlacement(const std::vector<PlacedObject>& list, std::string_view key) {
    // Starts as an array, so that an empty list is saved as [] and not as null.
    auto objects = nlohmann::json::array();
    for (const PlacedObject& object : list) {
        objects.push_back({{"name", object.name},
                           {"filename", object.filename},
                           {"dispatch", object.dispatch},
                           {"xPos", object.xPos},
                           {"yPos", object.yPos}});
    }
    // Placements have no record of their own and go out as raw JSON: the key "garden" writes
    // placements/garden.json.
    saveData({{"display_objects", objects}}, fmt::format("placements/{}.json", key));
}

engine::ClockSeconds FileParsing::getTimeData() {
    return saves_->time.get();
}

void FileParsing::saveTimeData(engine::ClockSeconds time) {
    log_.trace("SAVING TIME");
    saves_->folder.save(saves_->time, time);
}

std::vector<int> FileParsing::getNotificationData() {
    return saves_->badges.get();
}

void FileParsing::saveNotificationID(int id) {
    // The whole list is read, extended and saved again. Duplicates are kept, so an id saved twice
    // is listed twice.
    std::vector<int> ids = getNotificationData();
    ids.push_back(id);
    saves_->folder.save(saves_->badges, ids);
}

void FileParsing::clearNotificationData() {
    // Saves an empty list instead of deleting the file, so the record stays usable.
    saves_->folder.save(saves_->badges, {});
}

std::optional<nlohmann::json> FileParsing::loadData(std::string_view fileName,
                                                    engine::Folder folder) {
    const auto text = files_.read(folder, fileName);
    // Text that cannot be read gives nullopt without any parsing, so a caller has one kind of
    // empty result to check.
    return text ? saves::parseJson(*text) : std::nullopt;
}

void FileParsing::saveData(const nlohmann::json& record, std::string_view fileName) {
    // This write goes around the records, so the folder must forget what it holds for the file.
    // After a failed write there is nothing new, and it is left as it was.
    if (files_.write(fileName, saves::jsonText(record))) saves_->folder.forget(fileName);
}

bool FileParsing::getIfFileExists(std::string_view fileName, engine::Folder folder) {
    return files_.exists(folder, fileName);
}

}  // namespace game
