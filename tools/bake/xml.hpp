// A thin layer over libxml2: just what rewriting a drawing takes.
#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bake::xml {

/// A view of an element, valid while its document lives.
class Element {
public:
    explicit Element(xmlNode* node) : node_(node) {}

    std::string_view name() const;
    void rename(const std::string& name) const;

    /// Attributes go by their local names: "href" is also xlink:href.
    std::map<std::string, std::string> attributes() const;
    /// Empty when absent.
    std::string get(const std::string& attribute) const;
    void set(const std::string& attribute, const std::string& value) const;
    void unset(const std::string& attribute) const;

    /// This element and all inside it, in document order.
    std::vector<Element> subtree() const;
    Element appendNew(const std::string& name) const;
    Element appendCopyOf(Element other) const;

    /// Takes an attribute's name, or the element's name for its text, and gives the new content.
    using Rewriter = std::function<std::string(std::string_view name, const std::string& content)>;
    /// Passes every attribute and text of the subtree through `rewriter`.
    void rewrite(const Rewriter& rewriter) const;

private:
    xmlNode* node_;
};

class Document {
public:
    /// Throws when the file is missing or not well-formed.
    explicit Document(const std::filesystem::path& file);

    Element root() const;
    std::string text() const;

private:
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document_;
};

}  // namespace bake::xml
