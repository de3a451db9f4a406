#pragma once
// The registry behind every input dispatcher: non-owning delegates in dispatch order, safe to change
// while it is being walked. A delegate removed mid-walk is skipped at once; additions and the final
// erase wait until the outermost walk ends, so a walk never sees its vector change under it.

#include <engine/base/Ref.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

struct NoDelegateInfo {};

// Before(newcomer, existing) tells whether a newcomer goes in front of an existing entry.
template <class Delegate, class Info = NoDelegateInfo>
class DelegateList {
public:
    using Before = std::function<bool(const Info& newcomer, const Info& existing)>;

    struct Entry {
        Delegate* delegate = nullptr;
        Info info{};
        bool removed = false;
    };

    explicit DelegateList(Before before = {}) : before_(std::move(before)) {}

    // A delegate already registered keeps its first registration.
    void add(Delegate* delegate, Info info = {}) {
        if (!delegate || contains(delegate)) return;
        Entry entry{delegate, std::move(info), false};
        if (walking_ > 0) {
            pending_.push_back(std::move(entry));
        } else {
            insert(std::move(entry));
        }
    }

    void remove(const Delegate* delegate) {
        for (Entry& entry : entries_)
            if (entry.delegate == delegate) entry.removed = true;
        std::erase_if(pending_, [delegate](const Entry& e) { return e.delegate == delegate; });
        if (walking_ == 0) compact();
    }

    void clear() {
        for (Entry& entry : entries_) entry.removed = true;
        pending_.clear();
        if (walking_ == 0) compact();
    }

    bool contains(const Delegate* delegate) const {
        const auto live = [delegate](const Entry& e) { return e.delegate == delegate && !e.removed; };
        return std::any_of(entries_.begin(), entries_.end(), live) ||
               std::any_of(pending_.begin(), pending_.end(), live);
    }

    // Live registrations, counting those that wait for the current walk to end.
    std::size_t size() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const Entry& e) { return !e.removed; })) +
               pending_.size();
    }

    bool isWalking() const { return walking_ > 0; }

    // Calls visit(entry) for each live entry in order until it returns false. Delegates that are
    // reference counted are kept alive for the length of their own call, so a handler may drop the
    // last reference to itself.
    template <class Visit>
    void walk(Visit&& visit) {
        ++walking_;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].removed) continue;
            RefPtr<Ref> keepAlive(dynamic_cast<Ref*>(entries_[i].delegate));
            if (!visit(entries_[i])) break;
        }
        if (--walking_ == 0) {
            compact();
            std::vector<Entry> pending;
            pending.swap(pending_);
            for (Entry& entry : pending) insert(std::move(entry));
        }
    }

    // Entries in order, including those marked removed during a walk (check Entry::removed).
    std::vector<Entry>& entries() { return entries_; }

private:
    void insert(Entry entry) {
        auto at = entries_.end();
        if (before_)
            at = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& existing) { return before_(entry.info, existing.info); });
        entries_.insert(at, std::move(entry));
    }

    void compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    Before before_;
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    int walking_ = 0;
};

}  // namespace engine
