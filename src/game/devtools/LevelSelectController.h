#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantorel {

/// Lists every course there is, and starts the one that is tapped as a single round.
class LevelSelectController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the place of whatever is showing: the menu, a loading screen or a match.
    static void OnLevelSelected(const std::string& levelName);

private:
    void Create() override;

    void AddButton(const std::string& levelName);

    Ref<Object> list;
};

}  // namespace vantorel
