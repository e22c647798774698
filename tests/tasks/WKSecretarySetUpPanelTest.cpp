#include "tasks/WKSecretarySetUpPanel.h"

#include "secretaryFixture.h"
#include "framework/WKButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A slot of the secretary page and what its open button asks before its set-up panel shows.
struct SlotCase {
    const char* name;
    int taskId;
    const char* urlPart;  // null: the panel opens without asking the server
    const char* reply;
};

void PrintTo(const SlotCase& slot, std::ostream* out) { *out << slot.name; }

const SlotCase kSlotCases[] = {
    {"Tax", 1, nullptr, nullptr},
    {"RapidTraining", 4, "getTrainGeneralInfo", "trainGenerals.xml"},
    {"Building", 6, "getBuilding", "buildings.xml"},
    {"Consignment", 12, nullptr, nullptr},
    {"AttributeWash", 14, "getTrainGeneralInfo", "trainGenerals.xml"},
    {"FoodTrade", 16, nullptr, nullptr},
};

class WKSecretarySetUpPanelTest : public taskstest::SecretaryFixture, public testing::WithParamInterface<SlotCase> {
protected:
    WKSecretarySetUpPanelTest()
        : SecretaryFixture({"xiaomishu_zidongzhengshou", "xiaomishu_zidongtufei", "xiaomishu_zidongjianzhu",
                            "xiaomisuh_zidongweipai", "xiaomishu_xishuxing", "xiaomishu_zidongmaimailiang"})
    {
    }
};

TEST_P(WKSecretarySetUpPanelTest, TheCloseButtonTakesThePanelAwayAndSendsNothing)
{
    ASSERT_NE(openPage(), nullptr);
    size_t count = 1;
    if (GetParam().urlPart) answer(GetParam().urlPart, GetParam().reply);
    // The wash panel asks its first general's details as soon as it shows.
    if (GetParam().taskId == 14) answer("getRefreshGeneralDetailInfo", "generalDetail.xml");
    tap(page_->slotOf(GetParam().taskId)->getQuerenButton());
    if (GetParam().urlPart) deliver(++count);
    if (GetParam().taskId == 14) deliver(++count);
    harness_.stepFrame(0.3f);  // grown to its size
    auto* panel = shownPanel<WKSecretarySetUpPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getCloseButton(), nullptr);
    ASSERT_TRUE(panel->getCloseButton()->isVisible());

    tap(panel->getCloseButton());
    harness_.stepFrame(0.3f);
    EXPECT_EQ(shownPanel<WKSecretarySetUpPanel>(), nullptr);
    EXPECT_TRUE(noRequestBeyond(count));
}

INSTANTIATE_TEST_SUITE_P(Slots, WKSecretarySetUpPanelTest, testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
