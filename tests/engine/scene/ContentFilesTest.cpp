/*
 * Writes small JSON files into a temporary folder and checks that reading them through Content
 * refuses a key repeated within one object, whether at the top or inside an array, while the same
 * key in separate objects is accepted.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Content.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

using testing::HasSubstr;

TEST(ContentFiles, AJsonKeyGivenTwiceInOneObjectIsRefusedAndTheSameKeyElsewhereIsNot) {
    TempFolder folder;
    const auto write = [&folder](const char* name, const char* text) { std::ofstream(folder.path / name) << text; };
    write("twice.json", R"({"Hint90": "first", "Other": {"a": 1}, "Hint90": "second"})");
    write("nested.json", R"({"rows": [{"id": 1, "id": 2}]})");
    write("apart.json", R"({"a": {"id": 1}, "b": {"id": 2}, "id": 3})");
    const Content content(folder.path);

    EXPECT_THAT([&] { (void)content.ReadJson("twice.json"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("twice.json: the key \"Hint90\" is given twice")));
    EXPECT_THAT([&] { (void)content.ReadJson("nested.json"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("the key \"id\" is given twice")));
    // The file holds "id" in three different objects, so none of them counts as a repeat, and the
    // lookup under "b" gives 2.
    EXPECT_EQ(content.ReadJson("apart.json").at("b").at("id"), 2);
}

}  // namespace
}  // namespace vantorel
