// Recommended opponents: the card with its search and attack, the page and the popup.
#include "region/WKRecommandBattleCell.h"

#include "battle/WKSingleBattleView.h"
#include "core/WKResourceManager.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "region/WKRecommandBattleReportPage.h"
#include "region/regionRequests.h"
#include "framework/WKLabel.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"

#include <cstdio>
#include <string>

namespace {

const char kSheet[] = "ui/ccbResources/zhandouui/zhandouuiPak0.plist";
const char kNotInReach[] = "该玩家不在攻击区域之内";

// Falls back to a blank sprite when the file cannot be loaded, so init can position, measure and
// add children to the result without a null check.
engine::Sprite* picture(const char* file)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

// Swaps the picture of a sprite already on the card. A file that cannot be loaded leaves the old
// picture in place.
void showPicture(engine::Sprite* sprite, const std::string& file)
{
    if (!sprite) return;
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return;
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    // The rectangle has to follow the new texture's size; otherwise the sprite would go on cutting
    // out the area of the previous picture.
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

WKLabel* cardLabel(const char* text, float size, const engine::Point& anchor, const engine::Point& position)
{
    WKLabel* label = WKLabel::create(text, "Helvetica", size);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

// Entry `index` of the list at `key` as text; false when the list is missing or too short.
bool entryAt(engine::Dictionary* reply, const char* key, int index, std::string* text)
{
    engine::Array* list = arrayForKey(reply, key);
    // The reply's lists are parallel but may differ in length, so each is checked by itself: a
    // list of three accepts 0 to 2. On failure `text` is left untouched, and callers must not use
    // it.
    if (!list || index < 0 || static_cast<unsigned>(index) >= list->count()) return false;
    *text = region::textOf(list->objectAtIndex(static_cast<unsigned>(index)));
    return true;
}

// Expects a non-empty error. The battle view is asked first, because some error texts start an
// action guide instead of being shown as an alert.
void showRefusal(const char* error)
{
    if (WKSingleBattleView::isTriggerActionGuide(error)) WKSingleBattleView::triggerActionGuide(error);
    else region::showAlert(error);
}

}  // namespace

// --- Card ---

WKRecommandBattleCell* WKRecommandBattleCell::create()
{
    auto* cell = new WKRecommandBattleCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Takes a hold on the sprite sheet before init looks up the attack button's frame by name. The
// destructor gives back exactly this one hold, so the two calls must stay paired.
WKRecommandBattleCell::WKRecommandBattleCell()
{
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile(kSheet, nullptr);
    WKResourceManager::sharedInstance()->retainSpriteFramesWithFile(kSheet);
}

WKRecommandBattleCell::~WKRecommandBattleCell()
{
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kSheet);
}

const char* WKRecommandBattleCell::getClassName() const
{
    return "WKRecommandBattleCell";
}

// Builds the card's node tree and keeps the parts that updateInfo later changes. City picture,
// nation badge and the four text labels are children of the background and are placed by its
// measured size, so another background picture moves them too.
bool WKRecommandBattleCell::init()
{
    if (!WKView::init(engine::Rect(0, 0, kWidth, kHeight))) return false;
    setAnchorPoint(engine::Point(0, 0));
    setSwallowsTouches(false);
    // Starts with an empty reply, so an attack before the first updateInfo finds no area and scope
    // pairs and ends in the out-of-reach alert.
    setInfoDict(engine::Dictionary::create());

    engine::Sprite* background = picture("ui/ccbResources/tiaozhan/tiaozhan_pic_zhongdi.png");
    background->setAnchorPoint(engine::Point(0.5f, 1));
    background->setPosition(engine::Point(kWidth / 2, kHeight - 25));
    addChild(background);
    const engine::Size bg = background->getContentSize();

    engine::Sprite* skin = picture("ui/ccbResources/zhuchengpifu/zhucheng_v0.png");
    skin->setAnchorPoint(engine::Point(0.5f, 0));
    skin->setPosition(engine::Point(bg.width / 2 - 2, bg.height / 2 - 24));
    skin->setScale(1.5f);
    background->addChild(skin);
    setCityPic(skin);
    engine::Sprite* badge = picture("ui/ccbResources/tiaozhan/tiaozhan_pic_guojia1.png");
    badge->setAnchorPoint(engine::Point(0, 1));
    badge->setPosition(engine::Point(-3, bg.height));
    badge->setScale(1.3f);
    background->addChild(badge);
    setNationPic(badge);

    // These starting texts stay on the card for a part whose list is missing from the reply:
    // without "playerlevel" the card goes on showing "10级".
    if (WKLabel* l = cardLabel("10级", 24, {1, 0.5f}, {bg.width - 20, bg.height / 2 - 8})) { background->addChild(l); setLevelLabel(l); }
    if (WKLabel* l = cardLabel("", 28, {0.5f, 0.5f}, {bg.width / 2, bg.height / 2 - 39})) { background->addChild(l); setNameLabel(l); }
    if (WKLabel* l = cardLabel("军团:", 24, {0, 0.5f}, {20, bg.height / 2 - 71})) { background->addChild(l); setLegionLabel(l); }
    if (WKLabel* l = cardLabel("位置:", 24, {0, 0.5f}, {20, bg.height / 2 - 97})) { background->addChild(l); setLocationLabel(l); }

    if (WKButton* attack = WKButton::createGreenButtonWithInfo(nullptr)) {
        WKResourceManager* resources = WKResourceManager::sharedInstance();
        // The picture is requested once per state, so that the two states need not share one node,
        // which can have only one parent. If the frame is not found, the button keeps the
        // background it was created with.
        for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
            if (engine::Scale9Sprite* back = resources->getCCScale9SpriteFromSpriteFrames("zhengzhan_btn_gongjida.png"))
                attack->setBackgroundSpriteForState(back, state);
        }
        attack->setPreferredSize(engine::Size(186, 97));
        attack->setAnchorPoint(engine::Point(0.5f, 0.5f));
        attack->setPosition(engine::Point(kWidth / 2 - 3, 45));
        attack->setZoomOnTouchDown(true);
        attack->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKRecommandBattleCell::gongjiBtnAction),
            engine::kControlEventTouchUpInside);
        addChild(attack);
        setGojiButton(attack);
    }

    engine::Sprite* flag = picture("del/qita/h1image34.png");
    flag->setAnchorPoint(engine::Point(1, 0));
    flag->setPosition(engine::Point(100, kHeight / 2 + 52));
    flag->setScale(1.5f);
    // Order 2 draws the flag above the background and the attack button, which are both added at
    // the default order 0.
    addChild(flag, 2);
    // As a child of the flag, the text takes on its 1.5 scale, so size 14 appears as 21. Its
    // position is worked out from the flag's unscaled size, because child coordinates are in the
    // parent's own space.
    if (WKLabel* text = cardLabel("旗", 14, {0.5f, 0.5f}, {0, 0})) {
        text->setColor(engine::Color3B(0, 0, 0));
        const engine::Size size = flag->getContentSize();
        text->setPosition(engine::Point(size.width / 2 - 4, size.height / 2 + 2));
        flag->addChild(text);
        setFlagLabel(text);
    }
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    engine::Texture2D* first = textures->addImage("del/qita/h1image34.png");
    engine::Texture2D* second = textures->addImage("del/qita/h1image35.png");
    // The waving needs both pictures; if either fails to load, the flag stays still. Two frames of
    // 0.2 seconds give a loop of 0.4 seconds, repeated for as long as the node keeps its actions.
    if (first && second) {
        engine::Array* frames = engine::Array::create();
        frames->addObject(engine::SpriteFrame::createWithTexture(first, engine::Rect(0, 0, 37, 38)));
        frames->addObject(engine::SpriteFrame::createWithTexture(second, engine::Rect(0, 0, 37, 38)));
        flag->runAction(engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, 0.2f))));
    }
    return true;
}

engine::Dictionary* WKRecommandBattleCell::getInfoDict() const { return infoDict_; }
void WKRecommandBattleCell::setInfoDict(engine::Dictionary* reply) { infoDict_ = reply; }
engine::Sprite* WKRecommandBattleCell::getNationPic() const { return nationPic_; }
void WKRecommandBattleCell::setNationPic(engine::Sprite* sprite) { nationPic_ = sprite; }
engine::Sprite* WKRecommandBattleCell::getCityPic() const { return cityPic_; }
void WKRecommandBattleCell::setCityPic(engine::Sprite* sprite) { cityPic_ = sprite; }
WKLabel* WKRecommandBattleCell::getLevelLabel() const { return levelLabel_; }
void WKRecommandBattleCell::setLevelLabel(WKLabel* label) { levelLabel_ = label; }
WKLabel* WKRecommandBattleCell::getNameLabel() const { return nameLabel_; }
void WKRecommandBattleCell::setNameLabel(WKLabel* label) { nameLabel_ = label; }
WKLabel* WKRecommandBattleCell::getLegionLabel() const { return legionLabel_; }
void WKRecommandBattleCell::setLegionLabel(WKLabel* label) { legionLabel_ = label; }
WKLabel* WKRecommandBattleCell::getLocationLabel() const { return locationLabel_; }
void WKRecommandBattleCell::setLocationLabel(WKLabel* label) { locationLabel_ = label; }
WKLabel* WKRecommandBattleCell::getFlagLabel() const { return flagLabel_; }
void WKRecommandBattleCell::setFlagLabel(WKLabel* label) { flagLabel_ = label; }
WKButton* WKRecommandBattleCell::getGojiButton() const { return gojiButton_; }
void WKRecommandBattleCell::setGojiButton(WKButton* button) { gojiButton_ = button; }

void WKRecommandBattleCell::updateInfo(engine::Dictionary* reply, int index)
{
    // Reply and index are kept because the attack reads them again later: gongjiBtnAction takes
    // the area and scope lists, matchCities the opponent's player id.
    setInfoDict(reply);
    dictIndex_ = index;
    std::string text;
    char line[256];
    // entryAt stands first in each of these conditions: it fills the shared `text` before the body
    // uses it. A false result skips the body, so a value left from the previous field is never
    // shown.
    if (entryAt(reply, "playername", index, &text) && nameLabel_) nameLabel_->setString(text);
    if (entryAt(reply, "playerlevel", index, &text) && levelLabel_) {
        // atoi drops anything after the leading digits and reads a text without them as 0, so "12"
        // shows "12级" and a non-numeric entry "0级".
        std::snprintf(line, sizeof line, "%d级", std::atoi(text.c_str()));
        levelLabel_->setString(line);
    }
    if (entryAt(reply, "legionname", index, &text) && legionLabel_) legionLabel_->setString("军团: " + text);
    std::string scope;
    // Area name and scope id go into separate strings, since both are needed at once; if either is
    // missing the old line stays. Name "A" with scope "3" gives "位置: A3号地区". A longer result is
    // cut to the 256-byte buffer.
    if (entryAt(reply, "areaname", index, &text) && entryAt(reply, "scopeid", index, &scope) && locationLabel_) {
        std::snprintf(line, sizeof line, "位置: %s%d号地区", text.c_str(), std::atoi(scope.c_str()));
        locationLabel_->setString(line);
    }
    if (entryAt(reply, "cityskin", index, &text)) {
        // The entry's number selects the file, so "2" loads zhucheng_v2.png. A number without a
        // loadable picture keeps the city shown before, through showPicture.
        std::snprintf(line, sizeof line, "ui/ccbResources/zhuchengpifu/zhucheng_v%d.png", std::atoi(text.c_str()));
        showPicture(cityPic_, line);
    }
    if (entryAt(reply, "nation", index, &text)) {
        std::snprintf(line, sizeof line, "ui/ccbResources/tiaozhan/tiaozhan_pic_guojia%d.png", std::atoi(text.c_str()));
        showPicture(nationPic_, line);
    }
    if (entryAt(reply, "flag", index, &text) && flagLabel_) flagLabel_->setString(text);
}

// Starts the search that ends in requestDidFinish. It asks for the cities of all listed area and
// scope pairs, not just the pair at dictIndex_; matchCities then picks out this card's opponent by
// player id.
void WKRecommandBattleCell::gongjiBtnAction(engine::Object*, unsigned)
{
    engine::Array* areas = arrayForKey(infoDict_, "areaid");
    engine::Array* scopes = arrayForKey(infoDict_, "scopeid");
    if (!areas || !scopes) {
        region::showAlert(kNotInReach);
        return;
    }
    // Clears the result of an earlier attack. Without this, a search that finds nobody would still
    // attack the city whose ids were stored last time.
    findPlayer_ = false;
    // Only entries with both ids as plain integers are asked for; the last one sent decides.
    std::vector<std::pair<int, int>> asked;
    // Stops at the shorter of the two lists, as an area without its scope cannot be asked for.
    // Equal pairs are not merged: two opponents in one scope lead to two identical requests.
    for (unsigned i = 0; i < areas->count() && i < scopes->count(); ++i) {
        int area = 0;
        int scope = 0;
        if (!region::readPlainInteger(region::textOf(areas->objectAtIndex(i)), &area) ||
            !region::readPlainInteger(region::textOf(scopes->objectAtIndex(i)), &scope)) {
            engine::log("challenge card: opponent %u has no plain area and scope; not searched", i);
            continue;
        }
        asked.emplace_back(area, scope);
    }
    // With no request sent there would be no closing reply to report the failure, so the alert has
    // to be given here.
    if (asked.empty()) {
        region::showAlert(kNotInReach);
        return;
    }
    // Sending waits until the usable pairs are collected, because the closing tag must go on a
    // request that is really sent. With three entries of which the third is malformed, two
    // requests go out, tagged "getAllCity" and "getAllCity_over"; tagging by list position would
    // leave the search without an end.
    for (size_t i = 0; i < asked.size(); ++i) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(region::decimal(asked[i].first), "areaId");
        parameters->setObject(region::decimal(asked[i].second), "scopeId");
        region::send(this, "area", "getAllCity", parameters, i + 1 == asked.size() ? "getAllCity_over" : "getAllCity");
    }
}

// Looks through one reply for the opponent at dictIndex_ and stores the city's ids on a match. It
// never clears findPlayer_, so a match from an earlier reply of the same search survives a later
// reply without one.
void WKRecommandBattleCell::matchCities(engine::Dictionary* reply)
{
    std::string wanted;
    int opponent = 0;
    // An opponent without a plain integer id cannot be matched, so findPlayer_ keeps its value and
    // the closing reply reports him as out of reach.
    if (!entryAt(infoDict_, "playerid", dictIndex_, &wanted) || !region::readPlainInteger(wanted, &opponent)) return;
    engine::Array* cities = arrayForKey(reply, "city");
    const unsigned count = cities ? cities->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* city = dynamic_cast<engine::Dictionary*>(cities->objectAtIndex(i));
        int player = 0;
        // Entries that are not dictionaries, or whose player id is malformed, are passed over
        // without ending the search.
        if (!city || !region::readPlainInteger(region::textAt(city, "playerid"), &player) || player != opponent) continue;
        int cityId = 0;
        int scopeId = 0;
        int areaId = 0;
        // The ids are read into locals and stored only once all three are valid, so the fields
        // never mix the ids of two cities. After a malformed match the loop goes on, as the
        // opponent may have another city further down.
        if (!region::readPlainInteger(region::textAt(city, "cityid"), &cityId) ||
            !region::readPlainInteger(region::textAt(city, "scopeid"), &scopeId) ||
            !region::readPlainInteger(region::textAt(city, "areaid"), &areaId)) {
            engine::log("challenge card: the found city's ids are not plain integers");
            continue;
        }
        // The first usable city in this reply wins. A match in a later reply overwrites these ids,
        // so the attack goes to the one stored last before the closing reply.
        findPlayer_ = true;
        cityId_ = cityId;
        scopeId_ = scopeId;
        areaId_ = areaId;
        return;
    }
}

// Drives the attack by reply tag: search replies collect a match, the closing one sends the attack
// or reports failure, and the attack's reply plays the fight. A null error means success, while an
// empty one ends the handling without an alert.
void WKRecommandBattleCell::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A std::string must not be built from a null pointer, so a missing tag becomes an empty name,
    // which matches none of the branches.
    const std::string name = tag ? tag : "";
    if (error && *error) {
        showRefusal(error);
        // The search still ends with its last reply.
        if (name != "getAllCity_over") return;
        // Nothing in a refused reply is searched, but the closing branch still runs, so a city
        // found by an earlier reply is attacked even though the last request failed.
        data = nullptr;
    } else if (error) {
        return;
    }
    if (name == "getAllCity") {
        matchCities(data);
    } else if (name == "getAllCity_over") {
        matchCities(data);
        // The flag sums up the replies handled so far, so a match counts only if its reply came
        // before this closing one.
        if (!findPlayer_) {
            region::showAlert(kNotInReach);
            return;
        }
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(region::decimal(cityId_), "cityId");
        parameters->setObject(region::decimal(scopeId_), "scopeId");
        parameters->setObject(region::decimal(areaId_), "areaId");
        // The stored ids go out as they stand now. No tag is passed here, and the last branch
        // recognises the reply by the method's name.
        region::send(this, "world", "attackOtherAreaCity", parameters);
    } else if (name == "attackOtherAreaCity") {
        region::playFight(data, "singleBattle_a");
    }
}

// --- Page ---

WKRecommandBattlePage* WKRecommandBattlePage::create()
{
    auto* page = new WKRecommandBattlePage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    // The cards are added before the list is requested, so the reply finds them by tag. Tags run
    // from 1000 to 1002 and the x positions are 40, 320 and 600, which leaves 20 between cards 260
    // wide.
    for (int i = 0; i < 3; ++i) {
        WKRecommandBattleCell* card = WKRecommandBattleCell::create();
        // A card that could not be made leaves its tag unused; the reply handler checks each
        // lookup and simply shows fewer opponents.
        if (!card) continue;
        // Hidden until a reply has an opponent for it, so the starting texts from the card's init
        // are not seen.
        card->setVisible(false);
        card->setPosition(engine::Point(40 + 280 * i, 120));
        page->addChild(card, 2, kFirstCardTag + i);
    }
    page->requestList();
    page->autorelease();
    return page;
}

const char* WKRecommandBattlePage::getClassName() const
{
    return "WKRecommandBattlePage";
}

void WKRecommandBattlePage::requestList()
{
    region::send(this, "battle", "getComboList", nullptr);
}

void WKRecommandBattlePage::controlAction(engine::Object*) {}

void WKRecommandBattlePage::reloadControls(engine::Dictionary* data)
{
    WKView::reloadControls(data);
}

void WKRecommandBattlePage::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Any error, even an empty one, ends the handling here and leaves the cards as they were after
    // the last good reply.
    if (error) {
        if (*error) region::showAlert(error);
        return;
    }
    if (!tag || std::string(tag) != "getComboList") return;
    // All cards are hidden first, so a shorter list leaves no old opponent on show: after three
    // names and then two, the card tagged 1002 disappears.
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* card = getChildByTag(kFirstCardTag + i)) card->setVisible(false);
    }
    // The number of names decides how many cards appear, up to three. The other lists may be
    // shorter; updateInfo checks each one for itself.
    engine::Array* names = arrayForKey(data, "playername");
    const unsigned count = names ? names->count() : 0;
    for (unsigned i = 0; i < count && i < 3; ++i) {
        if (auto* card = dynamic_cast<WKRecommandBattleCell*>(getChildByTag(kFirstCardTag + static_cast<int>(i)))) {
            card->setVisible(true);
            card->updateInfo(data, static_cast<int>(i));
        }
    }
    reloadControls(data);
}

WKRecommandBattlePageLoader* WKRecommandBattlePageLoader::loader()
{
    auto* made = new WKRecommandBattlePageLoader();
    made->autorelease();
    return made;
}

// Goes through the page's own create, so a page built by the layout reader gets its cards and
// sends its list request as well. Parent and reader are not used.
engine::Node* WKRecommandBattlePageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKRecommandBattlePage::create();
}

// --- Popup ---

WKRecommandBattlePanel* WKRecommandBattlePanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKRecommandBattlePanel();
    // The call is qualified so that WKInfoPanel's init runs with exactly these arguments, without
    // virtual dispatch.
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    engine::Array* names = arrayForKey(data, "playername");
    const unsigned count = names ? names->count() : 0;
    // Unlike the page, the popup has no limit of three and sends no list request: its data is
    // already here, so each card is filled at once and never hidden. The cards stand at x 100,
    // 300, 500 and so on.
    for (unsigned i = 0; i < count; ++i) {
        WKRecommandBattleCell* card = WKRecommandBattleCell::create();
        if (!card) continue;
        card->setPosition(engine::Point(100 + 200 * static_cast<float>(i), 100));
        card->updateInfo(data, static_cast<int>(i));
        panel->addChild(card, 2);
    }
    panel->setIsMutex(false);
    panel->autorelease();
    return panel;
}

const char* WKRecommandBattlePanel::getClassName() const
{
    return "WKRecommandBattlePanel";
}

void WKRecommandBattlePanel::customDict() {}

void WKRecommandBattlePanel::show()
{
    WKPanel::show(nullptr);
}

void WKRecommandBattlePanel::controlAction(engine::Object* control)
{
    // Only a WKControlConfig carries the name compared here. The cast gives null for other
    // objects, and they are ignored.
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config || config->getName() != "lishi_btn") return;
    // The history is made from the info this panel holds, with no request sent from here. If the
    // popup cannot be created, the press has no effect.
    engine::Dictionary* history = recommandBattleHistory(getInfo(), false);
    if (WKRecommandBattleReportPanel* popup = WKRecommandBattleReportPanel::create("ui/duizhanlishi", history))
        popup->show();
}

// The cards name themselves as receivers of their requests, so search and attack replies go to
// them and not to the panel. What arrives here is only checked for an error to show.
void WKRecommandBattlePanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    if (error && *error) region::showAlert(error);
}
