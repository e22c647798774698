/*
 * Checks that NotificationCenter delivers a post by name, in registration order, and narrows it to
 * one sender where an observer asked for that. Each Listener appends its name and the posted text
 * to the shared list heard, which the fixture empties before a test.
 */
#include "engine/runtime/NotificationCenter.h"

#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> heard;

class Listener : public engine::Object {
public:
    explicit Listener(std::string name) : name_(std::move(name)) {}
    void onNotice(engine::Object* object)
    {
        auto* text = dynamic_cast<engine::String*>(object);
        // A post without an object arrives as null, which the cast passes through, and is recorded
        // as "-".
        heard.push_back(name_ + ":" + (text ? text->getString() : "-"));
        if (removeSelf_) engine::NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    }
    bool removeSelf_ = false;

private:
    std::string name_;
};

class NotificationCenterTest : public testing::Test {
protected:
    NotificationCenterTest() { heard.clear(); }
    support::Harness harness_;
};

TEST_F(NotificationCenterTest, PostsReachObserversOfThatNameInRegistrationOrder)
{
    Listener a("a"), b("b"), c("c");
    auto* center = engine::NotificationCenter::sharedNotificationCenter();
    auto handler = engine::selector<engine::CallFuncOSelector>(&Listener::onNotice);
    center->addObserver(&b, handler, "event_come_to_foreground", nullptr);
    center->addObserver(&a, handler, "event_come_to_foreground", nullptr);
    center->addObserver(&c, handler, "other", nullptr);
    // Listener a leaves during its first call, so the second post reaches only b. Listener c waits
    // for another name and hears neither.
    a.removeSelf_ = true;
    center->postNotification("event_come_to_foreground");
    center->postNotification("event_come_to_foreground", engine::String::create("x"));
    EXPECT_EQ(heard, (std::vector<std::string>{"b:-", "a:-", "b:x"}));
    // The listeners live on the stack, so they are taken off before they go out of scope.
    center->removeAllObservers(&b);
    center->removeAllObservers(&c);
}

TEST_F(NotificationCenterTest, ObserverOfOneObjectHearsOnlyThatObjectsPosts)
{
    Listener mine("mine"), any("any");
    engine::String* sender = engine::String::create("s");
    engine::String* other = engine::String::create("o");
    auto* center = engine::NotificationCenter::sharedNotificationCenter();
    auto handler = engine::selector<engine::CallFuncOSelector>(&Listener::onNotice);
    center->addObserver(&mine, handler, "event", sender);
    center->addObserver(&any, handler, "event", nullptr);
    center->postNotification("event", other);
    center->postNotification("event");
    center->postNotification("event", sender);
    // "mine" hears only the post that carries its sender. Registered with null, "any" hears all
    // three, including the one without an object.
    EXPECT_EQ(heard, (std::vector<std::string>{"any:o", "any:-", "mine:s", "any:s"}));
    center->removeAllObservers(&mine);
    center->removeAllObservers(&any);
}

}  // namespace
