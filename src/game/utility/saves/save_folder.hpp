// All saved files together.
#pragma once

#include <memory>
#include <vector>

#include "game/utility/saves/saved_file.hpp"

namespace game::saves {

class SaveFolder {
public:
    SaveFolder(engine::Files& files, engine::Log& log) : files_(files), log_(log) {}

    /// The file lives as long as the folder.
    template <typename Record>
    SavedRecord<Record>& add(
        std::string name, typename SavedRecord<Record>::Fields fields,
        typename SavedRecord<Record>::FirstRun firstRun = [] { return Record{}; }) {
        auto file = std::make_unique<SavedRecord<Record>>(std::move(name), files_, log_,
                                                          std::move(fields), std::move(firstRun));
        SavedRecord<Record>& added = *file;
        saved_.push_back(std::move(file));
        return added;
    }

    /// A save that gets through shows that the disk works, so earlier failures are tried again.
    template <typename Record>
    void save(SavedRecord<Record>& file, const Record& record) {
        if (file.set(record) && file.flush()) flush();
    }

    /// Writes a new game, file by file in the order of adding.
    void reset();
    void keepGoodCopies();
    void forget(std::string_view name);

private:
    void flush();

    engine::Files& files_;
    engine::Log& log_;
    std::vector<std::unique_ptr<SavedFile>> saved_;
};

}  // namespace game::saves
