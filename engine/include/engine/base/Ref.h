#pragma once
// Intrusive reference counting. An object starts with one reference owned by whoever created it;
// autorelease() hands that reference to the current pool, which releases it after the frame.

#include <cassert>
#include <cstddef>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Inline: every frame retains and releases each running action.
    void retain() {
        assert(referenceCount_ > 0 && "retain of a released object");
        ++referenceCount_;
    }
    void release() {
        assert(referenceCount_ > 0 && "release of a released object");
        if (--referenceCount_ == 0) delete this;
    }
    Ref* autorelease();
    unsigned referenceCount() const { return referenceCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned referenceCount_ = 1;
};

// Member call-backs in the style the game uses: a target object plus a member function.
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(class Node*);
using SEL_CallFuncND = void (Ref::*)(class Node*, void*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);
using SEL_SCHEDULE = void (Ref::*)(float);

#define callfunc_selector(SEL) static_cast<::engine::SEL_CallFunc>(&SEL)
#define callfuncN_selector(SEL) static_cast<::engine::SEL_CallFuncN>(&SEL)
#define callfuncND_selector(SEL) static_cast<::engine::SEL_CallFuncND>(&SEL)
#define callfuncO_selector(SEL) static_cast<::engine::SEL_CallFuncO>(&SEL)
#define menu_selector(SEL) static_cast<::engine::SEL_MenuHandler>(&SEL)
#define schedule_selector(SEL) static_cast<::engine::SEL_SCHEDULE>(&SEL)

// A strong reference: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

// Builds an autoreleased object the way every create… factory does: null when init() fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
