#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vantorel {

struct Bitmap;
class Emote;
class Rig;

/// Renders the still of every emote, as its buttons show it, to "EmotesExport/<name>.png" in the player's folder.
class EmoteExportTest final : public Component {
public:
    static constexpr char FOLDER[] = "EmotesExport";

    void Describe(Fields& fields) override;

    /// Nothing while an export runs.
    void Export();
    bool IsExporting() const { return exporting; }

    /// Of the last export.
    int written = 0;
    int failed = 0;

private:
    void Create() override;

    Routine ExportAll();
    void SetUpEmote(const Emote& emote);
    void Write(const std::string& name, const Bitmap& picture);

    Ref<Rig> icon;
    /// What a picture shows: the icon on its own background.
    Ref<Object> frame;
    /// The next emote of the catalogue's list to export.
    int index = 0;
    bool exporting = false;
};

}  // namespace vantorel
