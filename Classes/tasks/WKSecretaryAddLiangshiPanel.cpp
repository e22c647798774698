// The food-trade set-up panel.
#include "tasks/WKSecretaryAddLiangshiPanel.h"

#include "widgets/WKCheckBox.h"
#include "framework/WKEditBox.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cmath>
#include <cstdio>
#include <string>

WKSecretaryAddLiangshiPanel* WKSecretaryAddLiangshiPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel =
        engine::createAutoreleased<WKSecretaryAddLiangshiPanel>(layout, data, static_cast<const char*>(nullptr));
    if (panel) panel->build();
    return panel;
}

WKSecretaryAddLiangshiPanel::WKSecretaryAddLiangshiPanel() = default;

WKSecretaryAddLiangshiPanel::~WKSecretaryAddLiangshiPanel() = default;

const char* WKSecretaryAddLiangshiPanel::getClassName() const
{
    return "WKSecretaryAddLiangshiPanel";
}

// Runs once from create, after the layout is read. The three box names must match those in
// controlNamed, which gives up silently if one is not found.
void WKSecretaryAddLiangshiPanel::build()
{
    setUpEditBox("sellPrice_label", 5, 1);
    setUpEditBox("buyPrice_label", 5, 1);
    setUpEditBox("buyCount_label", 2, 1);
    struct Box { const char* text; float x; bool ticked; };
    const Box boxes[] = {{"普通", 120, true}, {"黑市", 275, false}};
    // Starts as null pointers, so a box that could not be made is passed on as null and later
    // counts as unticked.
    WKCheckBox* made[2] = {};
    for (int i = 0; i < 2; ++i) {
        WKCheckBox* box = WKCheckBox::create(boxes[i].text, false);
        if (!box) continue;
        if (box->getContentLabel()) box->getContentLabel()->setFontSize(26);
        box->setPosition(engine::Point(boxes[i].x, 125));
        box->setChecked(boxes[i].ticked);
        addChild(box);
        made[i] = box;
    }
    // The order follows the boxes table: the first entry becomes the normal market and the second
    // the black market when the chore is sent.
    setCheckType1(made[0]);
    setCheckType2(made[1]);
}

WKCheckBox* WKSecretaryAddLiangshiPanel::getCheckType1() const
{
    return checkType1_;
}

void WKSecretaryAddLiangshiPanel::setCheckType1(WKCheckBox* box)
{
    checkType1_ = box;
}

WKCheckBox* WKSecretaryAddLiangshiPanel::getCheckType2() const
{
    return checkType2_;
}

void WKSecretaryAddLiangshiPanel::setCheckType2(WKCheckBox* box)
{
    checkType2_ = box;
}

// Turns the text into a number and prints it anew, so stray characters after the number are not
// sent: "12.5" becomes "12.500000". An empty result is the sign for a refused price, which a typed
// zero never gives.
std::string WKSecretaryAddLiangshiPanel::priceText(const std::string& typed)
{
    const double price = engine::textDoubleValue(typed.c_str());
    // "inf", "nan" and numbers beyond a plain decimal are no price.
    if (!std::isfinite(price) || std::fabs(price) > 1e15) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%f", price);
    return text;
}

void WKSecretaryAddLiangshiPanel::controlNamed(const std::string& name)
{
    if (name != "queren_btn") return;
    WKEditBox* sell = editBoxNamed("sellPrice_label");
    WKEditBox* buy = editBoxNamed("buyPrice_label");
    WKEditBox* count = editBoxNamed("buyCount_label");
    if (!sell || !buy || !count) return;
    const bool normal = checkType1_ && checkType1_->isChecked();
    const bool black = checkType2_ && checkType2_->isChecked();
    const std::string buyPrice = priceText(textOf(buy));
    const std::string sellPrice = priceText(textOf(sell));
    // Both prices are checked before the quantity, so a bad price is refused first and nothing has
    // been sent by then.
    if (buyPrice.empty() || sellPrice.empty()) {
        refuseTyped();
        return;
    }
    int quantity = 0;
    if (!typedCount(count, &quantity)) return;
    // The first two places stay empty, as no building is involved. A quantity of 10 with only the
    // normal market ticked gives "", "", "10", "1", "0", "0".
    const std::string params[6] = {"", "", std::to_string(quantity), normal ? "1" : "0", black ? "1" : "0", "0"};
    engine::Dictionary* posts = taskPosts(kTaskId, "", "", buyPrice, params);
    // taskPosts takes a single price, used for buying, so the selling price is added to its
    // dictionary before sending.
    posts->setObject(engine::String::create(sellPrice), "sellPrice");
    sendTask(posts);
}
