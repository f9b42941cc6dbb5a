/*
 * Reads, edits and writes XML through libxml2's own tree. A Document owns the tree and frees it,
 * while an Element is a bare pointer into it, so its const methods still change the document. Text
 * goes in through toXml, and comes out through view, which borrows it, or take, which also frees
 * it.
 */
#include "bake/xml.hpp"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <stdexcept>

#include "bake/files.hpp"

namespace bake::xml {
namespace {

// The result points into `text` and must not outlive it.
const xmlChar* toXml(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

std::string_view view(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Only for strings that libxml2 allocated for the caller. A null, as for an absent attribute,
// becomes an empty string.
std::string take(xmlChar* text) {
    std::string copy(view(text));
    xmlFree(text);
    return copy;
}

xmlDoc* parse(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    // NOCDATA turns CDATA sections into plain text nodes, which are the only ones whose text
    // rewrite() changes. NOERROR stops libxml2 from printing, as the error is thrown below
    // instead.
    xmlDoc* document = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOCDATA);
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error ? error->line : 1,
                                         error ? error->message : "empty file"));
}

}  // namespace

std::string_view Element::name() const {
    return view(node_->name);
}

void Element::rename(const std::string& name) const {
    xmlNodeSetName(node_, toXml(name));
}

std::map<std::string, std::string> Element::attributes() const {
    std::map<std::string, std::string> all;
    for (const xmlAttr* attribute = node_->properties; attribute; attribute = attribute->next) {
        // The lookup ignores namespaces, so an element with both href and xlink:href gives a
        // single entry, holding the first one's value.
        all.emplace(view(attribute->name), take(xmlGetProp(node_, attribute->name)));
    }
    return all;
}

std::string Element::get(const std::string& attribute) const {
    return take(xmlGetProp(node_, toXml(attribute)));
}

void Element::set(const std::string& attribute, const std::string& value) const {
    const xmlAttr* old = xmlHasProp(node_, toXml(attribute));
    // Keeps the old attribute's namespace; without it, setting "href" would add a second attribute
    // beside xlink:href.
    xmlSetNsProp(node_, old ? old->ns : nullptr, toXml(attribute), toXml(value));
}

void Element::unset(const std::string& attribute) const {
    xmlRemoveProp(xmlHasProp(node_, toXml(attribute)));
}

// The list is complete before the caller sees it, so elements may be renamed or appended to while
// walking it.
std::vector<Element> Element::subtree() const {
    std::vector<Element> all{*this};
    for (xmlNode* child = xmlFirstElementChild(node_); child;
         child = xmlNextElementSibling(child)) {
        const auto below = Element(child).subtree();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

Element Element::appendNew(const std::string& name) const {
    // Given no namespace, libxml2 lets the child inherit its parent's.
    return Element(xmlNewChild(node_, nullptr, toXml(name), nullptr));
}

Element Element::appendCopyOf(Element other) const {
    // The 1 asks for a deep copy. It is made for this document, so `other` may come from another
    // one and stays where it is.
    return Element(xmlAddChild(node_, xmlDocCopyNode(other.node_, node_->doc, 1)));
}

void Element::rewrite(const Rewriter& rewriter) const {
    // attributes() returns copies, so changing the element within the loop is fine.
    for (const auto& [attribute, value] : attributes()) set(attribute, rewriter(attribute, value));
    for (xmlNode* child = node_->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) Element(child).rewrite(rewriter);
        if (child->type != XML_TEXT_NODE) continue;
        // Text is passed with the name of the element around it. Comments and other kinds of node
        // are left alone.
        xmlNodeSetContent(child, toXml(rewriter(name(), std::string(view(child->content)))));
    }
}

Document::Document(const std::filesystem::path& file) : document_(parse(file), xmlFreeDoc) {}

Element Document::root() const {
    return Element(xmlDocGetRootElement(document_.get()));
}

std::string Document::text() const {
    xmlChar* bytes = nullptr;
    int length = 0;
    xmlDocDumpMemoryEnc(document_.get(), &bytes, &length, "UTF-8");
    return take(bytes);
}

}  // namespace bake::xml
