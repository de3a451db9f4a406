// The XML form, read through expat. Only the elements of a property list are allowed, text only
// inside the elements that hold it, and no entity may be declared (nor an undeclared one used), so
// that no document can make the reader expand text beyond what it holds.
#include "PlistReading.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace engine::plist {

namespace {

using Kind = PlistValue::Kind;

// A role settles whether an element may hold others and what end() does with it once it closes.
enum class Role : std::uint8_t {
    Wrapper,    // <plist>: holds the one value of the document
    Container,  // <dict>, <array>
    Key,        // <key>: names the next value of a dict
    Leaf,       // a value written as text (or, for booleans, as its element's name)
};

struct ElementRule {
    std::string_view name;
    Role role;
    Kind kind;
    bool keepsText;  // the text is the value (kind and name are enough for the others)
};

// The plist row has Kind::Dict too, so code that looks for a real dict must also go by role or
// name. "true" and "false" share one kind and are told apart by name.
constexpr ElementRule kElements[] = {
    {"plist", Role::Wrapper, Kind::Dict, false},    {"dict", Role::Container, Kind::Dict, false},
    {"array", Role::Container, Kind::Array, false}, {"key", Role::Key, Kind::String, true},
    {"string", Role::Leaf, Kind::String, true},     {"integer", Role::Leaf, Kind::Integer, true},
    {"real", Role::Leaf, Kind::Real, true},         {"true", Role::Leaf, Kind::Boolean, false},
    {"false", Role::Leaf, Kind::Boolean, false},    {"date", Role::Leaf, Kind::Date, false},
    {"data", Role::Leaf, Kind::Data, false},
};

// The result points into the static table, so an Open can keep it for as long as it lives. Null,
// for a name outside the table, makes start() refuse the document.
const ElementRule* ruleFor(std::string_view name) {
    const auto it = std::find_if(std::begin(kElements), std::end(kElements),
                                 [&](const ElementRule& rule) { return rule.name == name; });
    return it == std::end(kElements) ? nullptr : it;
}

bool holdsElements(Role role) {
    return role == Role::Wrapper || role == Role::Container;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// Builds the tree on a stack of open elements: start() pushes one, characters() adds text to the
// top one, and end() pops it and hands the finished value to the new top. The stack, the budget
// and the failure flag are not reset, so one reader serves one document.
class XmlReader {
public:
    std::optional<PlistValue> read(std::span<const std::uint8_t> bytes) {
        // XML_Parse takes its length as an int, so a larger size would not survive the cast below.
        if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
        const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
        if (!parser) return std::nullopt;
        parser_ = parser.get();
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &XmlReader::onStart, &XmlReader::onEnd);
        XML_SetCharacterDataHandler(parser_, &XmlReader::onText);
        XML_SetEntityDeclHandler(parser_, &XmlReader::onEntityDeclaration);
        XML_SetSkippedEntityHandler(parser_, &XmlReader::onSkippedEntity);
        const auto status = XML_Parse(parser_, reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<int>(bytes.size()), XML_TRUE);
        // Malformed XML shows in the status alone, since no handler calls fail() for it.
        if (status != XML_STATUS_OK || failed_) return std::nullopt;
        return std::move(root_);
    }

private:
    struct Open {
        const ElementRule* rule;
        PlistValue value;                // containers: what is read so far; the wrapper: its value
        std::string text;                // what the element holds, when its rule keeps it
        std::optional<std::string> key;  // a dict's key still waiting for its value
        bool filled = false;             // the wrapper holds its value
    };

    static XmlReader& self(void* data) { return *static_cast<XmlReader*>(data); }
    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char**) {
        self(data).start(name);
    }
    static void XMLCALL onEnd(void* data, const XML_Char*) { self(data).end(); }
    static void XMLCALL onText(void* data, const XML_Char* text, int length) {
        self(data).characters(std::string_view(text, static_cast<std::size_t>(length)));
    }
    static void XMLCALL onEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int,
                                            const XML_Char*, const XML_Char*, const XML_Char*,
                                            const XML_Char*) {
        self(data).fail();
    }
    static void XMLCALL onSkippedEntity(void* data, const XML_Char*, int) { self(data).fail(); }

    void fail() {
        // XML_FALSE ends the parse for good. Expat may still deliver some callbacks after a stop,
        // which is why start(), characters() and end() test failed_ first.
        if (!failed_) XML_StopParser(parser_, XML_FALSE);
        failed_ = true;
    }

    void start(std::string_view name) {
        if (failed_) return;
        const ElementRule* rule = ruleFor(name);
        const bool nested = !open_.empty();
        // The stack is measured before the push, so at most 64 elements are open at once, wrapper
        // and leaves counted. A key takes nothing from the value budget, as it makes no PlistValue
        // of its own; its text is still charged in characters().
        if (!rule || open_.size() >= kMaxDepth || (nested && !holdsElements(open_.back().rule->role)) ||
            (nested && rule->role == Role::Wrapper) || (rule->role != Role::Key && !budget_.takeValue()))
            return fail();
        Open element{rule, {}, {}, {}, false};
        element.value.kind = rule->kind;
        open_.push_back(std::move(element));
    }

    void characters(std::string_view text) {
        if (failed_ || open_.empty()) return;
        Open& element = open_.back();
        // Expat may deliver one text in several pieces, so they are joined here and read in end().
        // Indentation between elements passes as blank, and text in date and data elements is
        // dropped.
        if (element.rule->keepsText) {
            if (!budget_.takeText(text.size())) return fail();
            element.text.append(text);
        } else if ((holdsElements(element.rule->role) || element.rule->kind == Kind::Boolean) &&
                   !isBlank(text)) {
            fail();
        }
    }

    void end() {
        if (failed_) return;
        // Popped before it is placed, so that open_.back() is then the element around it. The
        // stack cannot be empty here: expat pairs each end with a start, and a start that pushed
        // nothing has set failed_.
        Open element = std::move(open_.back());
        open_.pop_back();
        switch (element.rule->role) {
            case Role::Wrapper:
                if (!element.filled) return fail();
                return place(std::move(element.value));
            case Role::Container:
                // A key still waiting when its dict closes never got a value.
                if (element.key) return fail();
                // Repeats can go only now that the last member is known; an array has no keys and
                // comes back unchanged.
                dropRepeatedKeys(element.value);
                return place(std::move(element.value));
            case Role::Key:
                return placeKey(std::move(element.text));
            case Role::Leaf:
                if (!readLeaf(element)) return fail();
                return place(std::move(element.value));
        }
    }

    bool readLeaf(Open& element) {
        PlistValue& value = element.value;
        switch (value.kind) {
            case Kind::String:
                value.text = std::move(element.text);
                return true;
            case Kind::Integer: {
                // Text that is not a number, an empty element included, refuses the whole
                // document.
                const auto number = integerFromText(element.text);
                value.integer = number.value_or(0);
                return number.has_value();
            }
            case Kind::Real: {
                const auto number = realFromText(element.text);
                value.real = number.value_or(0);
                return number.has_value();
            }
            case Kind::Boolean:
                value.integer = element.rule->name == "true" ? 1 : 0;
                return true;
            default:
                return true;
        }
    }

    // A finished value goes to the element around it, or becomes the document's.
    void place(PlistValue value) {
        // The outermost element need not be a plist: a bare dict or string becomes the root as
        // well.
        if (open_.empty()) {
            root_ = std::move(value);
            return;
        }
        Open& parent = open_.back();
        // The wrapper is tested first because its own value starts with Kind::Dict and would
        // otherwise fall into the dict branch and be refused for want of a key.
        if (parent.rule->role == Role::Wrapper) {
            if (parent.filled) return fail();
            parent.value = std::move(value);
            parent.filled = true;
        } else if (parent.value.kind == Kind::Array) {
            parent.value.items.push_back(std::move(value));
        } else {
            if (!parent.key) return fail();
            // Key and item are added together, which keeps the two lists equally long, as
            // forEachMember and dropRepeatedKeys need.
            parent.value.keys.push_back(std::move(*parent.key));
            parent.value.items.push_back(std::move(value));
            parent.key.reset();
        }
    }

    void placeKey(std::string key) {
        // The name is compared rather than the kind, because the wrapper shares Kind::Dict. A
        // second key before the first has its value is refused too.
        if (open_.empty() || open_.back().rule->name != "dict" || open_.back().key) return fail();
        open_.back().key = std::move(key);
    }

    XML_Parser parser_ = nullptr;
    std::vector<Open> open_;
    std::optional<PlistValue> root_;
    Budget budget_;
    bool failed_ = false;
};

}  // namespace

std::optional<PlistValue> readXml(std::span<const std::uint8_t> bytes) {
    return XmlReader().read(bytes);
}

}  // namespace engine::plist
