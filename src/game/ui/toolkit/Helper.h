#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/TextStyle.h"
#include "game/data/Enums.h"

namespace vantorel {

class Label;
class Level;

/// The small services that every screen uses.
class Helper final : public Component {
public:
    static inline Ref<Helper> I;

    /// Once a frame, also for listeners that are switched off.
    static inline Event<> OnUpdate;

    void Describe(Fields& fields) override;

    /// Empty for a blank id. A blank prefix or suffix is left out.
    static std::string Translate(std::string_view id, std::string_view prefix = {}, std::string_view suffix = {});

    /// These also write the text into the label, if there is one. A blank id leaves it as it is.
    static std::string Translate(Label* label, std::string_view id, std::string_view prefix = {},
                                 std::string_view suffix = {});
    static void SetText(Label* label, std::string text);

    /// "1 234 567".
    static std::string FormatNumber(int value);

    /// "9 999", "12.3k", "25M".
    static std::string FormatMoneyShort(int value);

    /// "2h 30m", or "02:30:00" in the short format.
    static std::string FormatTime(TimeSpan time, bool shortFormat = false, bool hideZeroValues = false);
    static std::string FormatTime(double milliseconds);

    static bool ProbabilityTest(int percent);
    static int GetIndexByProbability(std::span<const int> weights);

    /// If the player wants vibrations.
    static void Vibrate();

    /// In canvas units.
    static float GetScreenWidth();
    static float GetScreenHeight();

    Color GetColor(Enums::Color color) const { return colors.at(static_cast<std::size_t>(color)); }

    /// The style of white text on that colour.
    TextStyle GetFontMaterial(Enums::Color color) const { return fontMaterials.at(static_cast<std::size_t>(color)); }

    /// Of a world's letter, or without one of any world. An unknown letter has no picture.
    Sprite GetElementIcon(std::optional<char> element) const { return PictureOf(element, elementIcons); }
    Sprite GetElementBackground(std::optional<char> element) const { return PictureOf(element, elementBackgrounds); }
    const auto& GetElementIcons() const { return elementIcons; }

    /// The picture rendered of the course, or its world's backdrop while the course has none.
    Sprite GetLevelPicture(const Level& level) const;

    /// A copy of the object, or for an emote of the placeholder, rises from it over the menu and fades.
    static void PlayMiniatureFX(const Object& objectToCopy, bool isEmote = false);

    /// The ids of press-and-hold hints.
    static int GetElementHint(std::optional<char> element);
    static int GetPowerupHint(std::optional<Enums::Powerup> powerup);

    /// Calls after `seconds` of game time whatever becomes of the caller, so `action` must not capture a bare `this`.
    RoutineHandle InvokeIn(float seconds, std::function<void()> action);
    void CancelInvocation(const RoutineHandle& invocation) { invocation.Stop(); }

    /// The same as a routine, which ends with the component that starts it.
    static Routine InvokeInCoroutine(float seconds, std::function<void()> action);

    /// The pictures of an avatar's frame: the plain one, and that of players who own the pass.
    static constexpr int PLAIN_FRAME = 0;
    static constexpr int PASS_FRAME = 1;

    /// For the names of players who own the pass.
    Color PassBoughtColor;
    Ref<Object> emotePlaceholder;

private:
    template <class T>
    using ByColor = std::array<T, static_cast<std::size_t>(Enums::Color::LightBrown) + 1>;
    using ElementPictures = std::array<Sprite, Enums::elementCount + 1>;

    static Sprite PictureOf(std::optional<char> element, const ElementPictures& pictures);
    static void HandleBackKey();

    void Create() override;
    void Update() override;

    ByColor<Color> colors;
    ByColor<TextStyle> fontMaterials;
    ElementPictures elementIcons;
    ElementPictures elementBackgrounds;
};

}  // namespace vantorel
