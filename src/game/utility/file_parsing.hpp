// The player's saved files, as records. Every getter gives a whole, valid record whatever is on the
// disk, and every saver writes at once.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/device/files.hpp"
#include "game/data/records.hpp"

namespace engine {
class Clock;
class Log;
}  // namespace engine

namespace game {

/// It takes the documents folder to be its own: each file is read once, and what could not be
/// written stays in memory until a later save gets through.
class FileParsing {
public:
    FileParsing(engine::Files& files, engine::Log& log, engine::Clock& clock);
    ~FileParsing();

    /// Starts a new game when "bedroom.json" is missing; otherwise repairs what is damaged.
    void initUserData();
    /// Writes what is still unsaved, and takes the copies that stand in for damaged files.
    void keepGoodCopies();

    PetData getPetData();
    void savePetData(const PetData& pet);
    bool getIfUserDidTutorial();
    void saveUserCompleteTutorial();

    /// `key` is a room's. Any other is logged, has an empty record and saves nothing.
    SceneData getSceneData(std::string_view key);
    void saveSceneData(const SceneData& scene, std::string_view key);
    bool getIfSceneDataExists(std::string_view key);
    SceneData getGardenData();
    void saveGardenData(const SceneData& garden);

    WallDecoData getDecoData();
    void saveDecoData(const WallDecoData& decos);
    HighScoreTable getHighScores();
    void saveHighScores(const HighScoreTable& scores);
    TicksData getTicks();
    void saveTicks(const TicksData& ticks);
    OptionsData getOptionData();
    void saveOptionData(const OptionsData& options);

    /// What is owned of the accessory shop's goods, by name. The file is made at its first use.
    OwnershipTable getAccessoryData();
    void saveAccessoryData(const OwnershipTable& owned);

    /// Writes "placements/KEY.json" for a level designer. The game never reads it.
    void saveObjectPlacement(const std::vector<PlacedObject>& list, std::string_view key);

    /// The clock at the last offline-time check.
    engine::ClockSeconds getTimeData();
    void saveTimeData(engine::ClockSeconds time);

    /// The ids of the reminders scheduled since they were last cancelled.
    std::vector<int> getNotificationData();
    void saveNotificationID(int id);
    void clearNotificationData();

    /// These read a record, let `change` alter it, and save it. `change` should do nothing else:
    /// a save of the same record from inside it would be overwritten.
    void changePetData(auto change) { savePetData(changed(getPetData(), change)); }
    void changeSceneData(std::string_view key, auto change) {
        saveSceneData(changed(getSceneData(key), change), key);
    }
    void changeDecoData(auto change) { saveDecoData(changed(getDecoData(), change)); }
    void changeHighScores(auto change) { saveHighScores(changed(getHighScores(), change)); }
    void changeTicks(auto change) { saveTicks(changed(getTicks(), change)); }
    void changeOptionData(auto change) { saveOptionData(changed(getOptionData(), change)); }

    /// Any JSON file; nothing when it cannot be read or is not JSON.
    std::optional<nlohmann::json> loadData(std::string_view fileName,
                                           engine::Folder folder = engine::Folder::documents);
    /// Always into the documents folder.
    void saveData(const nlohmann::json& record, std::string_view fileName);
    bool getIfFileExists(std::string_view fileName,
                         engine::Folder folder = engine::Folder::documents);

private:
    struct Saves;

    static auto changed(auto record, auto& change) {
        change(record);
        return record;
    }

    engine::Files& files_;
    engine::Log& log_;
    std::unique_ptr<Saves> saves_;
};

}  // namespace game
