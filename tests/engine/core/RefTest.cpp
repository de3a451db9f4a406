/*
 * Checks reference counting together with the autorelease pool: an object starts with one
 * reference, autorelease leaves that one to the pool, and a drain gives it up. A RefPtr adds a
 * reference of its own, so the object lives on until the last holder goes.
 */
#include <engine/base/AutoreleasePool.h>
#include <engine/base/Ref.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Counts into a variable outside the object, which can still be read after the object is gone.
class Probe : public Ref {
public:
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }

private:
    int* destroyed_;
};

TEST(Ref, AutoreleasedObjectLivesUntilThePoolDrains) {
    int destroyed = 0;
    auto* probe = new Probe(&destroyed);
    probe->autorelease();
    EXPECT_TRUE(AutoreleasePool::current().contains(probe));
    AutoreleasePool::current().drain();
    EXPECT_EQ(destroyed, 1);
}

TEST(Ref, RetainedObjectSurvivesTheDrainAndRefPtrReleasesIt) {
    int destroyed = 0;
    auto* probe = new Probe(&destroyed);
    probe->autorelease();
    {
        // The count is now 2; the drain takes the pool's reference and leaves the holder's.
        RefPtr<Probe> holder(probe);
        AutoreleasePool::current().drain();
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(holder->referenceCount(), 1u);
        RefPtr<Probe> copy = holder;
        EXPECT_EQ(probe->referenceCount(), 2u);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(Ref, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    int destroyed = 0;
    class Chain : public Ref {
    public:
        explicit Chain(int* d) : d_(d) {}
        ~Chain() override {
            // Adds to the pool from inside a drain, so the pool is changed while it is being
            // emptied. The new object must wait for the next drain.
            ++*d_;
            (new Probe(d_))->autorelease();
        }
        int* d_;
    };
    (new Chain(&destroyed))->autorelease();
    AutoreleasePool::current().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(AutoreleasePool::current().size(), 1u);
    AutoreleasePool::current().drain();
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace engine
