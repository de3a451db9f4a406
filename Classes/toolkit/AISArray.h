#pragma once
// An array of engine objects; it keeps a reference to each element for as long as it holds it.

#include <engine/base/Ref.h>

#include <cstddef>
#include <vector>

class AISArray : public engine::Ref {
public:
    // The objects up to the first null: setObjects(a, b, nullptr). Null when o1 is null.
    // Pass engine object pointers only.
    static AISArray* setObjects(engine::Ref* o1, ...);

    void setObject(engine::Ref* object);
    std::size_t fetchObjectCount() const { return objects_.size(); }
    // Null when index is out of range.
    engine::Ref* fetchObject(std::size_t index) const;

protected:
    AISArray() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool init() { return true; }

    std::vector<engine::RefPtr<engine::Ref>> objects_;
};
