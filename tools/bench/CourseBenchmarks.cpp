#include "bench/Benchmark.h"
#include "engine/scene/Scenes.h"
#include "game/course/round/SceneController.h"

namespace vantorel {
namespace {

const Benchmark COURSE_LOAD("course_load", [](const GameLaunch& launch) {
    Game game(launch);
    game.RunFrame();
    Timings loads;
    for (const std::string& name : SceneController::ListGameLevels()) {
        loads.Time([&name] { Ref<Object>(Scenes::I->LoadNow("courses/" + name))->SetActive(false); });
    }
    Report("course_load_mean", loads.Mean(), "ms");
    Report("course_load_longest", loads.Quantile(1), "ms");
});

}  // namespace
}  // namespace vantorel
