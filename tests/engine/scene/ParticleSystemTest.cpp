/*
 * Checks what a particle system keeps and when it counts as active: settings read from a plist,
 * the colours and texture given to it, and the flag that stopping or removal clears. The fixture
 * writes a small plist under the harness's writable path before each test, and a test that needs
 * it loads it through the factory. Systems are not released by the tests, except where one takes
 * its own reference first.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using engine::Color4F;
using engine::ParticleSystem;

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() : plist_(harness_.writablePath() + "spark.plist")
    {
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before a test opens it.
        std::ofstream(plist_) << "<plist><dict><key>duration</key><real>0.5</real>"
                                 "<key>maxParticles</key><integer>40</integer></dict></plist>";
    }

    // Must stay declared above plist_: members are built in declaration order, and the path comes
    // from this harness.
    support::Harness harness_;
    const std::string plist_;
};

TEST_F(ParticleSystemTest, KeepsItsFileAndSettings)
{
    ParticleSystem* system = ParticleSystem::create(plist_);
    // An assertion rather than an expectation, because the next lines dereference the pointer.
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getPlistFile(), plist_);
    ASSERT_NE(system->getSettings(), nullptr);
    EXPECT_EQ(system->getSettings()->valueForKey("maxParticles")->intValue(), 40);
    EXPECT_FALSE(system->isExplosion());
}

TEST_F(ParticleSystemTest, MissingPlistGivesNullAndOneLogLine)
{
    EXPECT_EQ(ParticleSystem::create("effects/none.plist"), nullptr);
    // One matcher in ElementsAre demands exactly one log line, so a second message for the same
    // failure would break the test.
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(testing::HasSubstr("effects/none.plist")));
}

TEST_F(ParticleSystemTest, RecordsColoursAndTexture)
{
    ParticleSystem* explosion = ParticleSystem::createExplosion();
    EXPECT_TRUE(explosion->isExplosion());
    // A preset has no plist behind it, so there is no dictionary to return.
    EXPECT_EQ(explosion->getSettings(), nullptr);
    explosion->setStartColor(Color4F(1, 0.5f, 0, 1));
    explosion->setStartColorVar(Color4F(0, 0, 0.25f, 0));
    explosion->setEndColor(Color4F(0, 0, 0, 0));
    explosion->setEndColorVar(Color4F(0.1f, 0.1f, 0.1f, 0));
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage("pictures/sample.png");
    explosion->setTexture(texture);
    EXPECT_EQ(explosion->getStartColor(), Color4F(1, 0.5f, 0, 1));
    EXPECT_EQ(explosion->getStartColorVar(), Color4F(0, 0, 0.25f, 0));
    EXPECT_EQ(explosion->getEndColor(), Color4F(0, 0, 0, 0));
    EXPECT_EQ(explosion->getEndColorVar(), Color4F(0.1f, 0.1f, 0.1f, 0));
    EXPECT_EQ(explosion->getTexture(), texture);
    // The dump already says active=1 although the system was never added to a scene or stepped.
    EXPECT_EQ(explosion->describeForDump(), "preset=explosion active=1");
}

TEST_F(ParticleSystemTest, ActiveUntilStopped)
{
    ParticleSystem* system = ParticleSystem::createExplosion();
    harness_.scene()->addChild(system);
    harness_.stepFrames(3);
    EXPECT_TRUE(system->isActive());
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleSystemTest, ActiveUntilRemovedWithCleanup)
{
    ParticleSystem* system = ParticleSystem::createExplosion();
    engine::Node* asNode = system;
    harness_.scene()->addChild(system);
    EXPECT_NE(dynamic_cast<ParticleSystem*>(asNode), nullptr);  // the battle's "is a particle system"
    system->retain();  // looked at after its parent lets go
    system->removeFromParent();
    // stopSystem is never called here: the removal alone has to clear the flag.
    EXPECT_FALSE(system->isActive());
    system->release();
}

}  // namespace
