/*
 * Process-wide event channel: emit hands a kind and its fields to the shared subscriber list, and
 * a Subscription removes its subscriber when destroyed. An id of 0 means nothing is held, so a
 * moved-from Subscription removes nothing.
 */
#include "services/SubscriberList.h"

#include <engine/services/Events.h>

#include <utility>

namespace engine {
namespace {

using Subscribers = detail::SubscriberList<Events::Subscriber>;

// Never destroyed: services torn down at exit may still emit.
Subscribers& subscribers() {
    static Subscribers& list = *new Subscribers;
    return list;
}

}  // namespace

Events::Subscription::Subscription(Subscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Events::Subscription& Events::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old subscriber has to go first: once its id is overwritten, nothing could remove it.
        if (id_) subscribers().remove(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Events::Subscription::~Subscription() {
    if (id_) subscribers().remove(id_);
}

void Events::emit(std::string_view kind, std::string_view fields) {
    subscribers().deliver(kind, fields);
}

Events::Subscription Events::subscribe(Subscriber subscriber) {
    return Subscription(subscribers().add(std::move(subscriber)));
}

std::string eventFields(std::initializer_list<std::string_view> fields) {
    std::string joined;
    // A flag rather than a test for empty text, so {"", "x"} still gives a leading tab.
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) joined += '\t';
        joined += field;
        first = false;
    }
    return joined;
}

}  // namespace engine
