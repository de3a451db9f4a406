/*
 * Builds a small scene, dumps it as JSON text, parses that text with jansson and checks what comes
 * back. The tests look at the shape of each node, at coordinates, at text escaping, at the game's
 * global variables and at the case with no scene. Nodes are reached by child index, so the checks
 * depend on the order in which buildScene adds them. Game variables are shared by the whole
 * process and are restored around each test.
 */
#include "SceneDump.h"

#include "app/GameState.h"

#include <engine/base/Director.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>
#include <jansson.h>

#include <memory>
#include <string>

namespace quillamore::runner {
namespace {

// Gives up the one reference held on the root. The getters return borrowed pointers, so any node
// taken from a dump is valid only while its Json is alive.
struct JsonDeleter {
    void operator()(json_t* value) const { json_decref(value); }
};
using Json = std::unique_ptr<json_t, JsonDeleter>;

// Invalid JSON is reported here with the parser's reason and the whole text, but the function
// still returns null, so callers assert on the result before using it.
Json parse(const std::string& text) {
    json_error_t error;
    Json value(json_loads(text.c_str(), 0, &error));
    EXPECT_TRUE(value) << error.text << " in\n" << text;
    return value;
}

// A null or non-array argument gives an empty vector, and an element that is not a number reads as
// 0. Comparing the whole vector therefore checks the length too.
std::vector<double> numbers(const json_t* array) {
    std::vector<double> out;
    for (std::size_t i = 0; i < json_array_size(array); ++i)
        out.push_back(json_number_value(json_array_get(array, i)));
    return out;
}

// Every node carries every key with its type; checks the whole tree and counts the nodes.
void expectNodeShape(const json_t* node, int& count) {
    // Counted before the assertions, so a malformed node is included. A failed ASSERT leaves this
    // call only; the parent's loop goes on to the next child.
    ++count;
    ASSERT_TRUE(json_is_object(node));
    // json_string_value gives null when the key is absent or not a string, and a std::string
    // cannot be built from null.
    const std::string type = json_string_value(json_object_get(node, "type")) ?: "";
    // Recursion nests these traces, so a failure deep in the tree lists the types from the root
    // down to the node.
    SCOPED_TRACE(type);
    EXPECT_FALSE(type.empty());
    // Stricter than the number check below: a value written as 3.0 is a JSON real and fails here,
    // while json_is_number takes both forms.
    for (const char* key : {"tag", "z", "opacity", "actions"})
        EXPECT_TRUE(json_is_integer(json_object_get(node, key))) << key;
    for (const char* key : {"x", "y", "wx", "wy", "sx", "sy", "rot", "w", "h"})
        EXPECT_TRUE(json_is_number(json_object_get(node, key))) << key;
    EXPECT_TRUE(json_is_boolean(json_object_get(node, "visible")));
    for (auto [key, size] : {std::pair{"box", 4u}, {"anchor", 2u}, {"color", 3u}}) {
        const json_t* array = json_object_get(node, key);
        ASSERT_TRUE(json_is_array(array)) << key;
        EXPECT_EQ(json_array_size(array), size) << key;
    }
    // Optional keys: a node without them passes, but when present they must have the right type.
    for (const char* key : {"image", "text"})
        if (const json_t* value = json_object_get(node, key)) {
            EXPECT_TRUE(json_is_string(value)) << key;
        }
    for (const char* key : {"enabled", "touch"})
        if (const json_t* value = json_object_get(node, key)) {
            EXPECT_TRUE(json_is_boolean(value)) << key;
        }
    const json_t* children = json_object_get(node, "children");
    ASSERT_TRUE(json_is_array(children));
    for (std::size_t i = 0; i < json_array_size(children); ++i)
        expectNodeShape(json_array_get(children, i), count);
}

// An index or key that is not there gives null. The jansson getters accept null, so chained
// lookups end in a failed expectation rather than a crash.
const json_t* child(const json_t* node, std::size_t index) {
    return json_array_get(json_object_get(node, "children"), index);
}

class SceneDumpTest : public testing::Test {
protected:
    // Done before the test as well as after it, so values left by another test in the process
    // cannot leak in.
    void SetUp() override { restoreGameStateAtLoad(); }
    void TearDown() override { restoreGameStateAtLoad(); }

    // Scene > Layer > [ball sprite > pip sprite, menu > item, edit box]
    void buildScene() {
        // The z values 3, 4 and 5 rise in the order of adding, so sorting by z leaves ball, menu
        // and edit box at indexes 0, 1 and 2, where the tests look for them.
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        layer->setTouchEnabled(true);
        scene->addChild(layer);

        engine::Sprite* ball = engine::Sprite::create("ball.png");  // missing: the 64 x 64 stand-in
        ball->setPosition(100, 50);
        ball->setScale(2);
        ball->setTag(5);
        layer->addChild(ball, 3);
        ball->addChild(engine::Sprite::create("pip.png"));

        engine::Menu* menu = engine::Menu::createWithItem(engine::MenuItemImage::create("on.png", "off.png"));
        menu->setEnabled(false);
        layer->addChild(menu, 4);

        engine::EditBox* box = engine::EditBox::create(engine::Size(200, 40), "field.png");
        // Holds what a JSON writer must escape, namely quote, backslash, newline, tab and control
        // byte 1, along with a two-byte UTF-8 letter that must come through whole.
        box->setText("say \"hi\"\\\n\ttab, \xc3\xbc and \x01");
        layer->addChild(box, 5);

        engine::Director::getInstance()->runWithScene(scene);
        harness.step();
    }

    // The fixture is built anew for each test, so each starts with its own harness and, until
    // buildScene runs, no scene.
    engine::Harness harness;
};

// The scene's name is expected to be "Layer", the type of its child, not the type of the root
// node.
TEST_F(SceneDumpTest, HasTimeSceneStateAndATreeOfWellTypedNodes) {
    buildScene();
    const Json dump = parse(sceneDumpJson(2.5));
    ASSERT_TRUE(dump);
    EXPECT_DOUBLE_EQ(json_number_value(json_object_get(dump.get(), "time")), 2.5);
    EXPECT_STREQ(json_string_value(json_object_get(dump.get(), "scene")), "Layer");
    ASSERT_TRUE(json_is_object(json_object_get(dump.get(), "state")));

    const json_t* root = json_object_get(dump.get(), "root");
    int count = 0;
    expectNodeShape(root, count);
    EXPECT_EQ(count, 9);  // scene, layer, ball, pip, menu, item with its two pictures, edit box
}

TEST_F(SceneDumpTest, PositionsAndBoxesAreInWindowPoints) {
    buildScene();
    const Json dump = parse(sceneDumpJson(0));
    ASSERT_TRUE(dump);
    const json_t* layer = child(json_object_get(dump.get(), "root"), 0);
    // Comparing pointers works because jansson keeps a single object for true and one for false.
    EXPECT_EQ(json_object_get(layer, "touch"), json_true());

    const json_t* ball = child(layer, 0);
    EXPECT_STREQ(json_string_value(json_object_get(ball, "type")), "Sprite");
    EXPECT_STREQ(json_string_value(json_object_get(ball, "image")), "ball.png");
    EXPECT_EQ(json_integer_value(json_object_get(ball, "tag")), 5);
    EXPECT_EQ(json_integer_value(json_object_get(ball, "z")), 3);
    // The picture is 64 wide at scale 2, so 128 in the window. With the anchor in the middle, the
    // corner is 100 - 64 = 36 and 50 - 64 = -14. The "w" checked below stays at the unscaled 64.
    EXPECT_EQ(numbers(json_object_get(ball, "box")), (std::vector<double>{36, -14, 128, 128}));
    EXPECT_EQ(json_number_value(json_object_get(ball, "wx")), 100);
    EXPECT_EQ(json_number_value(json_object_get(ball, "wy")), 50);
    EXPECT_EQ(numbers(json_object_get(ball, "anchor")), (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(json_number_value(json_object_get(ball, "w")), 64);

    // The pip sits at the ball's bottom-left corner in the ball's space: its box is the world one.
    const json_t* pip = child(ball, 0);
    EXPECT_EQ(json_number_value(json_object_get(pip, "x")), 0);
    EXPECT_EQ(json_number_value(json_object_get(pip, "wx")), 36);
    EXPECT_EQ(json_number_value(json_object_get(pip, "wy")), -14);
    // The pip inherits the ball's scale, so it is also 128 wide. Its anchor lands on the ball's
    // corner (36, -14), and half its size is taken off: 36 - 64 = -28 and -14 - 64 = -78.
    EXPECT_EQ(numbers(json_object_get(pip, "box")), (std::vector<double>{-28, -78, 128, 128}));
    // A null pointer means the key is absent; a key holding JSON null would return a non-null
    // value and fail.
    EXPECT_EQ(json_object_get(pip, "text"), nullptr);
    EXPECT_EQ(json_object_get(pip, "enabled"), nullptr);
    EXPECT_EQ(json_object_get(pip, "touch"), nullptr);

    const json_t* menu = child(layer, 1);
    // Each node reports its own flag: the item stays enabled inside a disabled menu.
    EXPECT_EQ(json_object_get(menu, "enabled"), json_false());
    EXPECT_EQ(json_object_get(child(menu, 0), "enabled"), json_true());
}

TEST_F(SceneDumpTest, TextSurvivesEscaping) {
    buildScene();
    const Json dump = parse(sceneDumpJson(0));
    ASSERT_TRUE(dump);
    const json_t* box = child(child(json_object_get(dump.get(), "root"), 0), 2);
    EXPECT_STREQ(json_string_value(json_object_get(box, "type")), "EditBox");
    EXPECT_STREQ(json_string_value(json_object_get(box, "text")), "say \"hi\"\\\n\ttab, \xc3\xbc and \x01");
    EXPECT_STREQ(json_string_value(json_object_get(box, "image")), "field.png");

    // Bytes that are not UTF-8 cannot be JSON text: each shows as '?', the rest stays as it was.
    auto* editBox = static_cast<engine::EditBox*>(
        engine::Director::getInstance()->getRunningScene()->getChildren()[0]->getChildren()[2]);
    // The lone \xe9 gives one '?'. \xed\xa0\x80 encodes a surrogate, which UTF-8 forbids, and
    // gives three, one for each byte. The final \xc3 lacks its second byte and gives one. The
    // two-byte letter and the four-byte character between them are valid and stay.
    editBox->setText("caf\xe9 \xc3\xbc \xed\xa0\x80 \xf0\x9f\x90\xb1\xc3");
    const Json redone = parse(sceneDumpJson(0));
    ASSERT_TRUE(redone);
    const json_t* again = child(child(json_object_get(redone.get(), "root"), 0), 2);
    EXPECT_STREQ(json_string_value(json_object_get(again, "text")), "caf? \xc3\xbc ??? \xf0\x9f\x90\xb1?");
}

// Equal sizes together with a lookup of each listed name prove that the dump has neither extra nor
// absent variables. The two assignments come before the dump so that it holds values set by the
// test.
TEST_F(SceneDumpTest, StateNamesEveryGameWideVariableWithArraysAsArrays) {
    buildScene();
    char_selected = 3;
    badroomingry[2] = 5;
    const Json dump = parse(sceneDumpJson(0));
    ASSERT_TRUE(dump);
    const json_t* state = json_object_get(dump.get(), "state");
    EXPECT_EQ(json_object_size(state), gameStateVariables().size());
    for (const GameStateVariable& variable : gameStateVariables()) {
        const json_t* value = json_object_get(state, variable.name);
        ASSERT_TRUE(value) << variable.name;
        // A variable of one element is dumped as a plain number, not as an array of length 1.
        if (variable.count == 1) {
            EXPECT_EQ(json_integer_value(value), *variable.values) << variable.name;
        } else {
            ASSERT_TRUE(json_is_array(value)) << variable.name;
            ASSERT_EQ(json_array_size(value), variable.count) << variable.name;
            for (std::size_t i = 0; i < variable.count; ++i)
                EXPECT_EQ(json_integer_value(json_array_get(value, i)), variable.values[i]) << variable.name;
        }
    }
    // Checks against literals: the loop compares the dump with the variable table, so an error
    // shared by both would pass there.
    EXPECT_EQ(json_integer_value(json_object_get(state, "char_selected")), 3);
    EXPECT_EQ(json_integer_value(json_array_get(json_object_get(state, "badroomingry"), 2)), 5);
}

// Both keys must exist and hold JSON null; json_is_null is false for an absent key.
TEST_F(SceneDumpTest, WithoutARunningSceneSceneAndRootAreNull) {
    const Json dump = parse(sceneDumpJson(0));
    ASSERT_TRUE(dump);
    EXPECT_TRUE(json_is_null(json_object_get(dump.get(), "scene")));
    EXPECT_TRUE(json_is_null(json_object_get(dump.get(), "root")));
}

}  // namespace
}  // namespace quillamore::runner
