// The drifting clouds, timed by engine actions and placed by the engine's random source.
#include "worldmap/WKFloatCloudsView.h"

#include "worldmap/worldMapData.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Sprite.h"

WKFloatCloudsView* WKFloatCloudsView::create()
{
    auto* view = new WKFloatCloudsView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

WKFloatCloudsView* WKFloatCloudsView::create(const engine::Size& size)
{
    auto* view = new WKFloatCloudsView();
    if (!view->init(size)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool WKFloatCloudsView::init()
{
    // The default goes through the sized init, so both ways of creating the view share one setup.
    return init(engine::Director::getInstance()->getWinSize());
}

bool WKFloatCloudsView::init(const engine::Size& size)
{
    if (!WKView::init(engine::Rect(0, 0, size.width, size.height))) return false;
    // Together with the null hitTest this lets touches reach what lies beneath the clouds.
    setSwallowsTouches(false);
    // Adds the first cloud at once and starts the chain that brings the later ones.
    addCloudCall();
    return true;
}

const char* WKFloatCloudsView::getClassName() const
{
    return "WKFloatCloudsView";
}

engine::Node* WKFloatCloudsView::hitTest(engine::Touch*, engine::Event*)
{
    return nullptr;
}

// Reschedules itself: each call runs one action that calls it again, so an extra call from outside
// starts a second chain of clouds beside the first. The node parameter is there for the CallFuncN
// signature and is not used.
void WKFloatCloudsView::addCloudCall(engine::Node*)
{
    addCloud();
    // The remainder is 0 to 3, which gives whole seconds from 8 to 11.
    const float delay = 8 + static_cast<float>(engine::Random::nextU32() % 4);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFuncN::create(this, engine::selector<engine::CallFuncNSelector>(&WKFloatCloudsView::addCloudCall)),
        nullptr));
}

void WKFloatCloudsView::addCloud()
{
    // Of the ten values, 0 to 2 give picture 1, 3 to 5 picture 2 and 6 to 9 picture 3, so the
    // third appears slightly more often.
    const uint32_t k = engine::Random::nextU32() % 10;
    const int number = k <= 2 ? 1 : (k <= 5 ? 2 : 3);
    engine::Sprite* cloud = engine::Sprite::create(formatMapText("clouds/clouds_yun%d.png", number));
    // A picture that does not load costs only this cloud; addCloudCall still schedules the next.
    if (!cloud) return;
    const engine::Size view = getContentSize();
    const engine::Size size = cloud->getContentSize();
    // The limits keep the whole cloud within the view's height: a view 600 high and a cloud 100
    // high give 50 and 550, so y falls between 50 and 549. The test below also keeps the remainder
    // from dividing by zero or by a negative difference turned unsigned.
    const int low = static_cast<int>(size.height / 2);
    const int high = static_cast<int>(view.height - size.height / 2);
    // A cloud as tall as the view or taller has no range to drift in: it keeps to the middle.
    int y = static_cast<int>(view.height / 2);
    if (high > low) y = low + static_cast<int>(engine::Random::nextU32() % static_cast<uint32_t>(high - low));
    // Half a width left of the edge puts the cloud just out of sight; the move ends equally far
    // beyond the right edge.
    cloud->setPosition(engine::Point(-size.width / 2, static_cast<float>(y)));
    addChild(cloud);
    // A crossing takes 20 to 59 seconds, and this spread is what makes the speeds differ.
    const float duration = 20 + static_cast<float>(engine::Random::nextU32() % 40);
    cloud->runAction(engine::Sequence::create(
        engine::MoveTo::create(duration, engine::Point(view.width + size.width / 2, static_cast<float>(y))),
        engine::CallFuncN::create(this, engine::selector<engine::CallFuncNSelector>(&WKFloatCloudsView::moveCloudFinished)),
        nullptr));
}

void WKFloatCloudsView::moveCloudFinished(engine::Node* node)
{
    // Runs when the move ends and takes the cloud out of the view, so finished clouds do not pile
    // up as children.
    if (dynamic_cast<engine::Sprite*>(node)) node->removeFromParent();
}
