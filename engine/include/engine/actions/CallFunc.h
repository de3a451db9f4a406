#pragma once
// Instant actions that call back into the game: a member function on a target object (retained
// for as long as the action exists) or a function object. A null target or selector calls nothing.

#include <engine/actions/ActionInstant.h>
#include <engine/base/Ref.h>

#include <functional>

namespace engine {

// target->selector()
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    bool init(Ref* target, SEL_CallFunc selector);
    bool init(std::function<void()> function);
    void update(float t) override;
    CallFunc* clone() const override;

private:
    RefPtr<Ref> callTarget_;
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> function_;
};

// target->selector(node the action runs on)
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(Ref* target, SEL_CallFuncN selector);
    bool init(std::function<void(Node*)> function);
    void update(float t) override;
    CallFuncN* clone() const override;

private:
    RefPtr<Ref> callTarget_;
    SEL_CallFuncN selector_ = nullptr;
    std::function<void(Node*)> function_;
};

// target->selector(node, data); data is passed through untouched.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    bool init(Ref* target, SEL_CallFuncND selector, void* data);
    void update(float t) override;
    CallFuncND* clone() const override;

private:
    RefPtr<Ref> callTarget_;
    SEL_CallFuncND selector_ = nullptr;
    void* data_ = nullptr;
};

// target->selector(object); the object is retained with the action.
class CallFuncO : public ActionInstant {
public:
    static CallFuncO* create(Ref* target, SEL_CallFuncO selector, Ref* object);
    bool init(Ref* target, SEL_CallFuncO selector, Ref* object);
    void update(float t) override;
    CallFuncO* clone() const override;
    Ref* getObject() const { return object_.get(); }

private:
    RefPtr<Ref> callTarget_;
    SEL_CallFuncO selector_ = nullptr;
    RefPtr<Ref> object_;
};

}  // namespace engine
