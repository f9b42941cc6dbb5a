/*
 * Parses the game's saved files with the game's own reader and checks that what is worn or placed
 * has been paid for. Each call of run() compares the bytes of the files with the last ones seen,
 * and a file that differs is read from a copy in memory. What the reader finds in the pet,
 * decoration and room files is kept, and the ownership checks compare these with one another, so
 * they follow after all files are up to date.
 */
#include "monkey/save_checks.hpp"

#include "game/utility/saves/first_run.hpp"

namespace monkey {

using namespace player;

namespace {

/// A folder of one file. A reader that wants to write it back has found something to repair.
struct OneFile : engine::Files {
    // Holds only a view, so the text must outlive it; reload() passes the entry that it has just
    // stored in bytes_.
    explicit OneFile(std::string_view text) : bytes(text) {}

    std::optional<std::string> read(engine::Folder, std::string_view) override {
        return std::string(bytes);
    }
    bool exists(engine::Folder, std::string_view) override { return false; }
    // Claims success but stores nothing: a repair is noted, and the player's real folder stays as
    // the game left it.
    bool write(std::string_view, std::string_view) override { return wasRepaired = true; }
    void sync() override {}

    std::string_view bytes;
    bool wasRepaired = false;
};

bool isBought(const OwnershipTable& table, std::string_view key) {
    const auto entry = table.find(key);
    return entry != table.end() && entry->second.isBought;
}

}  // namespace

void SaveChecks::run() {
    // The results are joined with |= and not ||, which would skip the remaining files after the
    // first change. The files read further down are only checked for validity, since neither
    // ownership check uses them.
    bool hasChanged = reload("pet.json", [this](FileParsing& saves) { pet_ = saves.getPetData(); });
    hasChanged |=
        reload("wallDeco.json", [this](FileParsing& saves) { decos_ = saves.getDecoData(); });
    for (const RoomInfo& room : kRooms) {
        const std::string key(room.key);
        hasChanged |= reload(key + ".json",
                             [&](FileParsing& saves) { rooms_[key] = saves.getSceneData(key); });
    }
    reload("badges.json", &FileParsing::getNotificationData);
    reload("gametime.json", &FileParsing::getTicks);
    reload("highscores.json", &FileParsing::getHighScores);
    reload("options.json", &FileParsing::getOptionData);
    reload("user_time.json", &FileParsing::getTimeData);
    if (!hasChanged) return;
    checkOutfitIsPaid();
    checkDecorIsPaid();
}

bool SaveChecks::reload(const std::string& name, const Player::Preparation& read) {
    std::string bytes = player_.machine.files.read(engine::Folder::documents, name).value_or("");
    const auto known = bytes_.find(name);
    // On the first call there is no entry, so even a missing file is parsed, as empty text. That
    // gives rooms_ an entry for every room, which room() relies on when it dereferences its lookup
    // untested.
    if (known != bytes_.end() && known->second == bytes) return false;

    OneFile file(bytes_[name] = std::move(bytes));
    RecordingLog log;
    FileParsing saves(file, log, player_.machine.clock);
    read(saves);
    report_.check("a changed file is valid", log.errors.empty() && !file.wasRepaired, name);
    return true;
}

void SaveChecks::checkOutfitIsPaid() {
    constexpr std::string_view kPromise = "what is saved as worn is paid for";
    const WardrobeData& wardrobe = room(rooms::kBedroom.key).wardrobe;
    const OwnershipTable& costumes = room(rooms::kMall.key).costumes;
    report_.check(kPromise, isBought(wardrobe.color, pet_.color), pet_.color);
    for (const auto& [slot, worn] : pet_.accessories) {
        report_.check(kPromise,
                      isBought(wardrobe.items, worn.file) || isBought(costumes, worn.file),
                      worn.file);
    }
}

void SaveChecks::checkDecorIsPaid() {
    for (const RoomInfo& info : kRooms) {
        if (!info.isDecorated()) continue;
        NameMap<DecoRecord> given = saves::firstDecos(info);
        for (const auto& [slot, deco] : room(info.key).decos) {
            // What a room is given at the start needs no purchase, but only in its own slot: the
            // same picture in another slot must be bought.
            if (deco.file == given[slot].file) continue;
            report_.check("what is saved as placed is paid for", isBought(decos_, deco.file),
                          deco.file);
        }
    }
}

}  // namespace monkey
