// The building set-up panel and its cell.
#include "tasks/WKSecretaryAddJianzhuPanel.h"

#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "widgets/WKEditBox.h"
#include "widgets/WKLabel.h"
#include "widgets/WKListControl.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>
#include <vector>

namespace {

const char* const kLeftOut[] = {"货仓", "纺织局", "采集场", "宿营", "玉仓", "矿井一", "矿井二", "矿井三", "探矿所",
                                "造办处", "卫戍营", "监工房", "匠作处", "精炼工房", "工匠寓所", "玲珑阁", "断玉阁",
                                "惜玉坊"};

constexpr const char* kCellPicture = "ui/ccbResources/xiaomishu/xiaomishu_btn_anniu.png";
constexpr const char* kCellSelectPicture = "ui/ccbResources/xiaomishu/xiaomishu_btn_anniu2.png";

std::string textFor(engine::Dictionary* row, const char* key)
{
    engine::String* value = row ? row->valueForKey(key) : nullptr;
    return value ? value->getString() : std::string();
}

}  // namespace

bool WKSecretaryAddJianzhuPanel::leftOut(const std::string& buildName)
{
    for (const char* name : kLeftOut) {
        if (buildName == name) return true;
    }
    return false;
}

WKSecretaryAddJianzhuPanel* WKSecretaryAddJianzhuPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel =
        engine::createAutoreleased<WKSecretaryAddJianzhuPanel>(layout, data, static_cast<const char*>(nullptr));
    if (panel) panel->setUpEditBox("numLable", 2, 4);
    return panel;
}

const char* WKSecretaryAddJianzhuPanel::getClassName() const
{
    return "WKSecretaryAddJianzhuPanel";
}

void WKSecretaryAddJianzhuPanel::customDict()
{
    engine::Dictionary* info = getInfo();
    if (!info) return;
    engine::Object* listed = info->objectForKey("buildingdto");
    if (!listed) return;
    if (auto* single = dynamic_cast<engine::Dictionary*>(listed)) {
        // A lone building arrives as itself: one the secretary leaves out leaves an empty list.
        if (leftOut(textFor(single, "buildname"))) info->setObject(engine::Array::create(), "buildingdto");
        return;
    }
    auto* buildings = dynamic_cast<engine::Array*>(listed);
    if (!buildings) return;
    engine::Array* kept = engine::Array::create();
    for (engine::Object* object : *buildings) {
        auto* building = dynamic_cast<engine::Dictionary*>(object);
        if (building && leftOut(textFor(building, "buildname"))) continue;
        kept->addObject(object);
    }
    info->setObject(kept, "buildingdto");
}

void WKSecretaryAddJianzhuPanel::controlNamed(const std::string& name)
{
    if (name != "queren_btn") return;
    auto* list = dynamic_cast<WKListControl*>(getChildByName("list", -1));
    if (!list) return;
    WKEditBox* count = editBoxNamed("numLable");
    engine::Dictionary* building = list->getDictValue();
    if (!building || !count) return;
    const std::string params[6] = {std::to_string(leadingInteger(textFor(building, "id"))),
                                   std::to_string(leadingInteger(textOf(count))),
                                   std::to_string(leadingInteger(textFor(building, "type"))),
                                   "0", "0", "0"};
    sendTask(taskPosts(kTaskId, textFor(building, "buildname"), "", "", params));
}

WKSecretaryAddJianzhuCell* WKSecretaryAddJianzhuCell::create()
{
    auto* cell = new WKSecretaryAddJianzhuCell();
    if (!cell->initCell()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool WKSecretaryAddJianzhuCell::initCell()
{
    if (!engine::Sprite::initWithFile(kCellPicture)) return false;
    setInfoDict(engine::Dictionary::create());
    const engine::Size size = getContentSize();
    if (engine::Sprite* select = engine::Sprite::create(kCellSelectPicture)) {
        select->setPosition(engine::Point(size.width / 2 - 2, size.height / 2));
        select->setVisible(false);
        addChild(select);
        setSelectImg(select);
    }
    if (WKLabel* label = WKLabel::create("信息", "Helvetica", 26)) {
        label->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(label);
        setInfoLabel(label);
    }
    return true;
}

const char* WKSecretaryAddJianzhuCell::getClassName() const
{
    return "WKSecretaryAddJianzhuCell";
}

engine::Dictionary* WKSecretaryAddJianzhuCell::getInfoDict() const
{
    return infoDict_;
}

void WKSecretaryAddJianzhuCell::setInfoDict(engine::Dictionary* info)
{
    infoDict_ = info;
}

engine::Sprite* WKSecretaryAddJianzhuCell::getSelectImg() const
{
    return selectImg_;
}

void WKSecretaryAddJianzhuCell::setSelectImg(engine::Sprite* picture)
{
    selectImg_ = picture;
}

WKLabel* WKSecretaryAddJianzhuCell::getInfoLabel() const
{
    return infoLabel_;
}

void WKSecretaryAddJianzhuCell::setInfoLabel(WKLabel* label)
{
    infoLabel_ = label;
}

void WKSecretaryAddJianzhuCell::updateInfo()
{
    if (!infoLabel_) return;
    infoLabel_->setString(textFor(infoDict_, "buildname") + " LV " +
                          std::to_string(leadingInteger(textFor(infoDict_, "buildlevel"))));
}
