/*
 * Runs the emote export inside a started game and checks both outcomes: a picture file for each
 * catalogue emote, or a logged error for each when the folder's place is taken. Both tests start
 * the export and then let frames pass until IsExporting turns false, because the counters are
 * final only by then.
 */
#include <fstream>

#include "engine/platform/Console.h"
#include "game/data/definitions/Catalogue.h"
#include "game/devtools/EmoteExportTest.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace vantorel {
namespace {

using EmoteExportingTest = GameTest;

TEST_F(EmoteExportingTest, TheExportWritesAPictureOfEveryEmote) {
    Start().RunFrames(2);
    ASSERT_EQ(Console::I->Run("export.emotes"), std::nullopt);
    auto& exporter = *Find("EmoteExport").Get<EmoteExportTest>();
    ASSERT_TRUE(driver->WaitUntil([&] { return !exporter.IsExporting(); }, 10));
    EXPECT_EQ(exporter.failed, 0);
    ASSERT_EQ(exporter.written, std::ssize(Catalogue::I->emotes));
    // Blank pictures would share one size, so more than half of the sizes must differ: with 10
    // emotes, at least 6.
    std::set<std::size_t> sizes;
    for (const Emote* emote : Catalogue::I->emotes) {
        const auto file = folder.path / EmoteExportTest::FOLDER / (emote->name + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        sizes.insert(std::filesystem::file_size(file));
    }
    // Each still is its own drawing, not the empty background.
    EXPECT_GT(sizes.size(), Catalogue::I->emotes.size() / 2);
}

TEST_F(EmoteExportingTest, AnExportThatCannotWriteSaysSo) {
    Start().RunFrames(2);
    // The temporary stream closes at the end of this statement, so the blocking file is on disk
    // before Export runs.
    std::ofstream(folder.path / EmoteExportTest::FOLDER) << "a file where the folder would be";
    LogCapture log;
    auto& exporter = *Find("EmoteExport").Get<EmoteExportTest>();
    exporter.Export();
    ASSERT_TRUE(driver->WaitUntil([&] { return !exporter.IsExporting(); }, 10));
    EXPECT_EQ(exporter.written, 0);
    EXPECT_EQ(exporter.failed, std::ssize(Catalogue::I->emotes));
    EXPECT_EQ(std::ssize(log.errors), exporter.failed);
    EXPECT_THAT(log.errors.front(), testing::HasSubstr("could not be written"));
}

}  // namespace
}  // namespace vantorel
