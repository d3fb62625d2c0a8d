/*
 * Renders the catalogue's emotes one per frame and saves each as a PNG. The "Export" handler and
 * the console command both call Export, which starts the ExportAll routine. For each emote the
 * routine poses the icon and requests a snapshot, whose callback writes the file. The routine, the
 * callbacks and Export share the counters, the index and the `exporting` flag.
 */
#include "game/devtools/EmoteExportTest.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/platform/Console.h"
#include "engine/platform/Device.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Snapshots.h"
#include "game/data/definitions/Catalogue.h"
#include "game/data/definitions/Emote.h"

namespace vantorel {
namespace {

/// The sky behind the emotes' bubbles.
constexpr Color BACKGROUND{0.184f, 0.561f, 0.91f, 1};

}  // namespace

REGISTER_COMPONENT(EmoteExportTest);

void EmoteExportTest::Describe(Fields& fields) {
    fields.Require("icon", icon);
    fields.Require("frame", frame);
    fields.Add("index", index);
    fields.AddHandler("Export", [this] { Export(); });
}

void EmoteExportTest::Create() {
    frame->SetActive(false);
    Console::I->Register(this, "export.emotes", "Render every emote to the folder EmotesExport", {},
                         [this] { Export(); });
}

void EmoteExportTest::Export() {
    // A second routine would step the same index and reuse the same icon, and the counters would
    // be reset halfway through.
    if (exporting) {
        return;
    }
    exporting = true;
    written = 0;
    failed = 0;
    frame->SetActive(true);
    StartRoutine(ExportAll());
}

Routine EmoteExportTest::ExportAll() {
    const std::vector<Emote*>& emotes = Catalogue::I->emotes;
    // The loop starts at the current index, which is also a scene field: with 10 there, the first
    // export begins at the eleventh emote. It is set back to 0 afterwards, so later exports cover
    // the whole list.
    for (; index < std::ssize(emotes); ++index) {
        const Emote& emote = *emotes[index];
        SetUpEmote(emote);
        // The figure is laid out at the end of this frame and photographed after it.
        Snapshots::I->Take(*this, *frame, BACKGROUND,
                           [this, name = emote.name](const Bitmap& picture) { Write(name, picture); });
        // There is one icon for all emotes, so the next one must wait until this one has had its
        // frame.
        co_await NextFrame();
    }
    index = 0;
    frame->SetActive(false);
    exporting = false;
    Log::Info("Exported {} emotes to {}, {} failed", written, (Device::I->DataFolder() / FOLDER).string(), failed);
}

void EmoteExportTest::SetUpEmote(const Emote& emote) {
    icon->Load(emote.FigureAddress());
    icon->Freeze(emote.animation, emote.previewFrameTime);
}

void EmoteExportTest::Write(const std::string& name, const Bitmap& picture) {
    const std::filesystem::path folder = Device::I->DataFolder() / FOLDER;
    std::error_code error;
    // The error_code overload reports a failure instead of throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / (name + ".png");
    // The checks run from left to right, so nothing is saved after a folder error or for an empty
    // picture. Each failure is counted and logged, and the export goes on with the other emotes.
    if (error || picture.pixels.empty() || !picture.SavePng(file)) {
        ++failed;
        Log::Error("The emote picture {} could not be written{}", file.string(), error ? ": " + error.message() : "");
        return;
    }
    ++written;
}

}  // namespace vantorel
