// One saved file and the record in it. Whatever is missing or damaged, the whole file or a single
// field, comes from the last good copy, or else from a new game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/device/files.hpp"
#include "engine/device/log.hpp"
#include "game/utility/saves/field.hpp"

namespace game::saves {

class SavedFile {
public:
    SavedFile(std::string name, engine::Files& files, engine::Log& log);
    virtual ~SavedFile();

    const std::string& name() const { return name_; }

    /// Goes back to a new game's record; `flush` writes it.
    void reset();
    /// For a file that a new game lacks: writes it, unless it or its copy is already there.
    void createIfNew();
    /// Writes the record if the file is behind it. False when it still is.
    bool flush();
    void keepGoodCopy();
    /// The file was changed by somebody else; it is read again at its next use.
    void forget();

protected:
    /// Reads the file, unless that has been done.
    void load();
    /// Brings the document up to date with the record.
    void encode();

private:
    virtual void startRecord() = 0;
    virtual void visitRecord(Field field) = 0;

    /// Reads `text` over the record, and takes it as the document if anything in it is usable.
    Findings decode(const std::optional<std::string>& text);
    void recover(const std::optional<std::string>& text);
    void keepAside(std::string_view text);
    std::string goodCopyName() const;

    std::string name_;
    engine::Files& files_;
    engine::Log& log_;
    /// The record together with the fields that the game does not know; null until loaded.
    std::unique_ptr<nlohmann::json> document_;
    std::string text_;
    bool isUnsaved_ = false;
};

template <typename Record>
class SavedRecord : public SavedFile {
public:
    using Fields = std::function<void(Field, Record&)>;
    using FirstRun = std::function<Record()>;

    SavedRecord(std::string name, engine::Files& files, engine::Log& log, Fields fields,
                FirstRun firstRun)
        : SavedFile(std::move(name), files, log),
          fields_(std::move(fields)),
          firstRun_(std::move(firstRun)) {}

    const Record& get() {
        load();
        return record_;
    }

    /// False when that is the record already.
    bool set(const Record& record) {
        if (record == get()) return false;
        record_ = record;
        encode();
        return true;
    }

private:
    void startRecord() override { record_ = firstRun_(); }
    void visitRecord(Field field) override { fields_(field, record_); }

    Fields fields_;
    FirstRun firstRun_;
    Record record_{};
};

}  // namespace game::saves
