/*
 * Drives the buttons, toggles and option group of the "Buttons" page with simulated presses, taps
 * and drags, and checks what they report and how they look afterwards. Watch subscribes to a
 * button and appends "tap" to the fixture's heard list, where the names of played sounds land too,
 * so one list proves the order of callbacks and sounds. Looks settle over time, so the tests wait
 * before they read a scale, sprite or position, while taps and sounds are read at once.
 */
#include <nlohmann/json.hpp>

#include "WidgetTest.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/buttons/CustomToggle.h"
#include "game/ui/toolkit/buttons/ToggleButton.h"
#include "game/ui/toolkit/buttons/ToggleGroup.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Doorbell final : public Component {
public:
    void Describe(Fields& fields) override {
        // The scroll list's markup reaches this handler by name, through tapped="#List.Ring", so
        // renaming it here means renaming it there.
        fields.AddHandler("Ring", [this] { ++rings; });
    }

    int rings = 0;
};

REGISTER_COMPONENT(Doorbell);

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override { ShowPage("Buttons"); }

    CustomButton& Watch(std::string_view path) {
        auto& button = Get<CustomButton>(path);
        // Subscribing changes the button for the rest of the test, so call this once per button; a
        // second call would record each tap twice.
        button.OnTap.Subscribe(this, [this] { heard.emplace_back("tap"); });
        return button;
    }
};

TEST_F(ButtonTest, ATapReportsThenChecksThePriceThenClicks) {
    CustomButton& button = Watch("Buy");
    button.OnTapCoinsCheck.Subscribe(this, [this](bool canPay) { heard.emplace_back(canPay ? "rich" : "poor"); });
    player->Coins = 1500;
    // With 1500 coins, a price of 1501 is one too many, 1500 is just affordable, and 0 is worded
    // "Free" and counts as payable.
    for (const auto& [price, text] : {std::pair(1501, "1 501"), std::pair(1500, "1 500"), std::pair(0, "Free")}) {
        button.SetLabelText(price);
        driver->Tap("Buy");
        EXPECT_EQ(TextOf("Buy/Face/Content/Price/Value"), text);
    }
    // Each tap leaves three entries in a fixed order: the tap itself, the answer about the coins,
    // then the click sound. A tap that can't be paid for still clicks.
    EXPECT_THAT(heard, ElementsAre("tap", "poor", "ui_click", "tap", "rich", "ui_click", "tap", "rich", "ui_click"));
}

TEST_F(ButtonTest, OneThatActsOnThePressTapsOnlyThen) {
    Watch("Play").invokeOnDown = true;
    driver->Press(Driver::CenterOf("Play"));
    EXPECT_THAT(heard, ElementsAre("tap", "ui_click"));
    driver->Release();
    // The list is the same as before the release, which shows that letting go adds neither a
    // second tap nor a second sound.
    EXPECT_THAT(heard, ElementsAre("tap", "ui_click"));
}

TEST_F(ButtonTest, APressThatIsCutShortSpringsBackWithoutATap) {
    CustomButton& button = Watch("Play");
    auto& group = Find("Menu").GetOrAdd<CanvasGroup>();
    // Each entry takes true to cut the press short and false to restore the button, so the next
    // entry starts from a usable one.
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { button.SetInteractable(!on); },
        [&](bool on) { button.Fade(!on, 0); },
        [&](bool on) { button.GetObject().SetActive(!on); },
        [&](bool on) { group.interactable = !on; },
        [&](bool on) { driver->Run(on ? "focus 0" : "focus 1"); },
    };
    for (const auto& interrupt : interruptions) {
        driver->Press(Driver::CenterOf("Play"));
        // Gives the face time to shrink below 0.9 first; otherwise a final scale of 1 would not
        // show that anything sprang back.
        driver->Wait(0.3);
        EXPECT_LT(Find("Play/Face").scale.y, 0.9f);
        // The interruption must come before the release, because a release on an undisturbed
        // button would be an ordinary tap.
        interrupt(true);
        driver->Release();
        interrupt(false);
        driver->Wait(0.3);
        EXPECT_EQ(Find("Play/Face").scale, Vec3(1));
    }
    Watch("Disabled");
    driver->Tap("Disabled");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ButtonTest, ADragFromAButtonScrollsTheListAndDoesNotTap) {
    Add(R"(<ScrollView name="List" anchor="Fill">
             <Doorbell/>
             <Column name="Rows" anchor="FillTop" fit="Height">
               <Object name="Row{index}" repeat="30" template="ui/button" tapped="#List.Ring"/>
             </Column>
           </ScrollView>)");
    const Vec2 start = Driver::CenterOf("Row8");
    driver->Drag(start, start - Vec2(0, 200));
    // The row has to move along with the finger, give or take 15, so the drag really went to the
    // list and was not just swallowed.
    EXPECT_NEAR(Driver::CenterOf("Row8").y, start.y - 200, 15);
    EXPECT_EQ(Get<Doorbell>("List").rings, 0);

    driver->Tap("Row8");
    // The same row does ring on a plain tap, which gives the zero above its meaning: the handler
    // is wired and the drag held it back.
    EXPECT_EQ(Get<Doorbell>("List").rings, 1);
}

TEST_F(ButtonTest, AGroupKeepsOneOptionSelectedAlsoAfterASecondInit) {
    auto& group = Get<ToggleGroup>("Options");
    std::vector<std::pair<int, int>> changes;
    group.OnChange.Subscribe(this, [&](int from, int to) { changes.emplace_back(from, to); });
    const auto faces = [this] {
        // Lets the options finish changing their look before the sprite names are read.
        driver->Wait(1);
        std::vector<std::string> names;
        for (const ToggleButton* option : Find("Options").GetAllInChildren<ToggleButton>()) {
            names.push_back(option->GetObject().GetInChildren<Image>()->sprite->name);
        }
        return names;
    };
    group.Init(1);
    // The second Init moves the selection from 1 to 2 and must leave one yellow face. Neither call
    // is reported, since changes ends up holding the tapped change alone.
    group.Init(2);
    EXPECT_THAT(faces(), ElementsAre("button_blue", "button_blue", "button_yellow"));

    driver->Tap("Rarity");
    // The second tap hits the option that is already selected; it stays selected and adds no entry
    // to changes.
    driver->Tap("Rarity");
    EXPECT_THAT(faces(), ElementsAre("button_yellow", "button_blue", "button_blue"));

    // With this flag set, the tap on "Level" leaves the selection alone, so Pair(2, 0) from the
    // earlier tap remains the only change.
    group.doNotToggleOnButtonTap = true;
    group.Init(0);
    driver->Tap("Level");
    EXPECT_THAT(changes, ElementsAre(Pair(2, 0)));
}

TEST_F(ButtonTest, ASwitchFlipsUnlessItsOwnerTakesTheTap) {
    auto& toggle = Get<CustomToggle>("Sounds/Toggle");
    std::vector<bool> switches;
    toggle.Switched.Subscribe(this, [&](bool state) { switches.push_back(state); });
    driver->Tap("Sounds/Toggle");
    driver->Wait(0.5);
    EXPECT_EQ(TextOf("Sounds/Toggle/Track/State"), "On");
    EXPECT_GT(Find("Sounds/Knob").position.x, 0);

    toggle.Setup(false);
    // Even an empty subscriber on OnTap counts as an owner that takes the tap: the toggle stays
    // "Off" and Switched is silent. Setup(false) above reports nothing either, so the list still
    // holds the one true.
    toggle.OnTap.Subscribe(this, [] {});
    driver->Tap("Sounds/Toggle");
    EXPECT_EQ(TextOf("Sounds/Toggle/Track/State"), "Off");
    EXPECT_THAT(switches, ElementsAre(true));
}

}  // namespace
}  // namespace vantorel
