/*
 * Compares the touches of this step with those of the last and raises the enter, stay and exit
 * hooks. Report stores the new touches first, then sends the exits for pairs that are gone, then
 * the rest. Because hooks may remove colliders, it works from its own records, whose references
 * are tested before use, and not from the bare pointers in the touches. The stored records also
 * tell the next step which pairs are old.
 */
#include "engine/physics/world/TouchReporter.h"

#include "engine/physics/Contact.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Hooks.h"

namespace {

/// Calls `send` for the collider's object and, when that is another one, for its body's.
template <class Send>
void ToListeners(const Collider& collider, Send send)
{
    // Object and body are both looked up before the first hook, which may change the attachment.
    const Ref<Object> object = collider.GetObject();
    const Ref<Rigidbody> body = collider.AttachedBody();
    send(*object);
    if (body && object != body->GetObject())
        send(*body->GetObject());
}

/// `side` is 1 for the touch's first collider and -1 for its second.
void Tell(const Ref<Collider>& self, const Ref<Collider>& other, const Touch& touch, float side, Hooks::Touch phase)
{
    if (!self)
        return;
    // A trigger hook takes the other collider by reference and is dropped when that is gone; a
    // contact hook is still sent, with the other side left empty.
    if (touch.isTrigger) {
        ToListeners(*self, [&](Object& object) {
            if (other)
                Hooks::SendTrigger(object, phase, *other);
        });
        return;
    }
    Contact contact{.collider = other,
                    .point = touch.point,
                    .normal = touch.normal * side,
                    .impulse = touch.impulse * side,
                    .relativeVelocity = touch.relativeVelocity * side};
    if (other) {
        contact.body = other->AttachedBody();
        contact.object = contact.body ? contact.body->GetObject() : other->GetObject();
    }
    ToListeners(*self, [&](Object& object) { Hooks::SendContact(object, phase, contact); });
}

bool IsPresent(const Ref<Collider>& collider)
{
    return collider && collider->IsActiveAndEnabled();
}

void WakeBodyOf(const Ref<Collider>& collider)
{
    if (BodyState* body = collider ? ColliderState::Of(*collider).body : nullptr)
        body->Wake();
}

} // namespace

bool TouchReporter::Contains(const std::vector<Record>& records, std::uint64_t key)
{
    // Works only while the records are sorted by key, an order Report takes over from the touches
    // it is given.
    return std::ranges::binary_search(records, key, {}, [](const Record& record) { return record.touch.key; });
}

bool TouchReporter::WereTouching(std::uint64_t key) const
{
    return Contains(current, key);
}

void TouchReporter::Report(const std::vector<Touch>& touches)
{
    std::swap(current, previous);
    current.clear();
    // Resting pairs were not tested but still touch. Left out, they would get an exit now and an
    // enter as soon as something stirred.
    for (const Touch& touch : touches)
        if (touch.hasMet || touch.isResting)
            current.push_back({touch, &touch.a->owner, &touch.b->owner});

    for (auto& [touch, a, b] : previous) {
        if (Contains(current, touch.key))
            continue;
        // A body asleep on a support that has vanished must wake, or it would stay hanging in the
        // air.
        if (!touch.isTrigger) {
            WakeBodyOf(a);
            WakeBodyOf(b);
        }
        // The record still holds the impulse of the step before, and a parting pair exerts none.
        touch.impulse = {};
        // Unlike the hooks below, exits also go to colliders that have been disabled, so that
        // every listener still there hears the end of a touch.
        Tell(a, b, touch, 1, Hooks::Touch::Exit);
        Tell(b, a, touch, -1, Hooks::Touch::Exit);
    }

    for (const auto& [touch, a, b] : current) {
        // An earlier hook of this step may have taken one away: a pickup is taken once.
        if (!touch.hasMet || !IsPresent(a) || !IsPresent(b))
            continue;
        const Hooks::Touch phase = touch.isOld ? Hooks::Touch::Stay : Hooks::Touch::Enter;
        Tell(a, b, touch, 1, phase);
        Tell(b, a, touch, -1, phase);
    }
}
