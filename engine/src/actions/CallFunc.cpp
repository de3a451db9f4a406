/*
 * Runs a callback as an action step, ignoring the progress value, in four variants that differ in
 * what they pass: nothing, the node, the node with a raw pointer, or an object. The receiver in
 * callTarget_ is separate from target_, the node the action runs on. The first two variants take
 * either a function or a receiver with a selector; the other two take only the latter. Clones are
 * built from the same stored values.
 */
#include <engine/actions/CallFunc.h>
#include <engine/scene/Node.h>

#include <utility>

namespace engine {

// Each call copies what it needs first: the callback may remove this action and its target.

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return createAutoreleased<CallFunc>(target, selector);
}
CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}
bool CallFunc::init(Ref* target, SEL_CallFunc selector) {
    callTarget_.reset(target);
    selector_ = selector;
    return true;
}
bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}
void CallFunc::update(float) {
    // The function comes first; the selector form needs both a receiver and a selector, and
    // without either form the action does nothing.
    if (function_) {
        function_();
    } else if (callTarget_ && selector_) {
        Ref* target = callTarget_.get();
        (target->*selector_)();
    }
}
CallFunc* CallFunc::clone() const {
    // Picks the form that update would run, so the copy makes the same call.
    return function_ ? create(function_) : create(callTarget_.get(), selector_);
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return createAutoreleased<CallFuncN>(target, selector);
}
CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAutoreleased<CallFuncN>(std::move(function));
}
bool CallFuncN::init(Ref* target, SEL_CallFuncN selector) {
    callTarget_.reset(target);
    selector_ = selector;
    return true;
}
bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}
void CallFuncN::update(float) {
    Node* node = target_;
    if (function_) {
        function_(node);
    } else if (callTarget_ && selector_) {
        Ref* target = callTarget_.get();
        (target->*selector_)(node);
    }
}
CallFuncN* CallFuncN::clone() const {
    return function_ ? create(function_) : create(callTarget_.get(), selector_);
}

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    return createAutoreleased<CallFuncND>(target, selector, data);
}
bool CallFuncND::init(Ref* target, SEL_CallFuncND selector, void* data) {
    callTarget_.reset(target);
    selector_ = selector;
    // Only the pointer is kept, so the caller has to keep what it points to valid for this action
    // and for its clones.
    data_ = data;
    return true;
}
void CallFuncND::update(float) {
    if (callTarget_ && selector_) {
        Ref* target = callTarget_.get();
        (target->*selector_)(target_, data_);
    }
}
CallFuncND* CallFuncND::clone() const {
    return create(callTarget_.get(), selector_, data_);
}

CallFuncO* CallFuncO::create(Ref* target, SEL_CallFuncO selector, Ref* object) {
    return createAutoreleased<CallFuncO>(target, selector, object);
}
bool CallFuncO::init(Ref* target, SEL_CallFuncO selector, Ref* object) {
    callTarget_.reset(target);
    selector_ = selector;
    // May be null; the selector is then still called, with a null argument.
    object_.reset(object);
    return true;
}
void CallFuncO::update(float) {
    if (callTarget_ && selector_) {
        Ref* target = callTarget_.get();
        (target->*selector_)(object_.get());
    }
}
CallFuncO* CallFuncO::clone() const {
    return create(callTarget_.get(), selector_, object_.get());
}

}  // namespace engine
