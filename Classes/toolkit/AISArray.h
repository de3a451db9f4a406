#pragma once
// An array of engine objects; it keeps a reference to each element for as long as it holds it.

#include <engine/base/NullTerminatedList.h>
#include <engine/base/Ref.h>

#include <cstddef>
#include <vector>

class AISArray : public engine::Ref {
public:
    // The objects up to the first null: setObjects(a, b, nullptr). Null when o1 is null. Each
    // argument must be an engine object (checked when compiling).
    template <class... Rest>
    static AISArray* setObjects(engine::Ref* o1, Rest... rest) {
        return withObjects(engine::detail::upToNull<engine::Ref>(o1, rest...));
    }

    void setObject(engine::Ref* object);
    std::size_t fetchObjectCount() const { return objects_.size(); }
    // Null when index is out of range.
    engine::Ref* fetchObject(std::size_t index) const;

protected:
    AISArray() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Null when the list is empty.
    static AISArray* withObjects(const std::vector<engine::Ref*>& objects);
    bool init() { return true; }

    std::vector<engine::RefPtr<engine::Ref>> objects_;
};
