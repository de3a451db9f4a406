/*
 * Checks how the toolkit's strings are formatted and replaced, and how its arrays take and hold
 * objects. Much of it is about ownership: new strings and arrays belong to the autorelease pool,
 * arrays add a reference to each element, and a harness step drains the pool. The reference counts
 * in the tests follow from these three rules.
 */
#include "toolkit/AISArray.h"
#include "toolkit/AISString.h"

#include <engine/base/AutoreleasePool.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class StringAndArrayTest : public ::testing::Test {
protected:
    engine::Harness harness_;
};

TEST_F(StringAndArrayTest, StringWithFormatHoldsTheWholeFormattedText) {
    const std::string longText(10000, 'q');
    // With the "!" added the text has 256 characters, so a 256-byte buffer would just lack room
    // for the closing null.
    const std::string oneUnderSmallBuffers(255, 'w');
    struct Case {
        AISString* made;
        std::string expected;
    };
    const Case cases[] = {
        {AISString::stringWithFormat("Location X==%f", 1.5), "Location X==1.500000"},
        {AISString::stringWithFormat("charter expresstion===%d", -3), "charter expresstion===-3"},
        {AISString::stringWithFormat("%s%d.png", "cat_eye", 4), "cat_eye4.png"},
        {AISString::stringWithFormat("100%%"), "100%"},
        {AISString::stringWithFormat("%s", ""), ""},
        {AISString::stringWithFormat("%s|%d", longText.c_str(), 42), longText + "|42"},
        {AISString::stringWithFormat("%s!", oneUnderSmallBuffers.c_str()), oneUnderSmallBuffers + "!"},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters so that a failure does not print the text of 10,000 letters.
        SCOPED_TRACE(c.expected.substr(0, 40));
        ASSERT_NE(c.made, nullptr);
        EXPECT_EQ(std::string(c.made->fetchstring()), c.expected);
        // The pool owns each string, and no frame is stepped before the checks, so the pointers in
        // the table stay valid.
        EXPECT_TRUE(engine::AutoreleasePool::current().contains(c.made));
    }
}

TEST_F(StringAndArrayTest, StringWithoutFormatIsNull) {
    // Through a pointer, so that the compiler's format check lets the null format through.
    AISString* (*const stringWithFormat)(const char*, ...) = &AISString::stringWithFormat;
    EXPECT_EQ(stringWithFormat(nullptr), nullptr);
}

// An object whose engine part does not start at its address: another base comes first.
struct Labelled {
    virtual ~Labelled() = default;
    int label = 7;
};
class LabelledObject : public Labelled, public engine::Ref {};

TEST_F(StringAndArrayTest, SetObjectsTakesObjectsWhateverTheirLayout) {
    engine::RefPtr<LabelledObject> object(new LabelledObject());
    // Gives up the reference from new, leaving only the RefPtr's. The count of 2 below is then
    // that one and the array's.
    object->release();
    // Makes sure the case is a real one: the Ref part must lie at another address than the object,
    // or the check on the stored pointer would prove nothing.
    ASSERT_NE(static_cast<void*>(static_cast<engine::Ref*>(object.get())), static_cast<void*>(object.get()));
    AISArray* array = AISArray::setObjects(object.get(), AISString::string("text"), nullptr);
    ASSERT_EQ(array->fetchObjectCount(), 2u);
    EXPECT_EQ(array->fetchObject(0), static_cast<engine::Ref*>(object.get()));
    EXPECT_EQ(object->referenceCount(), 2u);
    // Drains the pool while the RefPtr still holds the object, so the array's release does not
    // destroy it.
    harness_.step();
}

TEST_F(StringAndArrayTest, SetObjectsWithNullFirstIsNull) {
    AISString* later = AISString::stringWithFormat("later");
    EXPECT_EQ(AISArray::setObjects(nullptr), nullptr);
    EXPECT_EQ(AISArray::setObjects(nullptr, later, nullptr), nullptr);
    // The only reference is the pool's, so the object after the leading null was not retained.
    EXPECT_EQ(later->referenceCount(), 1u);
}

TEST_F(StringAndArrayTest, SetObjectsHoldsTheObjectsUpToTheFirstNull) {
    // The RefPtrs keep the strings alive through the step below, so that their counts can be read
    // after the pool has let go.
    engine::RefPtr<AISString> first(AISString::stringWithFormat("first"));
    engine::RefPtr<AISString> second(AISString::stringWithFormat("second"));
    engine::RefPtr<AISString> past(AISString::stringWithFormat("past the end"));

    AISArray* array = AISArray::setObjects(first.get(), second.get(), nullptr, past.get(), nullptr);
    ASSERT_NE(array, nullptr);
    EXPECT_TRUE(engine::AutoreleasePool::current().contains(array));
    ASSERT_EQ(array->fetchObjectCount(), 2u);
    EXPECT_EQ(array->fetchObject(0), first.get());
    EXPECT_EQ(array->fetchObject(1), second.get());
    // An index past the last element gives null.
    EXPECT_EQ(array->fetchObject(2), nullptr);
    // Ours, the pool's, and the array's.
    EXPECT_EQ(first->referenceCount(), 3u);
    // Ours and the pool's only: what follows the first null is not taken.
    EXPECT_EQ(past->referenceCount(), 2u);

    harness_.step();  // the array goes with the pool and lets its elements go
    EXPECT_EQ(first->referenceCount(), 1u);
    EXPECT_EQ(second->referenceCount(), 1u);
}

TEST_F(StringAndArrayTest, StringTakesTextAsItIsAndApplystringReplacesIt) {
    AISString* text = AISString::string("100% %d");  // no formatting
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->fetchstring(), "100% %d");
    text->applystring("cat_eye2.png");
    EXPECT_STREQ(text->fetchstring(), "cat_eye2.png");
    // Null empties an existing string, while making a new string from null gives no object at all.
    text->applystring(nullptr);
    EXPECT_STREQ(text->fetchstring(), "");
    EXPECT_EQ(AISString::string(nullptr), nullptr);
}

}  // namespace
