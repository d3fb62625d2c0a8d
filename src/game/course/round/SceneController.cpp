/*
 * Loads scenes by name and reports their coming and going through events. A course request is
 * announced first, then the old course is removed, and OnCourseBuilt either makes the new one
 * current or discards it. Course requests are numbered, so that only the answer to the latest one
 * counts.
 */
#include "game/course/round/SceneController.h"

#include "engine/core/Log.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/match/GameController.h"

namespace vantorel {
namespace {

const std::filesystem::path SCENE_FOLDER = "scenes";
const std::filesystem::path COURSE_FOLDER = "courses";

void Discard(Object* root) {
    if (root) {
        // Off at once, so that nothing meets its colliders in what is left of the frame.
        root->SetActive(false);
        root->Destroy();
    }
}

}  // namespace

REGISTER_COMPONENT(SceneController);

void SceneController::Describe(Fields& fields) {
    fields.Add("stanbyCamera", stanbyCamera);
}

std::vector<std::string> SceneController::ListGameLevels() {
    std::vector<std::string> names;
    for (const std::filesystem::path address : Content::I->List(COURSE_FOLDER.string())) {
        if (address.parent_path() == COURSE_FOLDER && address.extension() == ".xml") {
            names.push_back(address.stem());
        }
    }
    return names;
}

void SceneController::RequestLevel(const std::string& name) {
    levelStartedLoading.Raise(name);
    levelLoadingProgress.Raise(name, 0);
    Scenes::I->Load(this, SCENE_FOLDER / name, [this, name](const Object* root) {
        if (root) {
            levelLoaded.Raise(name);
        } else {
            Log::Info("Failed to load scene {}", name);
        }
    });
}

void SceneController::RequestGameLevel(const std::string& name) {
    loadingGameLevel = true;
    Log::Info("Invoke gameLevelStartedLoading with level name: {}", name);
    gameLevelStartedLoading.Raise(name);
    if (currentLevel) {
        UnloadLevel(activeLevelName);
    } else if (!activeLevelName.empty()) {
        gameLevelWillUnload.Raise(nullptr);
    }
    const std::string address = fmt::format("{}/{}", COURSE_FOLDER.string(), name);
    // When request 4 is replaced by 5, the answer to 4 finds latestRequest at 5 and its root is
    // discarded. loadingGameLevel then stays true until 5 is answered.
    Scenes::I->Load(this, address, [this, name, request = ++latestRequest](Object* root) {
        if (request == latestRequest) {
            OnCourseBuilt(name, root);
        } else {
            Discard(root);
        }
    });
}

// The course's volumes vanish without a word, so the ball and the cameras must hear that it goes; also at the end of a
// match, after which nothing loads until the next one.
void SceneController::UnloadLevel(const std::string& name) {
    Object* scene = Scenes::I->Find(name);
    if (!scene) {
        return;
    }
    if (name == activeLevelName && currentLevel) {
        // Raised while the course still stands, so that listeners can let go of its parts before
        // it is destroyed.
        gameLevelWillUnload.Raise(currentLevel);
        currentLevel = nullptr;
    }
    Discard(scene);
}

LevelComponentsContainer* SceneController::CurrentLevel() const {
    return currentLevel;
}

void SceneController::Create() {
    I = this;
}

void SceneController::Start() {
    RequestLevel(GAME_LOGIC_SCENE);
}

void SceneController::OnCourseBuilt(const std::string& name, Object* root) {
    loadingGameLevel = false;
    // UnloadLevel finds a course by its name, so a root with another name counts as failed: it
    // could not be found again.
    auto* level = root && root->name == name ? root->GetInChildren<LevelComponentsContainer>() : nullptr;
    if (!level) {
        Discard(root);
        Log::Info("Failed to load scene {}", name);
        gameLevelFailed.Raise(name);
        return;
    }
    // A course that arrives when the game is in the menu is dropped, with neither gameLevelLoaded
    // nor gameLevelFailed.
    if (GameController::I->gameState == GameController::GameState::Menu) {
        Discard(root);
        return;
    }
    if (stanbyCamera) {
        stanbyCamera->SetActive(false);
    }
    // Both are set before the event, so that its listeners already see the new course through
    // CurrentLevel.
    activeLevelName = name;
    currentLevel = level;
    gameLevelLoaded.Raise(*level);
}

}  // namespace vantorel
