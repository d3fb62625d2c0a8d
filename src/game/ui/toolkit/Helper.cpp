/*
 * Offers shared helpers for texts, numbers, times, hints, pictures and delayed actions, and passes
 * on the frame update and the back key. Text goes through Translate, which looks up the phrase,
 * and SetText, which tolerates a missing label. Times are split into fields once and then written
 * as a clock or with units. Create publishes the instance through `I`, so code that reaches the
 * helper that way has to run after it.
 */
#include "game/ui/toolkit/Helper.h"

#include <fmt/format.h>

#include "engine/core/NumberFormat.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/flat/Atlas.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Localization.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Probability.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Level.h"

namespace vantorel {
namespace {

constexpr int THOUSAND = 1000;
constexpr int MILLION = 1'000'000;
constexpr int FIRST_SHORTENED_SUM = 10'000;

constexpr int FOREST_HINT = 74;
constexpr int ANY_ELEMENT_HINT = 84;
constexpr std::array<int, Enums::powerupCount> POWERUP_HINTS{24, 26, 25};

// Splits a time into days and a rest below 24 hours, so 90,061 seconds become 1 day, 1 hour, 1
// minute and 1 second. FormatTime passes in no negative time, which would round down to a negative
// day.
struct TimeFields {
    explicit TimeFields(TimeSpan time) {
        const auto wholeDays = std::chrono::floor<std::chrono::days>(time);
        const std::chrono::hh_mm_ss rest(time - wholeDays);
        days = wholeDays.count();
        hours = rest.hours().count();
        minutes = rest.minutes().count();
        seconds = rest.seconds().count();
    }

    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Leading fields are dropped while they are zero, but minutes and seconds stay: 3,725 seconds give
// 01:02:05, 65 give 01:05 and zero gives 00:00.
std::string FormatAsClock(const TimeFields& time) {
    if (time.days > 0) {
        return fmt::format("{:02}:{:02}:{:02}:{:02}", time.days, time.hours, time.minutes, time.seconds);
    }
    if (time.hours > 0) {
        return fmt::format("{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
    }
    return fmt::format("{:02}:{:02}", time.minutes, time.seconds);
}

/// The two largest units that are worth showing.
std::string FormatWithUnits(const TimeFields& time, bool hideZeroValues) {
    // The flag tells whether a zero is still printed. With zeros kept, one day and five minutes
    // give "1d 0h" and a zero time gives "0m 0s"; with zeros hidden they give "1d 5m" and an empty
    // text.
    const std::tuple<std::int64_t, char, bool> fields[] = {
        {time.days, 'd', false},
        {time.hours, 'h', !hideZeroValues && time.days > 0},
        {time.minutes, 'm', !hideZeroValues},
        {time.seconds, 's', !hideZeroValues},
    };
    std::string text;
    for (const auto& [value, unit, showsZero] : fields) {
        if (value == 0 && !showsZero) {
            continue;
        }
        if (!text.empty()) {
            return fmt::format("{} {}{}", text, value, unit);
        }
        text = fmt::format("{}{}", value, unit);
    }
    return text;
}

}  // namespace

REGISTER_COMPONENT(Helper);

void Helper::Describe(Fields& fields) {
    fields.Add("passBoughtColor", PassBoughtColor);
    fields.Add("colors", colors);
    fields.Add("fontMaterials", fontMaterials);
    fields.Add("elementIcons", elementIcons);
    fields.Add("elementBackgrounds", elementBackgrounds);
    fields.Add("emotePlaceholder", emotePlaceholder);
}

std::string Helper::Translate(std::string_view id, std::string_view prefix, std::string_view suffix) {
    if (IsBlank(id)) {
        return {};
    }
    const std::string text = fmt::format("{}{}{}", IsBlank(prefix) ? "" : prefix, Localization::I->Phrase(id),
                                         IsBlank(suffix) ? "" : suffix);
    // Phrases may carry a line break as a backslash and an n; the pair becomes a real line break,
    // in the prefix and suffix too.
    return ReplaceAll(text, "\\n", "\n");
}

std::string Helper::Translate(Label* label, std::string_view id, std::string_view prefix, std::string_view suffix) {
    std::string text = Translate(id, prefix, suffix);
    // A blank id leaves the label's present text alone, though the returned text is empty.
    if (!IsBlank(id)) {
        SetText(label, text);
    }
    return text;
}

void Helper::SetText(Label* label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

std::string Helper::FormatNumber(int value) {
    return GroupDigits(value);
}

// Sums below 10,000, negative ones included, are written in full. Millions are cut to whole ones,
// so 2,750,000 reads 2M.
std::string Helper::FormatMoneyShort(int value) {
    if (value >= MILLION) {
        return FormatNumber(value / MILLION) + "M";
    }
    if (value < FIRST_SHORTENED_SUM) {
        return FormatNumber(value);
    }
    const double thousands = static_cast<float>(value) / THOUSAND;
    // Rounding to tenths turns 12,345 into 12.3k. An exact half goes to the even digit in the
    // default rounding mode, so 12,250 becomes 12.2k.
    return fmt::format("{}k", std::nearbyint(thousands * 10) / 10);
}

std::string Helper::FormatTime(TimeSpan time, bool shortFormat, bool hideZeroValues) {
    // A countdown that has run past its end is shown as zero.
    const TimeFields fields(std::max(time, TimeSpan::zero()));
    return shortFormat ? FormatAsClock(fields) : FormatWithUnits(fields, hideZeroValues);
}

std::string Helper::FormatTime(double milliseconds) {
    return FormatTime(FromSeconds(milliseconds / THOUSAND));
}

bool Helper::ProbabilityTest(int percent) {
    // The namespace has to be spelled out here and in GetIndexByProbability: the bare name would
    // find the member itself and call it without end.
    return vantorel::ProbabilityTest(percent);
}

int Helper::GetIndexByProbability(std::span<const int> weights) {
    return vantorel::GetIndexByProbability(weights);
}

void Helper::Vibrate() {
    if (TemporaryStorage::I->Vibrations) {
        Device::I->Vibrate();
    }
}

int Helper::GetElementHint(std::optional<char> element) {
    if (!element) {
        return ANY_ELEMENT_HINT;
    }
    const int index = *element - 'A';
    // Letters count from 'A', so 'B' gives 74 + 1 = 75. 'A' and letters out of range share the
    // first hint.
    return index > 0 && index < Enums::elementCount ? FOREST_HINT + index : FOREST_HINT;
}

int Helper::GetPowerupHint(std::optional<Enums::Powerup> powerup) {
    // No power-up counts as Ghost, and a value outside the table throws instead of reading past
    // it.
    return POWERUP_HINTS.at(static_cast<std::size_t>(powerup.value_or(Enums::Powerup::Ghost)));
}

RoutineHandle Helper::InvokeIn(float seconds, std::function<void()> action) {
    return StartRoutine(InvokeInCoroutine(seconds, std::move(action)));
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it waits; a
// reference could outlive its target.
Routine Helper::InvokeInCoroutine(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) {
        action();
    }
}

// No element picks the last picture, while a letter out of range gives an empty sprite. The list
// needs a picture for each element, as 'C' reads index 2 unchecked.
Sprite Helper::PictureOf(std::optional<char> element, const ElementPictures& pictures) {
    if (!element) {
        return pictures.back();
    }
    const int index = *element - 'A';
    return index >= 0 && index < Enums::elementCount ? pictures[index] : Sprite();
}

Sprite Helper::GetLevelPicture(const Level& level) const {
    const Sprite picture = level.hasCourse ? Atlas::I->Find(level.selectorImage) : Sprite();
    // The element's background steps in both for a level without a course and for an image the
    // atlas cannot find.
    return picture ? picture : GetElementBackground(level.element);
}

void Helper::Create() {
    I = this;
    // Earlier subscribers are dropped here, so whoever wants the update has to subscribe after
    // Create.
    OnUpdate.Clear();
}

void Helper::Update() {
    // Subscribers run before the back key is handled, so what they change in this frame is already
    // in place by then.
    OnUpdate.Raise();
    if (Input::I->WasPressed(Key::Back)) {
        HandleBackKey();
    }
}

}  // namespace vantorel
