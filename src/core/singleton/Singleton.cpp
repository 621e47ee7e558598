/*
 * Does the part of Singleton<T> that needs no T: it makes a missing service on a new object named
 * after the type, starts the one that is kept, and lists objects in AllSingletons.
 */
#include "core/singleton/Singleton.h"

#include "core/singleton/AllSingletons.h"

REFLECT(SingletonBase, FIELDS(dontDestroyOnLoad))

Component& SingletonBase::CreateMissing(const ComponentType& type)
{
    Log::Debug("Singleton hasnt been finded");
    return Object::Create(std::string(type.name))->AddComponent(type);
}

void SingletonBase::TakeCharge()
{
    if (dontDestroyOnLoad)
        Scenes::KeepAcrossScenes(*GetObject());
    AwakeSingleton();
}

void SingletonBase::Register()
{
    AllSingletons::Add(GetObject());
}
