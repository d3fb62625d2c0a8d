#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class LevelComponentsContainer;

/// Loads the logic scenes, and one course at a time, beside the first scene.
class SceneController final : public Component {
public:
    static constexpr char MENU_LOGIC_SCENE[] = "Menu";
    static constexpr char GAME_LOGIC_SCENE[] = "Game";

    static inline Ref<SceneController> I;

    void Describe(Fields& fields) override;

    /// The names of all courses that can be loaded, sorted.
    static std::vector<std::string> ListGameLevels();

    void RequestLevel(const std::string& name);

    /// Replaces the loaded course, and any course that is still loading.
    void RequestGameLevel(const std::string& name);
    /// Does nothing unless that scene is loaded. The loaded course is announced by gameLevelWillUnload as it goes.
    void UnloadLevel(const std::string& name);

    /// Null while no course is loaded.
    LevelComponentsContainer* CurrentLevel() const;

    /// The course that was loaded last, also once it has been unloaded.
    std::string activeLevelName;
    bool loadingGameLevel = false;

    Event<const std::string&> levelStartedLoading;
    Event<const std::string&, int> levelLoadingProgress;
    Event<const std::string&> levelLoaded;

    Event<const std::string&> gameLevelStartedLoading;
    Event<LevelComponentsContainer&> gameLevelLoaded;
    Event<const std::string&> gameLevelFailed;

    /// Null when the last course has already gone.
    Event<LevelComponentsContainer*> gameLevelWillUnload;

private:
    void Create() override;
    void Start() override;

    void OnCourseBuilt(const std::string& name, Object* root);

    Ref<Object> stanbyCamera;
    Ref<LevelComponentsContainer> currentLevel;

    /// Counts the course requests, so that the answer to one that was replaced can be told apart.
    int latestRequest = 0;
};

}  // namespace vantorel
