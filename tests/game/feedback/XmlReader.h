/*
 * Parses the whole text in one call and gathers the elements into a flat list, while a stack of
 * open elements decides which one receives each piece of text. Nesting is not kept in the result.
 * Callers should check wellFormed first, because elements met before an error stay in the list.
 */
#pragma once
// Reads a report body back with expat: whether it is well-formed, and each element's qualified name,
// attributes and text, in document order.

#include <expat.h>

#include <map>
#include <string>
#include <vector>

namespace quillamore::testing {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
};

struct XmlDocument {
    bool wellFormed = false;
    std::string error;
    std::vector<XmlElement> elements;

    // Gives the first match in document order, or null if there is none. The pointer leads into
    // this document and must not outlive it.
    const XmlElement* find(const std::string& name) const {
        for (const XmlElement& element : elements)
            if (element.name == name) return &element;
        return nullptr;
    }
};

inline XmlDocument readXml(const std::string& text) {
    struct State {
        XmlDocument document;
        // Indices rather than pointers, since the element list may reallocate as it grows.
        std::vector<std::size_t> open;
    } state;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& s = *static_cast<State*>(data);
            XmlElement element{name, {}, {}};
            for (int i = 0; attributes[i]; i += 2) element.attributes[attributes[i]] = attributes[i + 1];
            s.open.push_back(s.document.elements.size());
            s.document.elements.push_back(std::move(element));
        },
        [](void* data, const XML_Char*) { static_cast<State*>(data)->open.pop_back(); });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* chars, int length) {
        auto& s = *static_cast<State*>(data);
        // Appended, because expat may deliver one run of text in several calls, for instance
        // around an entity.
        if (!s.open.empty())
            s.document.elements[s.open.back()].text.append(chars, static_cast<std::size_t>(length));
    });
    state.document.wellFormed =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    // The error code has to be read before the parser is freed.
    if (!state.document.wellFormed) state.document.error = XML_ErrorString(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
    return state.document;
}

}  // namespace quillamore::testing
