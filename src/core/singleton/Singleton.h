#pragma once

#include "engine/scene/Scenes.h"

/// What every Singleton<T> has in common.
class SingletonBase : public Component {
    COMPONENT(SingletonBase, Component)

public:
    /// Keeps the instance when scenes change. One made on demand has it clear.
    bool dontDestroyOnLoad = false;

protected:
    /// The service's own start-up: once, and only for the component that is kept.
    virtual void AwakeSingleton() = 0;

    static Component& CreateMissing(const ComponentType& type);
    void TakeCharge();
    void Register();
};

/// A service with one instance: the first to wake is kept, and a later copy removes itself from its object. An
/// instance that has been destroyed counts as absent, so a scene built anew after everything was cleared finds its own.
///
///     class GameManager : public Singleton<GameManager> {
///         COMPONENT(GameManager, Singleton<GameManager>)
///         void AwakeSingleton() override;
///     };
template <class T>
class Singleton : public SingletonBase {
public:
    /// Never empty: when no loaded scene has a T, one is made with the defaults of its fields.
    static Ref<T> Instance()
    {
        if (!Scenes::FindOnce(instance))
            instance = static_cast<T*>(&CreateMissing(T::StaticReflection()));
        return instance;
    }

    /// The instance if there is one, without looking for it or making it.
    static Ref<T> Existing() { return instance; }

private:
    void OnWake() final
    {
        // Instance() may have found this very component before its turn to wake.
        T* self = dynamic_cast<T*>(this);
        if (!instance || instance == self) {
            instance = self;
            TakeCharge();
        } else {
            Destroy(Ref<Component>(self));
        }
        Register();
    }

    inline static Ref<T> instance;
};
