// The consignment set-up panel.
#include "tasks/WKSecretaryAddWeipaiPanel.h"

#include "widgets/WKCheckBox.h"
#include "framework/WKEditBox.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/ui/Control.h"

#include <string>

// Sets up the consignment chore from one kind of goods, up to three colours and a typed number.
// build makes five check boxes in code on top of the layout: the two goods boxes report to
// typeSelect, which keeps one of them ticked, while the colour boxes toggle freely and are read
// only when the chore is sent. controlNamed collects the choices on "queren_btn" and hands them to
// sendTask.
WKSecretaryAddWeipaiPanel* WKSecretaryAddWeipaiPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = engine::createAutoreleased<WKSecretaryAddWeipaiPanel>(layout, data, static_cast<const char*>(nullptr));
    if (panel) panel->build();
    return panel;
}

WKSecretaryAddWeipaiPanel::WKSecretaryAddWeipaiPanel() = default;

WKSecretaryAddWeipaiPanel::~WKSecretaryAddWeipaiPanel() = default;

const char* WKSecretaryAddWeipaiPanel::getClassName() const
{
    return "WKSecretaryAddWeipaiPanel";
}

void WKSecretaryAddWeipaiPanel::build()
{
    setUpEditBox("numLable", 2, 4);
    struct Box { const char* text; float x; float y; int tag; bool ticked; };
    // The tag of a goods box is also the value sent for it, so changing a tag changes the request.
    // A tag of -1 marks a colour box, which gets no tag and no handler.
    const Box boxes[] = {{"马", 130, 305, 1, true},    {"披风", 280, 305, 2, false}, {"蓝色", 60, 205, -1, true},
                         {"绿色", 210, 205, -1, false}, {"黄色", 360, 205, -1, false}};
    WKCheckBox* made[5] = {};
    for (int i = 0; i < 5; ++i) {
        WKCheckBox* box = WKCheckBox::create(boxes[i].text, false);
        // A box that cannot be made leaves null in its place, so the indexes used after the loop
        // still fit the table above.
        if (!box) continue;
        if (box->getContentLabel()) box->getContentLabel()->setFontSize(26);
        box->setPosition(engine::Point(boxes[i].x, boxes[i].y));
        if (boxes[i].tag >= 0) {
            box->setTag(boxes[i].tag);
            box->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKSecretaryAddWeipaiPanel::typeSelect),
                engine::kControlEventValueChanged);
        }
        box->setChecked(boxes[i].ticked);
        addChild(box);
        made[i] = box;
    }
    setSelectType(made[0]);
    setCheckColor1(made[2]);
    setCheckColor2(made[3]);
    setCheckColor3(made[4]);
}

WKCheckBox* WKSecretaryAddWeipaiPanel::getSelectType() const
{
    return selectType_;
}

void WKSecretaryAddWeipaiPanel::setSelectType(WKCheckBox* box)
{
    selectType_ = box;
}

WKCheckBox* WKSecretaryAddWeipaiPanel::getCheckColor1() const
{
    return checkColor1_;
}

void WKSecretaryAddWeipaiPanel::setCheckColor1(WKCheckBox* box)
{
    checkColor1_ = box;
}

WKCheckBox* WKSecretaryAddWeipaiPanel::getCheckColor2() const
{
    return checkColor2_;
}

void WKSecretaryAddWeipaiPanel::setCheckColor2(WKCheckBox* box)
{
    checkColor2_ = box;
}

WKCheckBox* WKSecretaryAddWeipaiPanel::getCheckColor3() const
{
    return checkColor3_;
}

void WKSecretaryAddWeipaiPanel::setCheckColor3(WKCheckBox* box)
{
    checkColor3_ = box;
}

// The old box is unticked before the new one is ticked. When the player taps the box that is
// already chosen, both are the same, and this order leaves it ticked.
void WKSecretaryAddWeipaiPanel::typeSelect(engine::Object* sender, unsigned)
{
    auto* box = dynamic_cast<WKCheckBox*>(sender);
    if (!box) return;
    if (selectType_) selectType_->setChecked(false);
    setSelectType(box);
    box->setChecked(true);
}

void WKSecretaryAddWeipaiPanel::colorSelect(engine::Object*, unsigned) {}

// Blue and yellow give "3,5", and blue alone gives "3," with its comma. With no colour ticked the
// text is empty, and the chore is still sent.
std::string WKSecretaryAddWeipaiPanel::colorText() const
{
    std::string colors;
    if (checkColor1_ && checkColor1_->isChecked()) colors += "3,";
    if (checkColor2_ && checkColor2_->isChecked()) colors += "4,";
    if (checkColor3_ && checkColor3_->isChecked()) colors += "5";
    return colors;
}

void WKSecretaryAddWeipaiPanel::controlNamed(const std::string& name)
{
    if (name != "queren_btn") return;
    WKEditBox* number = editBoxNamed("numLable");
    if (!number) return;
    int typed = 0;
    if (!typedCount(number, &typed)) return;
    // Without a chosen box the value falls back to 1, the tag of the horses. Horses with 5 typed
    // give "1", "5" and four zeros.
    const std::string params[6] = {std::to_string(selectType_ ? selectType_->getTag() : 1), std::to_string(typed),
                                   "0", "0", "0", "0"};
    sendTask(taskPosts(kTaskId, "", colorText(), "", params));
}
