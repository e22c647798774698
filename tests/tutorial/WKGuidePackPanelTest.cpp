/*
 * Checks which controls of the guide pack panel open the strategy page and which addresses reach
 * the browser. A press is played by handing a named button straight to controlAction, and the
 * result is read from the recorded Java calls. The strategy address is static, so the fixture puts
 * the default back after a test.
 */
#include "tutorial/WKGuidePackPanel.h"

#include "support/Harness.h"
#include "support/shellHooks.h"

#include "engine/platform/JniRecorder.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WKGuidePackPanelTest : public testing::Test {
protected:
    WKGuidePackPanelTest()
    {
        jni_->answerStatic("org/tarvo/engine/EngineActivity", "openBrowerWithURL", "(Ljava/lang/String;)V");
        // The autorelease pool owns the panel, so panel_ is a plain pointer with nothing to
        // delete.
        panel_ = new WKGuidePackPanel();
        panel_->autorelease();
    }
    ~WKGuidePackPanelTest() override { WKGuidePackPanel::setStrategyURL(WKGuidePackPanel::kDefaultStrategyURL); }
    int opened() const
    {
        int count = 0;
        for (const engine::JniCall& call : jni_->getCalls())
            if (call.methodName == "openBrowerWithURL") ++count;
        return count;
    }
    WKButton* control(const char* name)
    {
        WKButton* button = WKButton::create();
        // Spelling out the base calls the setName of WKControlConfig itself, with no virtual
        // dispatch to an override.
        button->WKControlConfig::setName(name);
        return button;
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    engine::JniRecorder* jni_ = engine::JniRecorder::install();
    WKGuidePackPanel* panel_ = nullptr;
};

TEST_F(WKGuidePackPanelTest, OnlyTheStrategyControlOpensThePage)
{
    panel_->controlAction(control(""));
    panel_->controlAction(control("close"));
    // A null sender is tolerated like an unknown name.
    panel_->controlAction(nullptr);
    EXPECT_EQ(opened(), 0);
    panel_->controlAction(control("strategy"));
    EXPECT_EQ(opened(), 1);
}

struct AddressCase {
    // Becomes part of the generated test name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    const char* url;
    bool opens;
};

class WKGuidePackAddressTest : public WKGuidePackPanelTest, public testing::WithParamInterface<AddressCase> {};

TEST_P(WKGuidePackAddressTest, AddressIsOpenedOnlyWhenItIsAWebURLWithAHost)
{
    WKGuidePackPanel::setStrategyURL(GetParam().url);
    panel_->controlAction(control("strategy"));
    EXPECT_EQ(opened(), GetParam().opens ? 1 : 0);
    if (!GetParam().opens) { EXPECT_TRUE(harness_.logged("guide pack: strategy-guide address refused")); }
}

// A port and a query pass, while a user part before the host or a newline in the path is refused.
// The third slash in NoHost leaves the host empty.
const AddressCase kAddressCases[] = {
    {"Http", "http://example.com/guide", true},
    {"HttpsWithPort", "https://example.com:8443/a?b=1", true},
    {"NoHost", "http:///guide", false},
    {"OtherScheme", "javascript:alert(1)", false},
    {"FileScheme", "file:///etc/passwd", false},
    {"UserInfo", "http://user@example.com/", false},
    {"ControlCharacter", "http://example.com/\nx", false},
    {"Empty", "", false},
};

INSTANTIATE_TEST_SUITE_P(Addresses, WKGuidePackAddressTest, testing::ValuesIn(kAddressCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
