// The secretary's list cell.
#include "tasks/WKSecretaryCell.h"

#include "tasks/WKSecretarySetUpPanel.h"
#include "framework/WKLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace {

// Builds a list cell in one pass and fills it later from a row dictionary. The header's `make`
// allocates the cell and calls `initCell`, which loads the button picture and adds the two
// children over it. Setting a row with `setInfoDict` leaves the label as it was, so
// `showNameAndLevel` has to run after it.
constexpr const char* kCellPicture = "ui/ccbResources/xiaomishu/xiaomishu_btn_anniu.png";
constexpr const char* kCellSelectPicture = "ui/ccbResources/xiaomishu/xiaomishu_btn_anniu2.png";

}  // namespace

WKSecretaryCell::WKSecretaryCell() = default;

WKSecretaryCell::~WKSecretaryCell() = default;

const char* WKSecretaryCell::getClassName() const
{
    return "WKSecretaryCell";
}

bool WKSecretaryCell::initCell(float fontSize)
{
    // Comes first because the children are placed from the picture's content size; on false `make`
    // releases the cell.
    if (!engine::Sprite::initWithFile(kCellPicture)) return false;
    setInfoDict(engine::Dictionary::create());
    const engine::Size size = getContentSize();
    if (engine::Sprite* select = engine::Sprite::create(kCellSelectPicture)) {
        select->setPosition(engine::Point(size.width / 2 - 2, size.height / 2));
        select->setVisible(false);
        addChild(select);
        setSelectImg(select);
    }
    if (WKLabel* label = WKLabel::create("信息", "Helvetica", fontSize)) {
        label->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(label);
        setInfoLabel(label);
    }
    return true;
}

void WKSecretaryCell::showNameAndLevel(const char* nameKey, const char* levelKey)
{
    if (!infoLabel_) return;
    // A missing row or key still gives a text: no name reads as empty and no level as 0, so an
    // empty row shows " LV 0", while "Ann" with "12" shows "Ann LV 12".
    engine::String* name = infoDict_ ? infoDict_->valueForKey(nameKey) : nullptr;
    engine::String* level = infoDict_ ? infoDict_->valueForKey(levelKey) : nullptr;
    infoLabel_->setString((name ? name->getString() : std::string()) + " LV " +
                          std::to_string(level ? leadingInteger(level->getString()) : 0));
}

engine::Dictionary* WKSecretaryCell::getInfoDict() const
{
    return infoDict_;
}

void WKSecretaryCell::setInfoDict(engine::Dictionary* info)
{
    infoDict_ = info;
}

engine::Sprite* WKSecretaryCell::getSelectImg() const
{
    return selectImg_;
}

void WKSecretaryCell::setSelectImg(engine::Sprite* picture)
{
    selectImg_ = picture;
}

WKLabel* WKSecretaryCell::getInfoLabel() const
{
    return infoLabel_;
}

void WKSecretaryCell::setInfoLabel(WKLabel* label)
{
    infoLabel_ = label;
}
