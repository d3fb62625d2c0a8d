/*
 * Checks how settings from a JSON file and from KEY=VALUE pairs are combined, and how mistakes in
 * either are told. A pair wins over the file, and a default given with the read fills in for what
 * is absent or unusable. Mistakes go to the log, which the tests capture, and do not stop the
 * game.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

enum class Source { Local, Cloud };

TEST(Settings, PairsLieOverTheFile) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.path / "settings.json", R"({"source": "Local", "menu": true, "tries": 3})"));
    // The url holds a second equals sign, so a pair must be split at the first one only.
    const Settings settings(folder.path, {"source=Cloud", "url=http://host/?a=b"});
    EXPECT_EQ(settings.GetEnum("source", Source::Local), Source::Cloud);
    EXPECT_TRUE(settings.GetBool("menu"));
    EXPECT_EQ(settings.GetInt("tries"), 3);
    EXPECT_EQ(settings.GetString("url"), "http://host/?a=b");
    EXPECT_EQ(settings.GetString("missing", "default"), "default");
}

TEST(Settings, AMistakeGetsOneLineThatShowsNoValue) {
    // Each row has the file, the pair and a hint that the one log line must hold.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{\n\"source\": \"secret\n}", "a=b", "settings.json:2"},
        {"", "a=b", "settings.json:1"},
        {R"(["secret"])", "a=b", "one JSON object"},
        {R"({"source": ["secret"]})", "a=b", "\"source\""},
        {"{}", "source=secret", "Local, Cloud"},
        {"{}", "secret", "KEY=VALUE"},
    };
    for (const auto& [file, pair, hint] : cases) {
        const TempFolder folder;
        const LogCapture log;
        ASSERT_TRUE(WriteFile(folder.path / "settings.json", file));
        const Settings settings(folder.path, {pair});
        EXPECT_EQ(settings.GetEnum("source", Source::Cloud), Source::Cloud);
        // A second read with another default gives that default, so the first was not kept, and
        // adds no second line.
        EXPECT_EQ(settings.GetEnum("source", Source::Local), Source::Local);
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(hint), Not(HasSubstr("secret")))));
    }
}

TEST(Settings, AKeyThatIsNotDeclaredIsAMistakeOnEitherSide) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.path / "settings.json", R"({"Source": "Cloud"})"));
    Settings settings(folder.path, {"source=Cloud", "tries=3"});
    // Starts after the settings are built, so it hears only Declare and the reads.
    const LogCapture log;
    constexpr std::string_view KNOWN[] = {"source", "url"};
    settings.Declare(KNOWN);
    EXPECT_EQ(settings.GetEnum("source", Source::Local), Source::Cloud);
    EXPECT_EQ(settings.GetString("url", "default"), "default");
    // Keys are case sensitive, so "Source" in the file is not the declared "source".
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"Source\" is ignored"), HasSubstr("\"tries\" is ignored")));

    EXPECT_EQ(settings.GetInt("tries"), 3) << "it is only a mistake of the game's";
    EXPECT_THAT(log.errors.back(), HasSubstr("\"tries\" is read but was not declared"));
}

}  // namespace
}  // namespace vantorel
