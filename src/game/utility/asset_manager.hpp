// The layout loader. Screens are data: it builds a layout file's objects and hands them over by
// name. The same files serve as plain lists for the shops and menus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/object.hpp"
#include "game/utility/layout_record.hpp"

namespace game {

class Factory;
class FileParsing;

/// The objects of one layout, in the order of its file.
class Layout {
public:
    Layout() = default;
    Layout(std::string name, Factory& factory) : name_(std::move(name)), factory_(&factory) {}

    /// The last object of that name. One that is missing, or of another kind, is named in the log
    /// and stood in for by a removed object, so a broken layout never stops the game.
    template <class T = Object>
    Handle<T> get(std::string_view name) const {
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            if ((*object)->name == name && dynamic_cast<T*>(&**object)) return object->as<T>();
        }
        for (const auto& standIn : reportMissing(name)) {
            if (dynamic_cast<T*>(&*standIn)) return standIn.as<T>();
        }
        return {};
    }

    Handle<Object> operator[](std::string_view name) const { return get(name); }

    std::vector<Handle<Object>> objects;

private:
    /// Returns a removed object of every kind.
    std::vector<Handle<Object>> reportMissing(std::string_view name) const;

    std::string name_;
    Factory* factory_ = nullptr;
};

class AssetManager {
public:
    AssetManager(FileParsing& files, Factory& factory, Stage& stage)
        : files_(files), factory_(factory), stage_(stage) {}

    /// `layout` is a path under assetData/ without ".json", such as "HUD/HUD".
    Layout getAssets(const std::string& layout, Group& parent);
    /// The records, unbuilt. A file that is missing or broken is logged and gives none.
    std::vector<LayoutRecord> getData(const std::string& layout);

private:
    FileParsing& files_;
    Factory& factory_;
    Stage& stage_;
};

}  // namespace game
