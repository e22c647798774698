// CallFunc and its node, node-and-data and object forms: the call, its arguments and what is kept
// alive.
#include "engine/actions/CallFunc.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/CallFuncND.h"
#include "engine/actions/CallFuncO.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/actions/probeAction.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::selector;
using probe::Recorder;

// The four makers share one signature so that RetainCase can hold any of them as a function
// pointer. A form that has no use for the object leaves that parameter unnamed.
engine::FiniteTimeAction* makeCall(Recorder* recorder, engine::Object*)
{
    return engine::CallFunc::create(recorder, selector<engine::CallFuncSelector>(&Recorder::onCall));
}
engine::FiniteTimeAction* makeCallN(Recorder* recorder, engine::Object*)
{
    return engine::CallFuncN::create(recorder, selector<engine::CallFuncNSelector>(&Recorder::onNode));
}
engine::FiniteTimeAction* makeCallND(Recorder* recorder, engine::Object*)
{
    // The action receives an address and uses it when it is called, long after this function has
    // returned. The static keeps that address valid; a local would be gone.
    static int data = 7;
    return engine::CallFuncND::create(recorder, selector<engine::CallFuncNDSelector>(&Recorder::onNodeData), &data);
}
engine::FiniteTimeAction* makeCallO(Recorder* recorder, engine::Object* object)
{
    return engine::CallFuncO::create(recorder, selector<engine::CallFuncOSelector>(&Recorder::onObject), object);
}

class CallFuncTest : public testing::Test {
protected:
    // harness_ is declared first and so is ready before the recorder and node are created. The Ref
    // holds the autoreleased recorder, while the scene holds the node.
    CallFuncTest() : recorder_(Recorder::create()), node_(engine::Node::create()) { harness_.scene()->addChild(node_); }

    support::Harness harness_;
    engine::Ref<Recorder> recorder_;
    engine::Node* node_;
};

TEST_F(CallFuncTest, CallsItsOperationOnceWhenReached)
{
    node_->runAction(makeCall(recorder_, nullptr));
    // runAction alone must not make the call; it waits for the first step. The second of the two
    // frames then shows that the call is not repeated.
    EXPECT_EQ(recorder_->calls, 0);

    harness_.stepFrames(2);

    EXPECT_EQ(recorder_->calls, 1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(CallFuncTest, NodeFormPassesTheNodeItRunsOn)
{
    node_->runAction(makeCallN(recorder_, nullptr));
    harness_.stepFrame();

    EXPECT_EQ(recorder_->calls, 1);
    EXPECT_EQ(recorder_->lastNode, node_);
}

TEST_F(CallFuncTest, NodeAndDataFormPassesBoth)
{
    // A local is enough here because the step that uses its address runs inside this test.
    int data = 42;
    node_->runAction(engine::CallFuncND::create(
        recorder_, selector<engine::CallFuncNDSelector>(&Recorder::onNodeData), &data));
    harness_.stepFrame();

    EXPECT_EQ(recorder_->lastNode, node_);
    EXPECT_EQ(recorder_->lastData, &data);
}

TEST_F(CallFuncTest, ObjectFormPassesItsObject)
{
    engine::String* text = engine::String::create("panel");
    node_->runAction(makeCallO(recorder_, text));
    harness_.stepFrame();

    EXPECT_EQ(recorder_->lastObject, text);
}

// The selector is valid but there is no object to call it on. The action must finish like any
// other, so that a sequence holding it would not hang.
TEST_F(CallFuncTest, NullObjectCallsNothing)
{
    node_->runAction(engine::CallFunc::create(nullptr, selector<engine::CallFuncSelector>(&Recorder::onCall)));
    harness_.stepFrame();

    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(CallFuncTest, CopyCallsTheSameOperationWithTheSameObject)
{
    engine::String* text = engine::String::create("panel");
    engine::Ref<engine::CallFuncO> original = engine::CallFuncO::create(
        recorder_, selector<engine::CallFuncOSelector>(&Recorder::onObject), text);
    engine::CallFuncO* copy = original->copy();
    ASSERT_NE(copy, nullptr);
    // The copy must be an object of its own. The original is not run, so the single call counted
    // below comes from the copy.
    EXPECT_NE(copy, original.get());
    EXPECT_EQ(copy->getTargetCallback(), recorder_.get());

    node_->runAction(copy);
    harness_.stepFrame();

    EXPECT_EQ(recorder_->calls, 1);
    EXPECT_EQ(recorder_->lastObject, text);
}

// An object that lets go of itself inside its callback: "retain, then release in the callback".
class SelfReleaser : public engine::Object {
public:
    // The caller must make sure that something else holds a reference, since release gives up the
    // one from new and the counter is touched afterwards.
    void onCall()
    {
        release();
        ++calls;  // still alive: the action holds it until the action dies
    }
    int calls = 0;
};

TEST_F(CallFuncTest, ObjectReleasingItselfInItsCallbackSurvivesTheCall)
{
    auto* releaser = new SelfReleaser();  // the one reference given up inside the callback
    engine::WeakRef<SelfReleaser> watched = releaser;
    // The action adds its own reference to the one from new, making two. The callback drops one,
    // and the end of the action drops the other and destroys the object.
    node_->runAction(engine::CallFunc::create(releaser, selector<engine::CallFuncSelector>(&SelfReleaser::onCall)));

    harness_.stepFrame();

    EXPECT_EQ(watched.get(), nullptr);  // gone with the action at the end of the step
}

// One row for each form of the action. keepsObject says whether the action holds a reference to
// the object passed to make.
struct RetainCase {
    const char* name;
    engine::FiniteTimeAction* (*make)(Recorder* recorder, engine::Object* object);
    bool keepsObject;
};

// The object argument is kept alive by CallFuncO alone, as the other makers do not pass it on.
const RetainCase kRetainCases[] = {
    {"CallFunc", makeCall, false},
    {"CallFuncN", makeCallN, false},
    {"CallFuncND", makeCallND, false},
    {"CallFuncO", makeCallO, true},
};

class CallFuncRetainTest : public testing::TestWithParam<RetainCase> {
protected:
    support::Harness harness_;
};

// The objects are watched through weak references, so the test itself does not keep them alive.
// After the first drain the recorder must still exist in each form, and the argument just where
// the row says so. Once the action is reset both must be gone, which shows that no form leaks a
// reference.
TEST_P(CallFuncRetainTest, KeepsItsObjectsAliveUntilTheActionDies)
{
    engine::WeakRef<Recorder> recorder = Recorder::create();
    engine::WeakRef<engine::Object> argument = engine::String::create("argument");
    engine::Ref<engine::FiniteTimeAction> action = GetParam().make(recorder.get(), argument.get());
    harness_.drain();  // only the action holds them now

    EXPECT_NE(recorder.get(), nullptr);
    EXPECT_EQ(argument.get() != nullptr, GetParam().keepsObject);

    action.reset();
    harness_.drain();
    EXPECT_EQ(recorder.get(), nullptr);
    EXPECT_EQ(argument.get(), nullptr);
}

// Here the test holds nothing, not even the action, so the recorder depends on the running action.
// The object argument is null because it plays no part in this.
TEST_P(CallFuncRetainTest, KeepsItsObjectAliveUntilTheCallWhenRunning)
{
    engine::Node* node = engine::Node::create();
    harness_.scene()->addChild(node);
    engine::WeakRef<Recorder> recorder = Recorder::create();
    node->runAction(GetParam().make(recorder.get(), nullptr));
    harness_.drain();

    // Checked before the step, as a recorder lost too early would otherwise look just like one
    // released after the call.
    ASSERT_NE(recorder.get(), nullptr);
    harness_.stepFrame();

    // Called, then let go of with the finished action.
    EXPECT_EQ(recorder.get(), nullptr);
}

// Rows print as their names in test output.
void PrintTo(const RetainCase& row, std::ostream* out)
{
    *out << row.name;
}

// The row name ends up in the test name, so a new row needs a unique name of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, CallFuncRetainTest, testing::ValuesIn(kRetainCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
