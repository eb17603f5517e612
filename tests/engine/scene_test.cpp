/*
 * Drives a stage through its pointer, typed text and ticks, then checks where nodes land, which of
 * them gets a tap and what the widgets report. Buttons made by the fixture add their letter to one
 * shared string, so a single comparison shows both who was clicked and in what order. Destroying a
 * node takes effect in two stages: it stops taking part at once, while the object lives on until
 * the next frame, and several tests depend on that gap.
 */
#include <gmock/gmock.h>

#include "engine/ui/dropdown.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "support/test_stage.hpp"

namespace lw {
namespace {

struct SceneTest : testing::Test, TestStage {
    Button& AddButton(Node& parent, Vec2 at, char letter) {
        auto& button = parent.Add<Button>({.at = at, .size = {200, 100}});
        // The button keeps the subscription itself, so the callback goes away together with the
        // button.
        button.subscriptions += button.clicked.Subscribe([this, letter] { clicks += letter; });
        return button;
    }

    void Drag(Vec2 from, Vec2 to) {
        stage.pointer.Down(from);
        stage.pointer.Move(to);
        Wait(1);
        stage.pointer.Up(to);
    }

    Node& canvas = stage.Canvas();
    std::string clicks;
};

TEST_F(SceneTest, AnchoredNodesFollowAResizedCanvasAndWorldNodesTheCamera) {
    Node& bar = canvas.Add({.size = {-100, 200}, .anchor = Anchors::BottomEdge, .pivot = Pivots::Bottom});
    Node& prop = stage.World().Add({.at = {500, 5000}});
    stage.SetHeight(2000);
    stage.SetCamera({500, 4900});
    // The height of 2000 less the bar's own 200 gives y = 1800. A negative width is taken off the
    // anchored edge: 1125 - 100 = 1025, with 50 left free on each side.
    EXPECT_EQ(bar.CanvasBounds(), (Rect{50, 1800, 1025, 200}));
    // The camera's point lands in the middle of the canvas, at (562.5, 1000). The prop lies 100
    // below it in the world, hence 1100.
    EXPECT_EQ(prop.CanvasPosition(), (Vec2{562.5F, 1100}));
    prop.SetCanvasPosition({562.5F, 1000});
    EXPECT_EQ(prop.position, (Vec2{500, 4900}));
}

TEST_F(SceneTest, ATapGoesToTheTopmostNodeThatCatchesIt) {
    Button& lower = AddButton(canvas, {}, 'l');
    Node& group = canvas.Add();
    Button& upper = AddButton(group, {}, 'u');
    Tap(lower);
    // A group that is not interactable still catches hits, so the next tap is swallowed and adds
    // no letter.
    group.interactable = false;
    Tap(lower);
    EXPECT_FALSE(stage.pointer.CanTap(lower));
    EXPECT_EQ(stage.pointer.CoverAt(lower, lower.CanvasPosition()), &upper);
    group.catchesHits = false;
    Tap(lower);
    group.catchesHits = group.interactable = true;
    lower.BringToFront();
    Tap(lower);
    // The four taps give "u", nothing, "l" once the group lets hits through, and "l" again once
    // the lower button is in front.
    EXPECT_EQ(clicks, "ull");
    EXPECT_EQ(stage.pointer.CoverAt(lower, lower.CanvasPosition()), nullptr);
    EXPECT_EQ(stage.pointer.NodesAt(lower.CanvasPosition()).size(), 2);
}

TEST_F(SceneTest, APressThatLeavesOrLosesItsButtonIsNoTap) {
    Button& button = AddButton(canvas, {}, 'b');
    const Vec2 center = button.CanvasPosition();
    // The button reaches 100 to each side of its center, so a release 300 away is outside it.
    Drag(center, center + Vec2{300, 0});
    stage.pointer.Down(center);
    button.Destroy();
    // The frame removes the button while the pointer is still down, so the release must not reach
    // a node that is gone.
    Frame();
    stage.pointer.Up(center);
    EXPECT_EQ(clicks, "");
}

TEST_F(SceneTest, AButtonMayDestroyItsOwnParent) {
    Node& group = canvas.Add();
    Button& button = AddButton(group, {}, 'b');
    const NodeRef ref(&button);
    button.subscriptions += button.clicked.Subscribe([&] { group.Destroy(); });
    Tap(button);
    // The click is still being handled inside the button when its parent is destroyed, so the
    // object has to survive until the next frame.
    EXPECT_NE(ref.Get(), nullptr);
    Frame();
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(SceneTest, MovingADestroyedNodeDoesNotBringItBack) {
    Node& node = canvas.Add();
    node.Destroy();
    // The reference stays usable until the next frame, but none of these calls may put the node
    // back among its parent's children.
    node.BringToFront();
    node.SendToBack();
    node.SetCanvasPosition({1, 1});
    node.MoveTo(canvas);
    EXPECT_TRUE(canvas.Children().empty());
}

TEST(Stage, ANodeThatEndsWithItMayDestroyAnother) {
    struct Owner : Node {
        Owner(Stage& stage, Node& other) : Node(stage), owned(other) {}
        ScopedNode owned;
    };
    std::vector<NodeRef> nodes;
    {
        TestStage test;
        for (Node* layer : {&test.stage.Canvas(), &test.stage.Overlay()}) {
            Node& owned = test.stage.Overlay().Add();
            nodes.insert(nodes.end(), {NodeRef(&owned), NodeRef(&layer->Add<Owner>({}, owned))});
            // Puts the owned node after its owner in the overlay. A teardown that goes through the
            // children from the first would meet the owner while the other node still stands.
            owned.BringToFront();
        }
    }
    EXPECT_THAT(nodes, testing::Each(testing::Property(&NodeRef::Get, nullptr)));
}

TEST_F(SceneTest, AListScrollsByDragAndWheelWithinItsEndsAndClipsTaps) {
    auto& list = canvas.Add<ScrollView>({.size = {400, 300}});
    Button& first = AddButton(list.Content(), {}, '1');
    for (const char letter : {'2', '3', '4', '5'}) AddButton(list.Content(), {}, letter);
    const Vec2 center = list.CanvasPosition();

    Drag(center, center - Vec2{0, 120});
    Wait(1);
    // Five rows of 100 in a view of 300 leave 200 to scroll. At 120 the first row lies wholly
    // above the view, so a tap at its place must not reach it.
    EXPECT_NEAR(list.Offset(), 120, 1);
    Tap(first);
    EXPECT_EQ(clicks, "");

    stage.pointer.Wheel(center, -20);
    Wait(1);
    Tap(center);
    // The wheel stops at the end, offset 200. The center of the view is then 150 + 200 = 350 into
    // the content, which is the fourth row.
    EXPECT_EQ(clicks, "4");

    Drag(center, center + Vec2{0, 2000});
    Wait(1);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(SceneTest, RowsAndGridsCloseUpAroundHiddenChildren) {
    auto& row = canvas.Add<Row>({}, 10);
    auto& grid = canvas.Add<Grid>({}, 2, Vec2{100, 50}, Vec2{10, 10});
    for (Node* parent : std::initializer_list<Node*>{&row, &grid}) {
        for (int i = 0; i < 4; ++i) parent->Add({.size = {100, 50}, .visible = i != 1});
        parent->Arrange();
    }
    // Three visible children make 3 * 100 + 2 * 10 = 320. The third child is the middle one of
    // those, so it sits at the row's center.
    EXPECT_EQ(row.size, (Vec2{320, 50}));
    EXPECT_EQ(row.Children()[2]->position, (Vec2{0, 0}));
    EXPECT_EQ(grid.size, (Vec2{210, 110}));
    // The last visible child is alone in the second line and is centered there. Its middle is at
    // 60 + 25 = 85 of 110, which is 30 below the center.
    EXPECT_EQ(grid.Children()[3]->position, (Vec2{0, 30}));
}

TEST_F(SceneTest, ATextFieldTakesKeysOnlyWhileItIsEdited) {
    auto& field = canvas.Add<TextField>({.size = {300, 80}}, TextStyle{});
    std::vector<std::string> told;
    const Subscription changes = field.changed.Subscribe([&] { told.push_back(field.Value()); });
    stage.textTyped.Emit("no");
    Tap(field);
    stage.textTyped.Emit("1é");
    // Removes the whole letter é, although it takes two bytes in UTF-8.
    stage.keyPressed.Emit(EditKey::Backspace);
    Tap(Vec2{1, 1});
    stage.textTyped.Emit("no");
    EXPECT_EQ(field.Value(), "1");
    EXPECT_THAT(told, testing::ElementsAre("1é", "1"));
}

TEST_F(SceneTest, ADropdownListsItsOptionsBelowItself) {
    auto& dropdown =
        canvas.Add<Dropdown>({.size = {300, 80}}, std::vector<std::string>{"a", "b"}, TextStyle{}, "ui/card");
    Tap(dropdown);
    // The options are as high as the field, so 80 below its center is the first one and 160 below
    // is the second.
    Tap(dropdown.CanvasPosition() + Vec2{0, 160});
    EXPECT_EQ(dropdown.value.Get(), 1);
    EXPECT_EQ(dropdown.Text(), "b");
    EXPECT_TRUE(stage.Overlay().Children().empty());
}

}  // namespace
}  // namespace lw
