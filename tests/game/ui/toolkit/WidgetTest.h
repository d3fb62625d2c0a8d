#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/TreeBuilder.h"
#include "game/data/TemporaryStorage.h"
#include "support/GameTest.h"

namespace vantorel {

/// A page of the gallery under the driver, with a note of every sound that begins.
class WidgetTest : public GameTest {
protected:
    void ShowPage(std::string_view page) {
        StartScene(fmt::format("fixtures/gallery/{}", page)).Wait(1);
        Audio::I->SoundBegan.Subscribe(this, [this](const Sound& sound, float) { heard.push_back(sound.name); });
    }

    /// Adds a tree to the page's canvas and lets it settle.
    Object& Add(std::string_view xml) {
        Object& added = Find("Menu").AddChild(BuildTree(XmlNode::Parse(xml, "test.xml")));
        driver->Wait(1);
        return added;
    }

    template <class T>
    static T& Get(std::string_view path) {
        return *Ref<T>(Find(path).Get<T>());
    }

    std::vector<std::string> heard;
    const Ref<TemporaryStorage>& player = TemporaryStorage::I;
};

}  // namespace vantorel
