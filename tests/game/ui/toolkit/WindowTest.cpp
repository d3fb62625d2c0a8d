/*
 * Checks how popup windows open, stack, close and refuse, through SharedWindowManager and through
 * taps and the back key. SetUp lays out one window under a WindowLoader and two outside it, all
 * inactive at first, and the tests open them by type. Opened lists the names from the bottom
 * window to the top one, and heard shows which closings made a click.
 */
#include <nlohmann/json.hpp>

#include "WidgetTest.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Asks in Start to be closed on request, which is what CloseWindows acts on; LazyWindow does not,
// and so stays open in the lock test.
class EagerWindow final : public Window<EagerWindow> {
    void Start() override {
        Window::Start();
        CloseOnRequest();
    }
};

class LazyWindow final : public Window<LazyWindow> {};

class OnlineWindow final : public Window<OnlineWindow> {
    bool NeedsOnlineServices() const override { return true; }
};

// It is neither registered nor placed in the tree, so that Open has nothing to find.
class MissingWindow final : public Window<MissingWindow> {};

REGISTER_COMPONENT(EagerWindow);
REGISTER_COMPONENT(LazyWindow);
REGISTER_COMPONENT(OnlineWindow);

// Points on the 540 by 960 screen: this one lies outside the popup's panel, the next one on it.
const Vec2 BACKDROP{270, 900};
const Vec2 PANEL{270, 480};

class WindowTest : public WidgetTest {
protected:
    void SetUp() override {
        ShowPage("Buttons");
        Add(R"(<Object anchor="Fill">
                 <SharedWindowManager windowContainer="#Loaded" sharedWindowContainer="#"/>
                 <Object name="Loaded" anchor="Fill">
                   <WindowLoader/>
                   <Object name="Eager" template="ui/popup" active="false"><EagerWindow closeButton="#Close"/></Object>
                 </Object>
                 <Object name="Lazy" template="ui/popup" active="false"><LazyWindow closeButton="#Close"/></Object>
                 <Object template="ui/popup" active="false"><OnlineWindow/></Object>
               </Object>)");
    }

    template <class T>
    T& Open() {
        T* window = SharedWindowManager::Open<T>();
        // Half a second lets the opening animation end, so that a tap that follows meets a settled
        // window.
        driver->Wait(0.5);
        return *Ref<T>(window);
    }

    static std::vector<std::string> Opened() { return SharedWindowManager::OpenedWindowNames(); }
};

TEST_F(WindowTest, TheBackKeyClosesTheTopWindowFirst) {
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_TRUE(EagerWindow::I);
    // Only the window under the WindowLoader has its instance set before it is first opened.
    EXPECT_FALSE(LazyWindow::I);

    Open<LazyWindow>();
    Open<EagerWindow>();
    Open<LazyWindow>();
    // Opening LazyWindow a second time neither adds an entry nor raises it: EagerWindow stays on
    // top and is the one the back key closes first.
    EXPECT_EQ(driver->Run("state")["windows"].dump(), R"(["LazyWindow","EagerWindow"])");

    driver->Run("key back");
    EXPECT_THAT(Opened(), ElementsAre("LazyWindow"));
    driver->Run("key back");
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WindowTest, TheBackdropAndTheCloseButtonCloseItButThePanelDoesNot) {
    std::vector<bool> reports;
    EagerWindow::I->OnOpened.Subscribe(this, [&](bool opened) { reports.push_back(opened); });
    Open<EagerWindow>();
    driver->Tap(PANEL);
    EXPECT_TRUE(SharedWindowManager::IsOpened<EagerWindow>());
    driver->Tap(BACKDROP);
    // The second tap falls while the window is closing. It must not count again: reports gets one
    // false and heard one click for this closing.
    driver->Tap(BACKDROP);
    driver->Wait(0.5);
    EXPECT_FALSE(Find("Eager").IsActive());

    Open<EagerWindow>();
    driver->Tap("Eager/Panel/Close");
    EXPECT_THAT(reports, ElementsAre(true, false, true, false));
    EXPECT_THAT(heard, ElementsAre("ui_click_close", "ui_click_close"));
}

TEST_F(WindowTest, ALockOrAHiddenCloseButtonKeepsItOpen) {
    EagerWindow& window = Open<EagerWindow>();
    window.KeepOpen = true;
    driver->Tap("Eager/Panel/Close");
    SharedWindowManager::CloseWindows();
    // The lock is lifted before the button is hidden, so the tap and the back key below are
    // refused for the hidden button alone.
    window.KeepOpen = false;
    Find("Eager/Close").SetActive(false);
    driver->Tap(BACKDROP);
    driver->Run("key back");
    EXPECT_THAT(Opened(), ElementsAre("EagerWindow"));

    Open<LazyWindow>();
    // CloseWindows does close EagerWindow despite its hidden button, as the lock is gone by now.
    SharedWindowManager::CloseWindows();
    EXPECT_THAT(Opened(), ElementsAre("LazyWindow"));
}

TEST_F(WindowTest, ReopenedWhileClosingItShowsAndTakesTapsEvenInAPause) {
    Open<EagerWindow>().SetActive(false);
    // Stops partway through the closing animation, then freezes game time. The reopened window can
    // reach full alpha and scale only if its animation runs on despite the pause.
    driver->Wait(0.1);
    GameTime::I->scale = 0;
    Open<EagerWindow>();
    EXPECT_TRUE(Find("Eager").IsActive());
    EXPECT_EQ(Get<CanvasGroup>("Eager").alpha, 1);
    EXPECT_EQ(Find("Eager/Panel").scale.x, 1);

    driver->Tap("Eager/Panel/Close");
    EXPECT_THAT(Opened(), IsEmpty());
}

TEST_F(WindowTest, AMissingOrRefusedWindowIsNull) {
    EXPECT_EQ(SharedWindowManager::Open<MissingWindow>(), nullptr);
    // This window is in the tree; it is refused because it needs online services, which the test
    // run does not have.
    EXPECT_EQ(SharedWindowManager::Open<OnlineWindow>(), nullptr);
    EXPECT_THAT(Opened(), IsEmpty());
}

}  // namespace
}  // namespace vantorel
