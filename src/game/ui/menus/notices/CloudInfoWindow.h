#pragma once

#include <array>
#include <string>

#include "engine/render/flat/Sprite.h"
#include "game/startup/Loading.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class Image;
class Label;

/// The notice that stops the game for a lost connection, a download or a new version. It exists from the launch on.
class CloudInfoWindow final : public Window<CloudInfoWindow> {
public:
    void Describe(Fields& fields) override;

    /// Opens the notice, unless one that is as important is showing. `data` takes the place of "[X]" in its text.
    void Init(Loading::PauseReason reason, float data);

    /// None while it is closed.
    Loading::PauseReason type = Loading::PauseReason::None;

private:
    template <class T>
    using ByReason = std::array<T, static_cast<std::size_t>(Loading::PauseReason::NewVersion)>;

    void Start() override;

    void OnButtonTapped();
    void Reconnect();
    void OpenStore() const;

    /// From the settings of the same names.
    std::string appUrl;
    std::string webUrl;

    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> subtitle;
    Ref<CustomButton> button;
    ByReason<Sprite> icons;
    ByReason<std::string> titles;
    ByReason<std::string> subtitles;
    ByReason<std::string> buttonTexts;
};

}  // namespace vantorel
