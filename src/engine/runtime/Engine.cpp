#include "engine/runtime/Engine.h"

#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/console/ConsoleView.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AppWindow.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Console.h"
#include "engine/platform/Device.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SaveFile.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/flat/Atlas.h"
#include "engine/render/flat/Font.h"
#include "engine/render/gl/Gpu.h"
#include "engine/runtime/RunLog.h"
#include "engine/scene/Content.h"
#include "engine/scene/Localization.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/InterfacePainter.h"
#include "engine/ui/graphics/Snapshots.h"

namespace vantorel {
namespace {

constexpr std::string_view ICON_ADDRESS = "textures/app_icon.png";

/// A frame whose work has taken longer than this has no room left for building a shader within its sixtieth of a
/// second: a build takes 1 to 9 ms on a software renderer, now and then 12. With 6 here, measured at the frame's
/// end, the launch's frames that built the menu behind the intro and a shader too reached 15 ms.
constexpr std::chrono::milliseconds WARM_UP_ROOM{3};
/// An atlas page's room takes a software renderer up to 3.5 ms, so a frame that has taken less than this has room for
/// one.
constexpr std::chrono::milliseconds PAGE_ROOM{8};

std::optional<GroundSpot> FindGround(Vec3 from, float reach) {
    const std::optional<RayHit> hit = Physics::I->Raycast(from, -UP, reach);
    return hit ? std::optional(GroundSpot{hit->point, hit->normal}) : std::nullopt;
}

std::unique_ptr<AppWindow> OpenShownWindow(const Launch& launch) {
    if (!launch.windowTitle) {
        return nullptr;
    }
    return std::make_unique<AppWindow>(*launch.windowTitle, launch.size, AppWindow::Mode::Shown);
}

}  // namespace

/// In the order of their creation: each may use those before it.
struct Engine::Services final : Tracked {
    explicit Services(const Launch& launch)
        : clock(launch.simulatedTime, launch.waitsForWork),
          random(launch.seed),
          save(launch.dataFolder),
          logFile(log, launch.dataFolder),
          settings(launch.dataFolder, launch.settings),
          device(launch.dataFolder),
          audio(clock.IsSimulated() ? Audio::Output::Silent : Audio::Output::Device) {
        input.SetScreenSize(launch.size);
        input.FocusChanged.Subscribe(this, [this](bool hasFocus) { audio.SetPaused(!hasFocus); });
        world.FrameBegan.Subscribe(this, [this] { input.Deliver(); });
        world.FrameEnded.Subscribe(this, [this] { notifications.Update(); });
        world.FrameEnded.Subscribe(this, [this] { save.Commit(); });
        world.FrameEnded.Subscribe(this, [this] { renderer.ReleaseGone(); });
        renderer.findGround = FindGround;
    }

    ~Services() { world.Clear(); }

    RunLog log;
    Clock clock;
    Random random;
    SaveFile save;

    /// After the save, whose lock keeps a second copy of the game from emptying the first one's log.
    RunLog::File logFile;
    Settings settings;
    Device device;
    Notifications notifications;
    Input input;
    Console console;
    Content content;
    Localization localization;
    Gpu gpu;
    Atlas atlas;
    Font font;
    World world;
    Scenes scenes;
    Tweens tweens;
    Physics physics;
    Audio audio;
    Renderer renderer;
    Interface interface;
    InterfacePainter interfacePainter;
    Snapshots snapshots;
    ConsoleView consoleView;
};

Engine::LeanHeap::LeanHeap() {
    KeepHeapLean();
}

Engine::Engine(const Launch& launch) : window(OpenShownWindow(launch)), services(std::make_unique<Services>(launch)) {
    if (window) {
        const Bitmap icon = Bitmap::Load(ICON_ADDRESS);
        window->SetIcon({&icon.pixels.front().r, icon.pixels.size() * sizeof(Pixel)}, {icon.width, icon.height});
        Input::I->SetScreenSize(window->PixelSize());
    }
}

Engine::~Engine() = default;

void Engine::Run() {
    lastFrameSeconds = Clock::I->RealSeconds();
    while (!Window().IsQuitRequested() && !Device::I->IsQuitRequested()) {
        window->PumpEvents();
        RunFrame();
        PresentAndDraw();
        window->WaitForNextFrame();
    }
}

void Engine::PresentAndDraw() {
    std::chrono::steady_clock::duration waited{};
    if (std::exchange(isFrameUnshown, false)) {
        const auto waitBegan = std::chrono::steady_clock::now();
        window->Present();
        waited = std::chrono::steady_clock::now() - waitBegan;
    }
    if (Window().IsMinimized()) {
        return;
    }
    Draw();
    Gpu::HandOver();
    isFrameUnshown = true;
    if (!std::exchange(hasShownAny, true)) {
        window->Present();
        isFrameUnshown = false;
        return;
    }
    // While the drawing threads fill this frame in. The wait for them to finish the last one took no room.
    WarmUpShaders(Window().PixelSize(), waited);
    if (HasRoom(waited, PAGE_ROOM)) {
        services->atlas.MakeRoom();
    }
}

void Engine::RunFrame() {
    frameBegan = std::chrono::steady_clock::now();
    if (Clock::I->IsSimulated()) {
        Clock::I->Advance(FRAME_SECONDS);
        World::I->RunFrame(FRAME_SECONDS);
        TakeSnapshots();
        return;
    }
    const double now = Clock::I->RealSeconds();
    World::I->RunFrame(now - std::exchange(lastFrameSeconds, now));
    TakeSnapshots();
    Log::Flush();
}

void Engine::Draw() {
    // Whatever a hand-over left unshown is drawn over.
    isFrameUnshown = false;
    const glm::ivec2 size = Window().PixelSize();
    InterfacePainter& interface = services->interfacePainter;
    interface.Collect(Renderer::EmptyWorld());
    if (!interface.CoversScreen()) {
        services->renderer.Draw(size, interface.Collected().CoveredRows());
    } else {
        services->renderer.Prepare();
    }
    interface.Paint();
    services->consoleView.Draw();
}

bool Engine::HasRoom(std::chrono::steady_clock::duration waited, std::chrono::milliseconds room) const {
    return std::chrono::steady_clock::now() - frameBegan - waited < room;
}

void Engine::WarmUpShaders(glm::ivec2 size, std::chrono::steady_clock::duration waited) {
    if (!HasRoom(waited, WARM_UP_ROOM) || services->world.HaveScenesChanged()) {
        return;
    }
    // The interface's first: the intro shows no world, and the menus behind it are the first to draw.
    if (!services->interfacePainter.WarmUp(size)) {
        services->renderer.WarmUp();
    }
}

void Engine::TakeSnapshots() {
    if (services->snapshots.HasPending()) {
        Window();
        services->snapshots.TakePending(services->interfacePainter);
    }
}

Bitmap Engine::TakePicture() {
    const Renderer::Edges usual = std::exchange(services->renderer.edges, Renderer::Edges::Smooth);
    Draw();
    services->renderer.edges = usual;
    return Gpu::ReadFrame(window->PixelSize());
}

AppWindow& Engine::Window() {
    if (!window) {
        window = std::make_unique<AppWindow>("", Input::I->ScreenSize(), AppWindow::Mode::Hidden);
    }
    return *window;
}

int Engine::ErrorCount() const {
    return services->log.ErrorCount();
}

}  // namespace vantorel
