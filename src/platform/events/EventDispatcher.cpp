/*
 * Keeps the listeners of each event type in one list, ordered by priority, and runs them
 * synchronously along the eventParent() chain. Adding, removing and dispatching work on shared
 * Subscription records: a dispatch walks its own copy of a list, so the map may change meanwhile,
 * and the flag in the shared record tells that copy of a removal. Subscriptions that ended with
 * their owner are dropped lazily, when their type is next added to or dispatched.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace lumeth {

struct EventDispatcher::Subscription {
    ListenerOwnerRef owner;
    QByteArray id;
    Listener listener;
    bool capture;
    int priority;
    // False for a strong callable and for one without an owner; these end only by removal or with
    // the dispatcher.
    bool endsWithOwner;
    bool removed = false;

    [[nodiscard]] bool hasEnded() const { return removed || (endsWithOwner && !owner.isAlive()); }
    [[nodiscard]] bool matches(const void* ownerAddress, const QByteArray& listenerId,
                               bool useCapture) const {
        return capture == useCapture && owner.address() == ownerAddress && id == listenerId;
    }
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // A dispatch under way holds its own list of subscriptions; this stops it calling them.
    for (const Subscriptions& subscriptions : std::as_const(m_subscriptions)) {
        for (const auto& subscription : subscriptions)
            subscription->removed = true;
    }
}

void EventDispatcher::addEventListener(const QString& type, ListenerOwnerRef owner, const QString& id,
                                       Listener listener, bool useCapture, int priority,
                                       bool useWeakReference) {
    // The id's "c:" prefix keeps a callable from ever matching a member function, whose id starts
    // with "m:".
    addListener(type, owner, callableId(id), std::move(listener), useCapture, priority, useWeakReference,
                false);
}

void EventDispatcher::addListener(const QString& type, const ListenerOwnerRef& owner, const QByteArray& id,
                                  Listener listener, bool useCapture, int priority, bool useWeakReference,
                                  bool memberForm) {
    if (!listener || !owner.isAlive())
        return;
    // Called for its purge alone. It must come before the reference below is taken, because it
    // erases the map entry when no live subscription is left.
    liveSubscriptions(type, useCapture);
    Subscriptions& subscriptions = m_subscriptions[type];
    // A strong callable outlives its owner; a new owner at the same address is not that owner.
    const bool known =
        std::any_of(subscriptions.cbegin(), subscriptions.cend(), [&](const auto& subscription) {
            return subscription->owner.isAlive() && subscription->matches(owner.address(), id, useCapture);
        });
    if (known)
        return;
    auto subscription =
        std::make_shared<Subscription>(Subscription{owner, id, std::move(listener), useCapture, priority,
                                                    owner.isTracked() && (useWeakReference || memberForm)});
    // Inserting before the first lower priority keeps equal ones in subscription order: with 5, 0,
    // 0 in the list, a new 3 goes second and a new 0 goes last.
    const auto position = std::find_if(subscriptions.begin(), subscriptions.end(),
                                       [priority](const auto& other) { return other->priority < priority; });
    subscriptions.insert(position, std::move(subscription));
}

void EventDispatcher::removeListener(const QString& type, const void* owner, const QByteArray& id,
                                     bool useCapture) {
    const auto found = m_subscriptions.find(type);
    if (found == m_subscriptions.end())
        return;
    Subscriptions& subscriptions = found.value();
    // Two subscriptions can share address and id when a new owner was made where an old one stood;
    // the flag selects between them. A null owner counts as alive.
    const auto matching = [&](bool alive) {
        return std::find_if(subscriptions.begin(), subscriptions.end(), [&](const auto& subscription) {
            return !subscription->removed && subscription->owner.isAlive() == alive &&
                   subscription->matches(owner, id, useCapture);
        });
    };
    // The live owner at that address first; else the subscription a gone owner left there.
    auto position = matching(true);
    if (position == subscriptions.end())
        position = matching(false);
    if (position == subscriptions.end())
        return;
    (*position)->removed = true;
    // This only takes the record out of the map. A running dispatch still holds it, so a listener
    // that removes itself is not destroyed while it executes.
    subscriptions.erase(position);
    if (subscriptions.empty())
        m_subscriptions.erase(found);
}

EventDispatcher::Subscriptions EventDispatcher::liveSubscriptions(const QString& type,
                                                                  bool useCapture) const {
    const auto found = m_subscriptions.find(type);
    if (found == m_subscriptions.end())
        return {};
    Subscriptions& subscriptions = found.value();
    // The purge covers both capture and plain subscriptions, whichever phase was asked for.
    std::erase_if(subscriptions, [](const auto& subscription) {
        if (!subscription->hasEnded())
            return false;
        subscription->removed = true;
        return true;
    });
    if (subscriptions.empty()) {
        m_subscriptions.erase(found);
        return {};
    }
    Subscriptions phase;
    // The copy keeps the priority order and shares ownership of the records, so it stays valid
    // when listeners alter the map.
    std::copy_if(subscriptions.cbegin(), subscriptions.cend(), std::back_inserter(phase),
                 [useCapture](const auto& subscription) { return subscription->capture == useCapture; });
    return phase;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // Listeners may destroy any dispatcher of the chain, this one included: after a listener has
    // run, a dispatcher is reached only through its life token.
    struct Hop {
        EventDispatcher* dispatcher;
        std::weak_ptr<const char> life;
    };
    // The route is fixed before any listener runs, innermost ancestor first; changing the chain
    // during the dispatch does not alter it.
    std::vector<Hop> ancestors;
    for (EventDispatcher* parent = eventParent(); parent; parent = parent->eventParent())
        ancestors.push_back({parent, parent->m_life});
    const Hop self{this, m_life};

    const auto deliver = [&event](const Hop& hop, bool useCapture, Event::Phase phase) {
        if (hop.life.expired())
            return;
        const Subscriptions subscriptions = hop.dispatcher->liveSubscriptions(event.type(), useCapture);
        for (const auto& subscription : subscriptions) {
            // Checked again before each call, since an earlier listener may have removed this one,
            // or destroyed its owner or the dispatcher itself.
            if (subscription->hasEnded())
                continue;
            event.m_currentTarget = hop.dispatcher;
            event.m_phase = phase;
            subscription->listener(event);
        }
    };

    event.m_target = this;
    // For a target with parent P and grandparent G, capturing visits G then P, and bubbling visits
    // P then G.
    for (auto hop = ancestors.crbegin(); hop != ancestors.crend(); ++hop)
        deliver(*hop, true, Event::Phase::Capturing);
    // The target's own capture listeners are not run; they serve only events dispatched further
    // down the chain.
    deliver(self, false, Event::Phase::AtTarget);
    if (event.bubbles()) {
        for (const Hop& hop : ancestors)
            deliver(hop, false, Event::Phase::Bubbling);
    }
    // Only the event is touched from here on, because a listener may have destroyed this
    // dispatcher.
    event.m_currentTarget = nullptr;
    event.m_phase = Event::Phase::None;
    return !event.isDefaultPrevented();
}

bool EventDispatcher::hasEventListener(const QString& type) const {
    const auto found = m_subscriptions.constFind(type);
    if (found == m_subscriptions.cend())
        return false;
    // Ended subscriptions may still be in the list, as this query does not purge it, so each is
    // tested.
    return std::any_of(found->cbegin(), found->cend(),
                       [](const auto& subscription) { return !subscription->hasEnded(); });
}

// Neither phase nor bubbling is considered: a plain listener on an ancestor gives true, though an
// event that does not bubble would not reach it.
bool EventDispatcher::willTrigger(const QString& type) const {
    for (const EventDispatcher* dispatcher = this; dispatcher; dispatcher = dispatcher->eventParent()) {
        if (dispatcher->hasEventListener(type))
            return true;
    }
    return false;
}

} // namespace lumeth
