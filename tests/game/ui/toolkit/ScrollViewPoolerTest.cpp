/*
 * Checks that a pooled list keeps the screen covered with the right rows while a few row objects
 * serve a list of a thousand. ShowList builds a canvas with two inactive originals, gives the
 * content its full height and starts the pooler; FlingToEnd then scrolls it frame by frame while
 * AssertCovered walks the live rows. The counters fills and requestsPastTheEnd record what the
 * pooler reports and asks for meanwhile. The suite runs once growing down and once growing up, so
 * the helpers take the direction from GetParam.
 */
#include "engine/ui/controls/ScrollView.h"
#include "game/ui/toolkit/scrolling/ScrollViewPooler.h"
#include "support/InterfaceTest.h"

namespace vantorel {
namespace {

// The operators bind from the left, so this is 90 + (index * 37) % 240, from 90 to 329: rows 0, 1
// and 7 are 90, 127 and 109 high.
float HeightOf(int index) {
    return static_cast<float>(90 + index * 37 % 240);
}

int KindOf(int index) {
    return index % 5 == 0 ? 1 : 0;
}

class NumberedRow final : public ScrollViewPooledItem {
public:
    void Describe(Fields& fields) override { fields.Add("kind", kind); }
    void Init() override { object->size.y = HeightOf(Index); }
    int GetTypeID() const override { return kind; }

private:
    void ActiveChanged() override {}

    int kind = 0;
};

REGISTER_COMPONENT(NumberedRow);

/// The parameter is whether the list grows upward.
class ScrollViewPoolerTest : public InterfaceTest, public testing::WithParamInterface<bool> {
protected:
    void ShowList(int count) {
        Object& canvas = Show(fmt::format(R"(
            <Object name="Originals" active="false">
              <Object repeat="2" anchor="{0}"><NumberedRow kind="{{index}}"/></Object>
            </Object>
            <ScrollView name="List" anchor="Fill"><ScrollViewPooler padding="100"/><Object anchor="{0}"/></ScrollView>)",
                                          GetParam() ? "FillBottom" : "FillTop"));
        view = canvas.GetInChildren<ScrollView>();
        pooler = canvas.GetInChildren<ScrollViewPooler>();
        for (int index = 0; index < count; ++index) {
            // The content has its full height before Init runs; three rows make 90 + 127 + 164 =
            // 381.
            view->content->size.y += HeightOf(index);
        }
        pooler->NewObjectRequested = [this, &canvas, count](int index) {
            // Index count is the first one past the end, and the null returned for it tells the
            // pooler that the list is over.
            requestsPastTheEnd += index >= count ? 1 : 0;
            return index < count ? canvas.Child(0).Child(KindOf(index)).Get<NumberedRow>() : nullptr;
        };
        pooler->InitDone.Subscribe(this, [this] { ++fills; });
        pooler->Init(GetParam());
        RunFrames(30);
    }

    /// The rows lie edge to edge, in order from the top, over all of the list that is on screen.
    void AssertCovered() {
        const Rect visible = ScreenBounds(*view->content).Intersection(ScreenBounds(view->GetObject()));
        const std::vector<NumberedRow*> rows = view->content->GetAllInChildren<NumberedRow>();
        float edge = ScreenBounds(rows.front()->GetObject()).max.y;
        int index = rows.front()->Index;
        ASSERT_GE(edge, visible.max.y - 0.1);
        for (const NumberedRow* row : rows) {
            // The exchange compares with the expected index and then steps it. Growing upward, the
            // top row has the highest index, so the walk counts down.
            ASSERT_EQ(row->Index, std::exchange(index, index + (GetParam() ? -1 : 1)));
            ASSERT_EQ(row->GetTypeID(), KindOf(row->Index));
            ASSERT_NEAR(ScreenBounds(row->GetObject()).max.y, edge, 0.1);
            edge = ScreenBounds(row->GetObject()).min.y;
        }
        ASSERT_LE(edge, visible.min.y + 0.1);
    }

    /// Until the list has hit its end, and checking after each fling.
    void FlingToEnd(bool farEnd) {
        const float stroke = farEnd == GetParam() ? -1600 : 1600;
        for (int fling = 0; fling < 60; ++fling) {
            // Starting half a stroke away centres the movement on 960: a stroke of 1600 runs from
            // 160 to 1760.
            Fling({540, 960 - stroke / 2}, {0, stroke});
            for (int frame = 0; frame < 30; ++frame) {
                RunFrames(1);
                // A fatal assertion leaves just the function it stands in; this wrapper passes the
                // failure on and ends the flinging.
                ASSERT_NO_FATAL_FAILURE(AssertCovered());
            }
        }
        RunSeconds(1);
    }

    Ref<ScrollView> view;
    Ref<ScrollViewPooler> pooler;
    int fills = 0;
    int requestsPastTheEnd = 0;
};

TEST_P(ScrollViewPoolerTest, AThousandRowsSurviveFlingsAndJumpsToEitherEnd) {
    ShowList(1000);
    FlingToEnd(true);
    EXPECT_EQ(pooler->MaxItem()->Index, 999);
    FlingToEnd(false);
    EXPECT_EQ(pooler->MinItem()->Index, 0);
    EXPECT_EQ(pooler->MinItem()->GetObject().position.y, 0);

    for (const float position : {0.5f, 0.0f, 1.0f, 0.0f, 0.31f}) {
        view->SetVerticalPosition(position);
        RunFrames(1);
        AssertCovered();
    }
    EXPECT_LT(view->content->ChildCount(), 24);
    EXPECT_EQ(fills, 1);
    // The single null answer has to last through all flings and jumps; asking again would raise
    // the count.
    EXPECT_EQ(requestsPastTheEnd, 1);
}

TEST_P(ScrollViewPoolerTest, AListShorterThanTheViewFinishesFilling) {
    for (const int count : {3, 0}) {
        ShowList(count);
        Fling({540, 960}, {0, 600});
        // Reads the count and zeroes it, so that the second, empty list is judged on its own fill.
        EXPECT_EQ(std::exchange(fills, 0), 1);
        EXPECT_EQ(view->content->ChildCount(), count);
    }
}

INSTANTIATE_TEST_SUITE_P(DownAndUp, ScrollViewPoolerTest, testing::Bool());

}  // namespace
}  // namespace vantorel
