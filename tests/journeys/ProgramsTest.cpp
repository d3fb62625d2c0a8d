/*
 * Checks the built programs from outside, as shell commands judged by exit code and printed text,
 * and the driver from inside, by running its commands on a scene in this process. Shell keeps what
 * the last command printed in a field, and Lines reads that field, so Lines must follow the Shell
 * call it is meant to judge.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Programs : public GameTest {
protected:
    /// Runs a shell command in which $BIN is the programs' folder and $DATA the player's, and gives its exit code.
    int Shell(std::string_view command) {
        // The parentheses put a whole pipeline under the one redirection, so output and errors
        // from every part of it land in the same file.
        const std::string script = fmt::format("BIN='{}' DATA='{}'; ({}) >\"$DATA/output\" 2>&1",
                                               ProgramFolder().string(), folder.path.string(), command);
        const int status = std::system(script.c_str());
        output = ReadFile(folder.path / "output").value_or("");
        return WEXITSTATUS(status);
    }

    // Trim drops the final line break, which would otherwise add an empty last line. The views
    // point into output, so the next Shell call invalidates them.
    std::vector<std::string_view> Lines() const { return Split(Trim(output), '\n'); }

    std::string output;
};

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
    // The last case unsets the display variables so that the game finds no screen to open.
    const std::pair<const char*, const char*> cases[] = {
        {R"("$BIN/vantorel" --sise 1x1)", "--sise"},
        {R"("$BIN/vantorel" --size huge)", "--size: \"huge\" is not WxH"},
        {R"("$BIN/vantorel" --set secret)", "--set: expected KEY=VALUE"},
        {R"("$BIN/vantorel" --data /dev/null)", "--data: \"/dev/null\" is a file, not a folder"},
        {R"("$BIN/vantorel-drive" --clock 2026-02-30T00:00:00)", "--clock"},
        {R"("$BIN/vantorel-drive" --seed -1)", "--seed: \"-1\" is not a whole number"},
        {R"(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$BIN/vantorel" --data "$DATA")",
         "display"},
    };
    for (const auto& [command, complaint] : cases) {
        EXPECT_EQ(Shell(command), EXIT_FAILURE) << command;
        // ElementsAre with one matcher also fails on a second line of output.
        EXPECT_THAT(Lines(), ElementsAre(HasSubstr(complaint))) << command;
    }
}

TEST_F(Programs, TheDriverAnswersEachLineAndSurvivesBadOnes) {
    // The raw string keeps each \n as two characters for printf to turn into line breaks. Seven
    // lines go in and six answers come back, since nothing after quit is answered.
    const char* lines = R"(wait 1\nwait soon\ndance\ntap Nothing\npicture\nquit\nwait 1\n)";
    // A pipeline exits with the code of its last command, here the driver, so refused lines must
    // leave that at success.
    EXPECT_EQ(Shell(fmt::format(R"(printf '{}' | "$BIN/vantorel-drive" --data "$DATA")", lines)), EXIT_SUCCESS);
    const auto refusal = [](const char* reason) {
        return AllOf(testing::StartsWith(R"({"ok":false)"), HasSubstr(reason));
    };
    EXPECT_THAT(Lines(), ElementsAre(R"({"ok":true})", refusal("soon"), refusal("dance"), refusal("Nothing"),
                                     refusal("FILE.png"), R"({"ok":true})"));
}

TEST_F(Programs, TheDriverSeesTapsTypesAndPhotographs) {
    StartScene("fixtures/Form");
    // The tap comes first to give the field the typing; backspace then takes only the 7, leaving
    // "Ё ж".
    for (const char* line : {"tap Name", "type Ё ж7", "key backspace", "skip 3600"}) {
        EXPECT_TRUE(driver->Run(line)["ok"]) << line;
    }
    EXPECT_EQ(TextOf("Typed"), "Ё ж");
    EXPECT_EQ(FormatLocal(ToLocal(Clock::I->Now()), "%H:%M"), "16:00");
    // Comparing the dumped text checks the order of the keys as well as their values.
    EXPECT_EQ(driver->Run("ui")["nodes"][0].dump(),
              R"({"path":"Form/Canvas/Title","rect":[50,100,200,50],"text":"Hello","tappable":false})");

    const std::filesystem::path file = folder.path / "form.png";
    EXPECT_TRUE(driver->Run("picture " + file.string())["ok"]);
    const Bitmap picture = Bitmap::Decode(ReadFile(file).value()).value();
    EXPECT_EQ(picture.At(539, 959), Pixel::Of(*Color::Parse("#2F8FE8")));
}

}  // namespace
}  // namespace vantorel
