// The jade-quarry map.
#include "resources/WKBowlderScene.h"

#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "resources/WKBowlder.h"
#include "resources/WKNationBowlderInfoPanel.h"
#include "resources/siteMapParts.h"
#include "resources/siteMarkerParts.h"
#include "resources/siteRequests.h"
#include "framework/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <set>

namespace {

// Builds one marker for each usable plot record at start, then refills the same markers from
// server lists as the player pages through the areas. The paging actions move currentIndex_ and
// send a request; the reply comes back through requestDidFinish, which picks a handler by the
// command name in the tag. A list reply sets the area count, the paging buttons, the nation
// picture and the markers, while shownIndex_ tells whether the markers may still hold another
// area's records. The national quarry has its own request, whose reply opens a panel.
const char kClickSound[] = "music/anniu.mp3";
const char kPlotFile[] = "datafiles/bowlder.xml";
const char kNationQuarryPicture[] = "ui/ccbResources/yushikuang/yukuang_pic_yushi6.png";
const char* const kFlagPictures[] = {"jtz_pic_wei.png", "jtz_pic_shu.png", "jtz_pic_wu.png"};

void playClick()
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
}

}  // namespace

WKBowlderScene* WKBowlderScene::create()
{
    return create(engine::Director::getInstance()->getWinSize(), engine::Size(sites::kMapWidth, sites::kMapHeight));
}

WKBowlderScene* WKBowlderScene::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    return sites::createSiteMap<WKBowlderScene>(windowSize, designSize);
}

WKBowlderScene::WKBowlderScene()
{
    // Retained in the constructor, not in init, so that the destructor's release stays balanced
    // even when init fails.
    sites::retainSitePack();
}

WKBowlderScene::~WKBowlderScene()
{
    // The requests carry this scene as their target, so they are cancelled before it is gone; a
    // later reply would otherwise reach a destroyed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    sites::releaseSitePack();
}

const char* WKBowlderScene::getClassName() const
{
    return "WKBowlderScene";
}

bool WKBowlderScene::init(const engine::Size& windowSize, const engine::Size& designSize)
{
    if (!WKBaseScene::init(windowSize, designSize)) return false;
    setWebDict(engine::Dictionary::create());
    // The marker loop below and the sweep in showList use this dictionary without a null check, so
    // it has to exist before either runs.
    setBowlderDict(engine::Dictionary::create());

    const sites::MapPaging paging = sites::addPaging(
        this, windowSize, designSize, engine::selector<engine::ControlSelector>(&WKBowlderScene::preBtnAction),
        engine::selector<engine::ControlSelector>(&WKBowlderScene::nextBtnAction));
    setpreButton(paging.previous);
    setnextButton(paging.next);
    setPageLabel(paging.name);
    // The button is optional: without it the scene still works, and showList tests both the button
    // and its picture for null.
    if (WKButton* nation = WKButton::create()) {
        nation->setZoomOnTouchDown(true);
        nation->setPreferredSize(engine::Size(137, 95));
        nation->setBackgroundSpriteForState(engine::Scale9Sprite::create(kNationQuarryPicture),
                                            engine::kControlStateNormal);
        nation->setBackgroundSpriteForState(engine::Scale9Sprite::create(kNationQuarryPicture),
                                            engine::kControlStateHighlighted);
        nation->setPreferredSize(engine::Size(137, 95));
        nation->setPosition(engine::Point(310, 422));
        nation->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKBowlderScene::nationBowlderBtnAction),
            engine::kControlEventTouchUpInside);
        addScalableChild(nation, 2);
        setNationBowlderButton(nation);
        engine::Sprite* picture = engine::Sprite::create("ui/ccbResources/yushikuang/yukuang_pic_wu.png");
        // An empty sprite stands in when the picture does not load, so that a later reply still
        // has a sprite to put the nation's picture on.
        if (!picture) picture = engine::Sprite::create();
        const engine::Size size = nation->getContentSize();
        // The offset is taken from the button's centre: a content size of 137 x 95 gives (92.5,
        // 71.5).
        picture->setPosition(engine::Point(size.width / 2 + 24, size.height / 2 + 24));
        // Hidden until a list reply names a nation other than 0.
        picture->setVisible(false);
        nation->addChild(picture, 3);
        setNationBowlderPic(picture);
    }

    if (engine::Array* records = sites::plotRecords(kPlotFile)) {
        for (engine::Object* object : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(object);
            // A record that is no dictionary, or whose marker cannot be made, is skipped. Its plot
            // then has no entry in bowlderDict_, and showList passes over the server's rows for
            // it.
            WKBowlder* quarry = record ? WKBowlder::create() : nullptr;
            if (!quarry) continue;
            quarry->setPosition(sites::markerCentre(record, quarry->getContentSize()));
            quarry->setSkinPic(engine::String::create(sites::textAt(record, "bowlder_pic")));
            addScalableChild(quarry, 1);
            // The key is the data file's "bowlderid" as text. showList looks it up with the
            // server's "resouceid", so both must write a plot's id the same way.
            bowlderDict_->setObject(quarry, sites::textAt(record, "bowlderid"));
        }
    }
    // Asked for last, when the markers and buttons that the reply fills are in place.
    reloadData();
    return true;
}

// --- Properties ---

engine::Dictionary* WKBowlderScene::getWebDict() const { return webDict_; }
void WKBowlderScene::setWebDict(engine::Dictionary* reply) { webDict_ = reply; }
engine::Dictionary* WKBowlderScene::getBowlderDict() const { return bowlderDict_; }
void WKBowlderScene::setBowlderDict(engine::Dictionary* markers) { bowlderDict_ = markers; }
WKButton* WKBowlderScene::getpreButton() const { return preButton_; }
void WKBowlderScene::setpreButton(WKButton* button) { preButton_ = button; }
WKButton* WKBowlderScene::getnextButton() const { return nextButton_; }
void WKBowlderScene::setnextButton(WKButton* button) { nextButton_ = button; }
WKLabel* WKBowlderScene::getPageLabel() const { return pageLabel_; }
void WKBowlderScene::setPageLabel(WKLabel* label) { pageLabel_ = label; }
WKButton* WKBowlderScene::getNationBowlderButton() const { return nationBowlderButton_; }
void WKBowlderScene::setNationBowlderButton(WKButton* button) { nationBowlderButton_ = button; }
engine::Sprite* WKBowlderScene::getNationBowlderPic() const { return nationBowlderPic_; }
void WKBowlderScene::setNationBowlderPic(engine::Sprite* picture) { nationBowlderPic_ = picture; }
WKLabel* WKBowlderScene::getNationBowlderName() const { return nationBowlderName_; }
void WKBowlderScene::setNationBowlderName(WKLabel* label) { nationBowlderName_ = label; }

WKBowlder* WKBowlderScene::getBowlder(const std::string& name) const
{
    // An id without a marker ends as null, because the cast passes a null object through; callers
    // have to test for it.
    return bowlderDict_ ? dynamic_cast<WKBowlder*>(bowlderDict_->objectForKey(name)) : nullptr;
}

// --- Lists ---

void WKBowlderScene::reloadData()
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The area goes out counted from 0, so the third area is sent as "2".
    parameters->setObject(sites::decimal(currentIndex_), "scopeId");
    sites::send(this, "bowlderRes", "getBowlderResInfo", parameters);
}

void WKBowlderScene::updateBtnInfo()
{
    // With 3 areas, index 0 turns "previous" off and leaves "next" on (0 < 2), and index 2 does
    // the reverse. A single area turns both off. The name is asked for by a number counted from 1,
    // hence the + 1 below.
    if (preButton_) preButton_->setEnabled(currentIndex_ > 0);
    if (nextButton_) nextButton_->setEnabled(currentIndex_ < scopeCount_ - 1);
    if (pageLabel_) pageLabel_->setString(sites::areaName(currentIndex_ + 1));
}

void WKBowlderScene::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error && *error) {
        sites::showAlert(error);
        return;
    }
    // An error that is present but empty still counts as a failure: no alert is shown, and the
    // data is not used either.
    if (error || !data) return;
    // A missing tag becomes an empty name, which matches neither command, so the reply is dropped.
    const std::string name = tag ? tag : "";
    if (name == "getBowlderResInfo") showList(data);
    else if (name == "getNationBowlderResInfo") showNationQuarry(data);
}

void WKBowlderScene::showList(engine::Dictionary* reply)
{
    // Stored before updateBtnInfo runs, since that compares currentIndex_ with this count.
    setScopeCount(sites::intAt(reply, "bowlderrescount"));
    updateBtnInfo();
    // The entry to the national quarry shows in the first area alone, judged by the area the reply
    // names and not by currentIndex_.
    if (nationBowlderButton_) nationBowlderButton_->setVisible(sites::intAt(reply, "scopeid") == 0);
    const int nation = sites::intAt(reply, "nationid");
    if (nationBowlderPic_) {
        sites::showNationPicture(nationBowlderPic_, nation);
        // Set after the picture, so that nation 0 ends up hidden whatever the call above did to
        // the sprite.
        nationBowlderPic_->setVisible(nation != 0);
    }
    // Remembers the markers this reply has filled, so that the sweep below can tell them from
    // those left over.
    std::set<WKBowlder*> listed;
    if (engine::Array* plots = arrayForKey(reply, "res")) {
        for (engine::Object* object : *plots) {
            auto* record = dynamic_cast<engine::Dictionary*>(object);
            WKBowlder* quarry = record ? getBowlder(sites::textAt(record, "resouceid")) : nullptr;
            if (!quarry) continue;
            quarry->updateInfo(record);
            listed.insert(quarry);
        }
    }
    // A plot the new area's list leaves out holds nobody of the old area.
    if (shownIndex_ != currentIndex_) {
        // Going from area 0 to area 1 with a list of plots 5 and 7 keeps those two and clears the
        // other markers. A reload of the same area skips this sweep, so a plot missing from its
        // list keeps the record it had.
        for (const engine::DictElement& entry : *bowlderDict_) {
            auto* quarry = dynamic_cast<WKBowlder*>(entry.getObject());
            if (quarry && !listed.count(quarry)) quarry->clearInfo();
        }
        shownIndex_ = currentIndex_;
    }
}

void WKBowlderScene::showNationQuarry(engine::Dictionary* reply)
{
    const int nation = sites::intAt(reply, "nationid");
    // The key is written into the reply itself, before the panel is created from that dictionary.
    // Nations 1 to 3 index the table from 0, so 1 gives "jtz_pic_wei.png"; a number outside 0 to 3
    // leaves "flagPic" as the reply had it.
    if (nation == 0) reply->setObject(engine::String::create(""), "flagPic");
    else if (nation >= 1 && nation <= 3) reply->setObject(engine::String::create(kFlagPictures[nation - 1]), "flagPic");
    WKNationBowlderInfoPanel* panel = WKNationBowlderInfoPanel::create("ui/diqu_guojiayushikuang", reply);
    if (panel) panel->show();
}

// --- Buttons ---

void WKBowlderScene::preBtnAction(engine::Object*, unsigned)
{
    playClick();
    // The buttons are updated when a list reply arrives, so several taps can come before that;
    // this test keeps the index from falling below 0.
    if (currentIndex_ <= 0) return;
    --currentIndex_;
    reloadData();
}

void WKBowlderScene::nextBtnAction(engine::Object*, unsigned)
{
    playClick();
    // With 3 areas, index 2 stops here (3 >= 3). The count starts at 1, so there is no paging
    // forward until a reply has set a larger one.
    if (currentIndex_ + 1 >= scopeCount_) return;
    ++currentIndex_;
    reloadData();
}

void WKBowlderScene::nationBowlderBtnAction(engine::Object*, unsigned)
{
    playClick();
    sites::send(this, "bowlderRes", "getNationBowlderResInfo", engine::Dictionary::create());
}
