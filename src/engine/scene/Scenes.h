#pragma once

#include "engine/scene/Component.h"

enum class LoadMode {
    /// Replaces the loaded scenes; what is kept across scenes stays.
    Single,
    Added
};

/// A scene on its way in.
struct SceneLoad {
    /// Stops at 0.9 while activation is held.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The loaded scenes. A scene named "Game" is the markup file "Scenes/Game.xml".
class Scenes {
public:
    /// Gives the scenes their indexes.
    static void SetBuildList(std::vector<std::string> names);
    static const std::string& NameOf(int buildIndex);

    /// Takes effect before the next frame begins, so it is safe from any hook.
    static void Load(std::string name, LoadMode mode = LoadMode::Single);
    static void Load(int buildIndex, LoadMode mode = LoadMode::Single) { Load(NameOf(buildIndex), mode); }
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
    /// Throws for a missing or broken file, and then leaves the loaded scenes as they were.
    static void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

    /// Of the scene that new objects go to: the last one loaded singly.
    static const std::string& ActiveName();
    /// -1 when it is not in the build list.
    static int ActiveIndex();
    /// Keeps the object's root, with all beneath it, when scenes change.
    static void KeepAcrossScenes(Object& object);

    static std::vector<Ref<Object>> Roots();
    /// The first active object of that name.
    static Ref<Object> FindObject(std::string_view name);
    static std::vector<Ref<Object>> FindTagged(std::string_view tag);

    /// These walk every object: keep the answer rather than asking each frame.
    template <class T>
    static Ref<T> Find(Hidden hidden = Hidden::Skip)
    {
        for (const Object* holder : Holders())
            if (Ref<T> found = holder->GetComponentInChildren<T>(hidden))
                return found;
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Hidden hidden = Hidden::Skip)
    {
        std::vector<Ref<T>> found;
        for (const Object* holder : Holders())
            holder->Collect(found, hidden);
        return found;
    }

    /// Fills an empty cache with the first active T: the usual body of an `Instance()`. It may stay empty.
    template <class T>
    static Ref<T> FindOnce(Ref<T>& cache)
    {
        return cache ? cache : cache = Find<T>();
    }

    /// Raised with the scene's name once its objects have woken.
    inline static Event<std::string> OnLoaded;

    // For the engine.
    static void AdvanceLoads();
    /// Destroys every object, also those kept across scenes.
    static void UnloadAll();
    static Object& ActiveHolder();
    /// Holds the templates' objects; it is never active and belongs to no scene.
    static Object& TemplateHolder();

private:
    static std::unique_ptr<Object> MakeHolder(std::string name, bool active);
    static std::vector<Object*> Holders();
};
