#pragma once

#include "engine/physics/Contact.h"

class CarAbilityController;

/// Reports a car's collisions with race and traffic cars.
class OpponentTouchObserver : public Component {
    COMPONENT(OpponentTouchObserver, Component)

public:
    void Init(const CarAbilityController& controller);

    Event<Contact> OnOpponentTouched;

private:
    void HandleOppponentTouched(const Contact& collision) { OnOpponentTouched.SafeInvoke(collision); }
};
