// The stage campaign's map screen.
#include "campaign/WKNewCampaignMapView.h"

#include "campaign/WKNewCampaignBlock.h"
#include "campaign/WKNewCampaignFormationPanel.h"
#include "campaign/WKNewCampaignSmallResult.h"
#include "campaign/WKNewCampaignBigResult.h"
#include "campaign/campaignReplies.h"
#include "campaign/stageCampaign.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const char kClick[] = "music/anniu.mp3";
const char kPositions[] = "datafiles/newCampaignPos.plist";
const char kBlockPicture[] = "ui/ccbResources/tongyong/touming_btn.png";
const char kRetreatText[] = "如撤军您不能获得通关奖励，是否撤军？";
constexpr int kInterfaceZ = 2;
// Orders the blocks inside the scaled map content, where addScalableChild puts them; kInterfaceZ
// orders the fixed pictures and buttons on the view itself, above the backdrop at 0.
constexpr int kBlockZ = 3;

std::string formatted(const char* format, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void alertWith(const char* text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

engine::ControlSelector controlSelector(void (WKNewCampaignMapView::*action)(engine::Object*, unsigned))
{
    return engine::selector<engine::ControlSelector>(action);
}

}  // namespace

WKNewCampaignMapView* WKNewCampaignMapView::create(engine::Dictionary* campaignDict)
{
    WKNewCampaignMapView* view = engine::createAutoreleased<WKNewCampaignMapView>(campaignDict);
    if (!view) return nullptr;
    if (engine::ScrollView* content = view->getScaledContentView()) {
        // With equal limits the zoom stays at one value; a content zoom of 1 and a scene factor of
        // 1.2 pin it to 1.2. offsetScene later reads this value to place the map.
        const float zoom = content->getZoomScale() * getSceneWinScaleSize(1);
        content->setMaxScale(zoom);
        content->setMinScale(zoom);
        content->setZoomScale(zoom);
        content->setBounceable(false);
    }
    return view;
}

WKNewCampaignMapView::WKNewCampaignMapView() = default;

WKNewCampaignMapView::~WKNewCampaignMapView()
{
    // The client gets this view as the target of its requests; a reply arriving after destruction
    // would otherwise be delivered to a dead object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKNewCampaignMapView::getClassName() const
{
    return "WKNewCampaignMapView";
}

engine::Dictionary* WKNewCampaignMapView::getCampaignDict() const { return campaignDict_; }
void WKNewCampaignMapView::setCampaignDict(engine::Dictionary* campaign) { campaignDict_ = campaign; }
engine::LabelTTF* WKNewCampaignMapView::getLabelYinbi() const { return labelYinbi_; }
void WKNewCampaignMapView::setLabelYinbi(engine::LabelTTF* label) { labelYinbi_ = label; }
engine::LabelTTF* WKNewCampaignMapView::getLabelYushi() const { return labelYushi_; }
void WKNewCampaignMapView::setLabelYushi(engine::LabelTTF* label) { labelYushi_ = label; }
engine::LabelTTF* WKNewCampaignMapView::getLabelTufeiling() const { return labelTufeiling_; }
void WKNewCampaignMapView::setLabelTufeiling(engine::LabelTTF* label) { labelTufeiling_ = label; }
engine::LabelTTF* WKNewCampaignMapView::getLabelBing() const { return labelBing_; }
void WKNewCampaignMapView::setLabelBing(engine::LabelTTF* label) { labelBing_ = label; }
engine::Dictionary* WKNewCampaignMapView::getCampaignPosDict() const { return campaignPosDict_; }
void WKNewCampaignMapView::setCampaignPosDict(engine::Dictionary* positions) { campaignPosDict_ = positions; }
// The last campaign state from the server, replaced whole by each startWar or getCampaignNewInfo
// reply. loadSoldierBlock, loadInfo and loadResult draw from it, and the formation panel receives
// it as "startwar".
engine::Dictionary* WKNewCampaignMapView::getStartWarDict() const { return startWarDict_; }
void WKNewCampaignMapView::setStartWarDict(engine::Dictionary* state) { startWarDict_ = state; }

// Stores the campaign first because loadUI reads its id, name and start flag. loadUI comes last,
// as it also sends the first request. The opaque black layer at z 0 fills the window behind the
// interface, and swallowing touches keeps taps from reaching what lies under the view.
bool WKNewCampaignMapView::init(engine::Dictionary* campaignDict)
{
    setCampaignDict(campaignDict);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!WKBaseScene::init(window, engine::Size(1000, 600))) return false;
    setSwallowsTouches(true);
    setFillAlpha(255);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, window.height), 0);
    loadUI();
    return true;
}

void WKNewCampaignMapView::send(const char* module, const char* command, engine::Dictionary* parameters,
                                const char* tag)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module, command, parameters, tag, true);
}

// Builds the fixed interface, reads the block positions and then asks the server for the campaign
// state; the armies and amounts are drawn only when the reply comes. Pictures are scaled by s and
// margins are multiplied by it, so the layout keeps its proportions.
void WKNewCampaignMapView::loadUI()
{
    const float s = getMinWinScaleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const int id = intOf(campaignDict_, "id");
    // Three campaigns share a picture: ids 1 to 3 give nzhanyi1.jpg, 4 to 6 give nzhanyi2.jpg. The
    // 64-bit step keeps the subtraction from overflowing.
    setBackgroud("battle/newbattle/nzhanyi" + std::to_string((int64_t(id) - 1) / 3 + 1) + ".jpg");

    if (engine::Sprite* title = engine::Sprite::create("battle/newbattle/newbattle_pic_biaotikuang.png")) {
        title->setScale(s);
        title->setAnchorPoint(engine::Point(0, 1));
        title->setPosition(engine::Point(0, window.height));
        addChild(title, kInterfaceZ);
        // The label is a child of the scaled title, so it is laid out in the title's unscaled size
        // and takes its scale from it.
        const engine::Size size = title->getContentSize();
        engine::LabelTTF* name = createLabel(size, 20, engine::TextAlignment::Center);
        name->setAnchorPoint(engine::Point(0.5f, 0));
        name->setPosition(engine::Point(size.width / 2, 0));
        name->setString(textOf(campaignDict_, "name"));
        title->addChild(name);
    }

    // The resource column: silver, jade, advancement orders and troops, each under the last.
    const char* const pictures[] = {"battle/newbattle/newbattle_pic_yin.png", "battle/newbattle/newbattle_pic_yu.png",
                                    "battle/newbattle/newbattle_pic_ling.png", "battle/newbattle/newbattle_pic_bing.png"};
    engine::LabelTTF* labels[4] = {};
    float y = window.height;
    float previousHeight = 0;
    for (int i = 0; i < 4; ++i) {
        // y is the top edge of the current picture. Each step goes down by the previous height
        // less 4, so neighbours overlap by 4 units: with a height of 40 and s of 1 the next starts
        // 36 lower.
        if (i > 0) y -= (previousHeight - 4) * s;
        engine::Sprite* picture = engine::Sprite::create(pictures[i]);
        if (!picture) {
            labels[i] = createLabel(engine::Size(0, 0), 20, engine::TextAlignment::Center);
            continue;
        }
        picture->setScale(s);
        picture->setAnchorPoint(engine::Point(1, 1));
        picture->setPosition(engine::Point(window.width - 4 * s, y));
        addChild(picture, kInterfaceZ);
        const engine::Size size = picture->getContentSize();
        previousHeight = size.height;
        labels[i] = createLabel(size, 20, engine::TextAlignment::Center);
        labels[i]->setAnchorPoint(engine::Point(0.5f, 0));
        labels[i]->setPosition(engine::Point(size.width / 2 + 15, 0));
        labels[i]->setString(i == 3 ? "0/0" : "0");
        picture->addChild(labels[i]);
    }
    setLabelYinbi(labels[0]);
    setLabelYushi(labels[1]);
    setLabelTufeiling(labels[2]);
    setLabelBing(labels[3]);

    // The buttons made here share btnTapped, which tells them apart by the tag. The cast on the
    // null return gives both returns of the lambda the same type, which its deduced return type
    // needs.
    auto addButton = [&](const char* picture, engine::Size size, engine::Point anchor, engine::Point at, int tag) {
        engine::ControlButton* button = createButton(picture, size);
        if (!button) return static_cast<engine::ControlButton*>(nullptr);
        button->setZoomOnTouchDown(false);
        button->setScale(s);
        button->setAnchorPoint(anchor);
        button->setPosition(at);
        button->setTag(tag);
        button->addTargetWithActionForControlEvents(this, controlSelector(&WKNewCampaignMapView::btnTapped),
                                                    engine::kControlEventTouchUpInside);
        addChild(button, kInterfaceZ);
        return button;
    };
    // The anchor is the top centre, so 61, half of the width 122, plus the margin of 4 puts the
    // right edge 4 units from the window's: at s 1 and width 1024 the centre is 959 and the edge
    // 1020. The height continues the resource column by one more step.
    if (engine::ControlButton* recruit =
            addButton("battle/newbattle/newbattle_btn_recruit.png", engine::Size(122, 48), engine::Point(0.5f, 1),
                      engine::Point(window.width - (4 + 61) * s, y - (previousHeight - 4) * s), kRecruitTag)) {
        if (engine::Scale9Sprite* pressed = engine::Scale9Sprite::create("battle/newbattle/newbattle_btn_recruit1.png"))
            recruit->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
    }
    addButton("battle/newbattle/newbattle_btn_chejun.png", engine::Size(96, 78), engine::Point(0, 0),
              engine::Point(4 * s, 4 * s), kRetreatTag);
    addButton("battle/newbattle/newbattle_btn_back.png", engine::Size(196, 78), engine::Point(1, 0),
              engine::Point(window.width - 4 * s, 4 * s), kBackTag);

    setCampaignPosDict(engine::Dictionary::createWithContentsOfFile(kPositions));

    // A campaign already running only has its state read; any other is started. Only the first way
    // checks for a finished campaign when the reply comes.
    if (intOf(campaignDict_, "already_start") == 1) {
        send("campaign", "getCampaignNewInfo", nullptr, "getCampaignNewInfo");
        return;
    }
    std::string campaignId;
    // Without a usable id nothing is sent, and the view stays up with its interface but no armies.
    if (!plainInteger(campaignDict_ ? campaignDict_->objectForKey("id") : nullptr, campaignId)) {
        engine::log("stage campaign: no start for a campaign id that is not a plain integer");
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(campaignId), "campaignId");
    send("campaign", "startWar", parameters, "startWar");
}

void WKNewCampaignMapView::btnTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClick);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    switch (button->getTag()) {
    case kRetreatTag:
        // The retreat is not sent here: exit is handed to the alert as its action and makes the
        // request.
        if (WKAlertPanel* confirm = WKAlertPanel::create(kRetreatText, true, this,
                                                         controlSelector(&WKNewCampaignMapView::exit), false))
            confirm->show();
        break;
    case kBackTag: {
        // The map itself goes with the panel layer, so what follows uses the scene and the player
        // data rather than members of this view. Unlike a retreat, this way out sends no request,
        // and it marks the player record with 1 where a retreat writes 0.
        clearPanelLayer();
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
        if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo())
            player->setCampaignnewreward(1);
        break;
    }
    case kRecruitTag:
        if (WKTabPanel* recruit = WKTabPanel::create("hr.zhengbing")) {
            recruit->setPanelCloseTarget(this);
            recruit->setPanelCloseHandler(
                engine::selector<engine::CallFuncSelector>(&WKNewCampaignMapView::zhengbingClose));
            recruit->show();
        }
        break;
    default:
        break;
    }
}

void WKNewCampaignMapView::exit(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create("0"), "mode");
    // The same command and mode as the claim of WKNewCampaignBigResult, but under its own tag,
    // whose reply clears the panel layer with this map in it.
    send("campaign", "getCampaignNewReward", parameters, "chejun");
    if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) player->setCampaignnewreward(0);
}

// Any error is shown, but only a failed startWar removes the map, since there is no campaign to
// show; after the others it stays with its last state.
void WKNewCampaignMapView::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const std::string name = tag ? tag : "";
    if (error && *error) {
        alertWith(error);
        if (name == "startWar") {
            // The campaign did not start; the view lives to the end of this frame.
            retain();
            // The pending release holds a reference past the removal, which could otherwise
            // destroy the view while this method is still running.
            autorelease();
            removeFromParentAndCleanup(true);
        }
        return;
    }
    if (name == "startWar" || name == "getCampaignNewInfo") {
        setStartWarDict(data);
        loadSoldierBlock();
        loadInfo();
        if (name == "getCampaignNewInfo") loadResult();
    } else if (name == "chejun") {
        clearPanelLayer();
    } else if (name == "formation") {
        if (!data) return;
        // The panel's customDict looks for its enemy here; an empty dictionary takes the place of
        // a state not yet received.
        data->setObject(startWarDict_ ? startWarDict_.get() : engine::Dictionary::create(), "startwar");
        WKNewCampaignFormationPanel* panel = WKNewCampaignFormationPanel::create("ui/newbattlezhenxing", data);
        if (!panel) return;
        if (engine::Node* close = panel->getCloseButton()) close->setVisible(false);
        panel->setPanelCloseTarget(this);
        // Closing the panel, by its return button or after a victory, asks for the state again,
        // which redraws the armies and may open the result.
        panel->setPanelCloseHandler(
            engine::selector<engine::CallFuncSelector>(&WKNewCampaignMapView::formationPanelClose));
        panel->show();
    }
}

// Draws the first army of status 1 and the player's block facing it. Old blocks go first, so a
// state without armies also clears the map, and repeated replies do not pile blocks up.
void WKNewCampaignMapView::loadSoldierBlock()
{
    engine::ScrollView* content = getScaledContentView();
    engine::Node* container = content ? content->getContainer() : nullptr;
    if (!container) return;
    for (int tag : {kEnemyBlockTag, kOwnBlockTag}) {
        while (engine::Node* old = container->getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    }
    const std::string id = std::to_string(intOf(campaignDict_, "id"));
    auto* positions = campaignPosDict_ ? dynamic_cast<engine::Array*>(campaignPosDict_->objectForKey(id)) : nullptr;
    engine::Array* armies = startWarDict_ ? gatherElements(startWarDict_->objectForKey("army")) : nullptr;
    if (!positions || !armies) return;
    // Armies and positions are matched by index, so an army at index 2 takes the third place even
    // when the two before it are skipped.
    for (unsigned i = 0; i < armies->count(); ++i) {
        auto* army = dynamic_cast<engine::Dictionary*>(armies->objectAtIndex(i));
        if (!army || intOf(army, "status") != 1) continue;
        // An army with no place in the position file is not drawn.
        auto* place = i < positions->count() ? dynamic_cast<engine::Dictionary*>(positions->objectAtIndex(i)) : nullptr;
        if (!place) break;
        // The position is rounded to the nearest integer and moved by 32 and 25: a place of 100.6
        // and 200 gives 133 and 225.
        const auto x = static_cast<float>(std::floor(engine::String(textOf(place, "x")).doubleValue() + 32.5));
        const auto y = static_cast<float>(std::floor(engine::String(textOf(place, "y")).doubleValue() + 25.5));
        const std::string dir = textOf(army, "dir");
        auto makeBlock = [&](int tag, engine::Point at) {
            WKNewCampaignBlock* block = WKNewCampaignBlock::create(engine::Scale9Sprite::create(kBlockPicture));
            if (!block) return static_cast<WKNewCampaignBlock*>(nullptr);
            block->setTag(tag);
            block->setZoomOnTouchDown(false);
            // Set before loadSoldiers, which places the name plate from the block's size.
            block->setPreferredSize(engine::Size(68, 53));
            block->setAnchorPoint(engine::Point(0.5f, 0.5f));
            block->setPosition(at);
            block->addTargetWithActionForControlEvents(this, controlSelector(&WKNewCampaignMapView::blockTapped),
                                                       engine::kControlEventTouchUpInside);
            addScalableChild(block, kBlockZ);
            return block;
        };
        if (WKNewCampaignBlock* enemy = makeBlock(kEnemyBlockTag, engine::Point(x, y)))
            enemy->loadSoldiers(dir, false, 1.0f, army);
        const bool left = dir == "left";
        // The own block stands on the side the enemy faces and looks back at it: an enemy at (133,
        // 225) with "left" gets it at (88, 203) facing right.
        if (WKNewCampaignBlock* own = makeBlock(kOwnBlockTag, engine::Point(left ? x - 45 : x + 45, y - 22)))
            own->loadSoldiers(left ? "right" : "left", true, 1.0f, army);
        break;
    }
    if (engine::Node* enemy = container->getChildByTag(kEnemyBlockTag)) offsetScene(enemy);
}

void WKNewCampaignMapView::loadInfo()
{
    // Without a reward entry the labels keep their texts. The troop numbers come from the player
    // record, not from this state.
    auto* reward = startWarDict_ ? dynamic_cast<engine::Dictionary*>(startWarDict_->objectForKey("reward")) : nullptr;
    if (!reward) return;
    if (labelYinbi_) labelYinbi_->setString(formatted("%d", intOf(reward, "copper")));
    if (labelYushi_) labelYushi_->setString(formatted("%d", intOf(reward, "bowlder")));
    if (labelTufeiling_) labelTufeiling_->setString(formatted("%d", intOf(reward, "tf")));
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (labelBing_ && player) labelBing_->setString(formatted("%d/%d", player->getForces(), player->getMaxForces()));
}

// The info passed on is the stored state itself, and the big panel multiplies amounts in it.
// loadInfo has already run by then and reads "reward", which is not among the changed keys.
void WKNewCampaignMapView::loadResult()
{
    if (!startWarDict_ || intOf(startWarDict_, "finish") != 1) return;
    // More than two claims made open the small result; 0 to 2 open the big one, which shows 2 to 0
    // claims left.
    if (intOf(startWarDict_, "rewardtimes") > 2) {
        if (WKNewCampaignSmallResult* result = WKNewCampaignSmallResult::create("ui/newbattle_jieguo", startWarDict_)) {
            if (engine::Node* close = result->getCloseButton()) close->setVisible(false);
            result->show();
        }
    } else if (WKNewCampaignBigResult* result =
                   WKNewCampaignBigResult::create("ui/newbattle_jieguoliubei", startWarDict_)) {
        if (engine::Node* close = result->getCloseButton()) close->setVisible(false);
        result->show();
    }
}

void WKNewCampaignMapView::blockTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClick);
    send("general", "formation", nullptr, "formation");
}

void WKNewCampaignMapView::formationPanelClose()
{
    send("campaign", "getCampaignNewInfo", nullptr, "getCampaignNewInfo");
}

// Recruiting can change the troops, and the reply to this request makes loadInfo write the counts
// again.
void WKNewCampaignMapView::zhengbingClose()
{
    send("campaign", "getCampaignNewInfo", nullptr, "getCampaignNewInfo");
}

void WKNewCampaignMapView::offsetScene(engine::Node* node)
{
    engine::ScrollView* content = getScaledContentView();
    if (!content || !node) return;
    const float z = content->getZoomScale();
    const engine::Point p = node->getPosition();
    const engine::Size view = getContentSize();
    const engine::Size design = getDesignSize();
    // Gives the offset that centres the position, held at the content's edges. With z 1, a view
    // side of 800 and a design side of 1000, position 300 gives 0, 450 gives -50, and 700 gives
    // 800 - 1000 = -200, since only 300 units remain beyond it.
    auto along = [z](float position, float viewSide, float designSide) {
        if (position * z < viewSide / 2) return 0.0f;
        if (viewSide / 2 > (designSide - position) * z) return viewSide - designSide * z;
        return -(position * z - viewSide / 2);
    };
    content->setContentOffset(engine::Point(along(p.x, view.width, design.width), along(p.y, view.height, design.height)),
                              true);
}
