/*
 * Walks the running scene recursively into a tree of Jansson values, adds the game-wide variables
 * and turns the result into indented text, which can also go to a file. The helpers return new
 * references, and the "_new" setters take them over at once, so just the outermost object needs an
 * owner to release it. Nothing is kept between calls: scene and variables are read as they stand
 * at that moment.
 */
#include "SceneDump.h"

#include "app/GameState.h"

#include <engine/base/Director.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Label.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/Scene.h>

#include <jansson.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace quillamore::runner {
namespace {

struct JsonDeleter {
    void operator()(json_t* value) const { json_decref(value); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

// json_dumps returns memory from malloc, so it has to go back through free; the default deleter of
// unique_ptr would call delete on it.
struct FreeDeleter {
    void operator()(char* text) const { std::free(text); }
};

// JSON has no form for NaN or infinity, and json_real returns a null pointer for them, which the
// setters refuse. Writing JSON null instead keeps the key in the object and the element in the
// array.
json_t* number(double value) {
    return std::isfinite(value) ? json_real(value) : json_null();
}

// Length of the well-formed UTF-8 sequence at text[i], or 0 when the byte there starts none.
std::size_t sequenceLength(const std::string& text, std::size_t i) {
    // Where char is signed, a continuation byte such as 0x80 would otherwise compare as a negative
    // number and fail the range checks below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
    // 0x80 to 0xbf are continuation bytes, and 0xc0 and 0xc1 could only begin overlong forms of
    // ASCII, so these leads match no branch and end in the return of 0.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;   // no overlong forms
        if (lead == 0xed) high = 0x9f;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The length test comes first and keeps the reads inside the text: a lone 0xe2 at index 5 of 6
    // bytes gives 5 + 3 > 6, hence 0.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    return length;
}

// Jansson refuses text that is not UTF-8; each stray byte shows as '?' rather than losing the field.
json_t* text(const std::string& value) {
    // Passing the size keeps a zero byte inside the text from ending it early.
    if (json_t* valid = json_stringn(value.data(), value.size())) return valid;
    std::string repaired;
    for (std::size_t i = 0; i < value.size();) {
        // Each round moves on by at least one byte, so the loop ends. The bytes 'a', 0xff, 'b'
        // give lengths 1, 0 and 1 and come out as "a?b".
        const std::size_t length = sequenceLength(value, i);
        repaired += length ? value.substr(i, length) : "?";
        i += length ? length : 1;
    }
    return json_stringn(repaired.data(), repaired.size());
}

json_t* pair(double a, double b) {
    json_t* array = json_array();
    json_array_append_new(array, number(a));
    json_array_append_new(array, number(b));
    return array;
}

// Calls itself for each child, so the nesting of the JSON mirrors the node tree. The caller takes
// over the returned reference.
json_t* nodeJson(const engine::Node& node) {
    json_t* object = json_object();
    json_object_set_new(object, "type", text(node.typeName()));
    if (const std::string image = node.imageName(); !image.empty())
        json_object_set_new(object, "image", text(image));
    // A label or an edit box gets the key even when its text is empty, so an empty box can be told
    // from a node that has no text to show.
    const bool showsText =
        dynamic_cast<const engine::Label*>(&node) || dynamic_cast<const engine::EditBox*>(&node);
    if (const std::string shown = node.text(); showsText || !shown.empty())
        json_object_set_new(object, "text", text(shown));
    json_object_set_new(object, "tag", json_integer(node.getTag()));
    json_object_set_new(object, "z", json_integer(node.getZOrder()));
    json_object_set_new(object, "x", number(node.getPositionX()));
    json_object_set_new(object, "y", number(node.getPositionY()));

    // This maps the node's own coordinates to the window's. It gives wx, wy and box their window
    // positions, while x and y above are the node's position as stored.
    const engine::AffineTransform toWorld = node.nodeToWorldTransform();
    const engine::Vec2 anchor = toWorld.apply(node.getAnchorPointInPoints());
    json_object_set_new(object, "wx", number(anchor.x));
    json_object_set_new(object, "wy", number(anchor.y));
    const engine::Size size = node.getContentSize();
    const engine::Rect box = toWorld.apply(engine::Rect(0, 0, size.width, size.height));
    json_t* boxArray = json_array();
    for (double v : {box.origin.x, box.origin.y, box.size.width, box.size.height})
        json_array_append_new(boxArray, number(v));
    json_object_set_new(object, "box", boxArray);

    json_object_set_new(object, "sx", number(node.getScaleX()));
    json_object_set_new(object, "sy", number(node.getScaleY()));
    json_object_set_new(object, "rot", number(node.getRotation()));
    json_object_set_new(object, "anchor", pair(node.getAnchorPoint().x, node.getAnchorPoint().y));
    json_object_set_new(object, "w", number(size.width));
    json_object_set_new(object, "h", number(size.height));
    json_object_set_new(object, "visible", json_boolean(node.isVisible()));
    json_object_set_new(object, "opacity", json_integer(node.getOpacity()));
    const engine::Color3B color = node.getColor();
    json_t* colorArray = json_array();
    for (int channel : {color.r, color.g, color.b}) json_array_append_new(colorArray, json_integer(channel));
    json_object_set_new(object, "color", colorArray);

    // The key is written just for menus and menu items, so a reader must take its absence as "does
    // not apply", not as false. The layer test below stands apart from this chain, so a node can
    // carry both "enabled" and "touch".
    if (const auto* menu = dynamic_cast<const engine::Menu*>(&node))
        json_object_set_new(object, "enabled", json_boolean(menu->isEnabled()));
    else if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node))
        json_object_set_new(object, "enabled", json_boolean(item->isEnabled()));
    if (const auto* layer = dynamic_cast<const engine::Layer*>(&node))
        json_object_set_new(object, "touch", json_boolean(layer->isTouchEnabled()));
    json_object_set_new(object, "actions",
                        json_integer(static_cast<json_int_t>(node.numberOfRunningActions())));

    json_t* children = json_array();
    for (const engine::Node* child : node.getChildren()) json_array_append_new(children, nodeJson(*child));
    json_object_set_new(object, "children", children);
    return object;
}

json_t* stateJson() {
    json_t* state = json_object();
    for (const GameStateVariable& variable : gameStateVariables()) {
        // A single variable is a bare number and others are arrays: one value 4 gives 4, three
        // values 4, 0, 7 give [4, 0, 7].
        if (variable.count == 1) {
            json_object_set_new(state, variable.name, json_integer(*variable.values));
            continue;
        }
        json_t* values = json_array();
        for (std::size_t i = 0; i < variable.count; ++i)
            json_array_append_new(values, json_integer(variable.values[i]));
        json_object_set_new(state, variable.name, values);
    }
    return state;
}

}  // namespace

// Without a running scene, "scene" and "root" are null, but the time and the variables are still
// written.
std::string sceneDumpJson(double seconds) {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    JsonPtr dump(json_object());
    json_object_set_new(dump.get(), "time", json_real(seconds));
    json_object_set_new(dump.get(), "scene", scene ? text(scene->layerClassName()) : json_null());
    json_object_set_new(dump.get(), "state", stateJson());
    json_object_set_new(dump.get(), "root", scene ? nodeJson(*scene) : json_null());
    // Seven significant digits are about what a float holds: 0.1f widened to double prints as 0.1
    // rather than 0.10000000149. Keeping the insertion order makes the dump follow the order of
    // the calls above.
    std::unique_ptr<char, FreeDeleter> written(
        json_dumps(dump.get(), JSON_INDENT(1) | JSON_PRESERVE_ORDER | JSON_REAL_PRECISION(7)));
    return written ? std::string(written.get()) + "\n" : std::string();
}

bool writeSceneDump(const std::string& path, double seconds, std::string& error) {
    const std::string json = sceneDumpJson(seconds);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(json.data(), static_cast<std::streamsize>(json.size()));
    // A short dump may sit in the stream's buffer until now, so a full disk can first show here.
    // Left to the destructor, the close would fail unnoticed and the function would return true.
    if (file) file.close();
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace quillamore::runner
