/*
 * Keeps a record in step with its JSON text on disk, and mends it when the file is damaged.
 * Loading starts from a new game, decodes the file over it, recovers if a field is bad or none is
 * usable, then encodes the result and writes it if it differs. Encoding marks the text as unsaved,
 * and a successful flush clears the mark.
 */
#include "game/utility/saves/saved_file.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "game/utility/saves/json_text.hpp"

namespace game::saves {

using engine::Folder;

SavedFile::SavedFile(std::string name, engine::Files& files, engine::Log& log)
    : name_(std::move(name)), files_(files), log_(log) {}

SavedFile::~SavedFile() = default;

void SavedFile::reset() {
    document_ = std::make_unique<nlohmann::json>();
    startRecord();
    encode();
}

void SavedFile::createIfNew() {
    if (files_.exists(Folder::documents, name_)) return;
    // When just the copy is left, load can still restore the record from it, so no new game is
    // written.
    if (files_.exists(Folder::documents, goodCopyName())) return;
    reset();
    flush();
}

bool SavedFile::flush() {
    if (isUnsaved_) isUnsaved_ = !files_.write(name_, text_);
    return !isUnsaved_;
}

void SavedFile::keepGoodCopy() {
    load();
    if (!isUnsaved_) files_.write(goodCopyName(), text_);
}

void SavedFile::forget() {
    document_.reset();
    // Without this a later flush would write the old text over the changed file.
    isUnsaved_ = false;
}

void SavedFile::load() {
    if (document_) return;
    document_ = std::make_unique<nlohmann::json>();
    startRecord();
    const auto text = files_.read(Folder::documents, name_);
    const Findings findings = decode(text);
    if (findings.usable == 0 || findings.bad > 0) recover(text);
    encode();

    // A file that is there but cannot be read may be whole, and newer than its copy.
    isUnsaved_ = text ? *text != text_ : !files_.exists(Folder::documents, name_);
    flush();
}

void SavedFile::encode() {
    visitRecord(Field::writing(*document_));
    text_ = jsonText(*document_);
    isUnsaved_ = true;
}

Findings SavedFile::decode(const std::optional<std::string>& text) {
    Findings findings;
    auto parsed = text ? parseJson(*text) : std::nullopt;
    if (!parsed) return findings;
    visitRecord(Field::reading(*parsed, findings));
    if (findings.usable > 0) *document_ = std::move(*parsed);
    return findings;
}

void SavedFile::recover(const std::optional<std::string>& text) {
    // The layers go from weakest to strongest: new game, good copy, then what is usable in the
    // file. Whether the file had usable parts must be asked first, because decoding the copy can
    // replace the document.
    startRecord();
    const bool hasUsableParts = !document_->is_null();
    const bool hasCopy = decode(files_.read(Folder::documents, goodCopyName())).usable > 0;
    if (hasUsableParts) decode(text);

    log_.error(fmt::format("{} is {}; {} comes from {}", name_, text ? "damaged" : "not readable",
                           hasUsableParts ? "what is bad in it" : "its record",
                           hasCopy ? "the last good copy" : "a new game"));
    if (text) keepAside(*text);
}

void SavedFile::keepAside(std::string_view text) {
    std::string aside;
    int number = 0;
    // Stops at a name that is free or already holds this very text; if number 1 holds another
    // text, number 2 is tried.
    do {
        aside = fmt::format("damaged/{}-{}", ++number, name_);
    } while (files_.exists(Folder::documents, aside) &&
             files_.read(Folder::documents, aside) != text);
    if (files_.write(aside, text)) log_.error(fmt::format("The damaged file is kept as {}", aside));
}

std::string SavedFile::goodCopyName() const {
    return "last_good/" + name_;
}

}  // namespace game::saves
