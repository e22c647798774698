// The legion-battle view: modes, team-status requests and replies, the field's markers and the
// entrance up to the start of the replay.
#include "legionbattle/WKLegioBattleView.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/mapValues.h"
#include "core/numbers.h"
#include "core/screenScale.h"
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleTroopInfo.h"
#include "legionbattle/WKLegioBattleWaitTeamInfo.h"
#include "legionbattle/WKLegioBattleWaitTroop.h"
#include "legionbattle/WKLegioBattleWaitView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKAnimationManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"


namespace {

// The entrance pieces lie below the waiting room, so the reply handlers drop the room before they
// start the entrance; otherwise it would cover the animation.
constexpr int kTopZ = 2;
constexpr int kWaitViewZ = 3;
// Seconds between one step of the start and the next: from the end of the entrance to `begin`, and
// from there or from a "starWar" reply to `startLegioBattle`.
constexpr float kStartDelay = 0.2f;

WKPlayerDataManager* store()
{
    return WKPlayerDataManager::sharedInstance();
}

// A stored report without a battle (a reply that carried neither a state nor a battle) is
// nothing to play: the war has not been fought yet.
bool reportStored()
{
    WKLegioBattleXmlInfo* report = store()->getLegioBattleXmlInfo();
    return report && report->hasBattle();
}

// Any length: a stamp of 1e308 written with "%f" runs to over 300 digits.
std::string formatStamp(const char* format, double stamp)
{
    return formatMapText(format, stamp);
}

// A small complete report for `parseXML`: one troop a side, a first field report that the attacker
// wins and a second one left empty.
const char kSampleReport[] =
    "<results><sceneevent><battlereport><attname>攻方</attname><defname>守方</defname><attnum>1</attnum>"
    "<defnum>1</defnum><pinfo>攻方|1|甲|1|0|1|0|1|10;守方|1|乙|2|0|2|0|1|5;</pinfo><report><describe>攻方胜利</describe>"
    "<fieldreport><abstractreport>上阵|攻方|1|100;上阵|守方|1|100;胜利|攻方|1;</abstractreport>"
    "<detailreport>甲胜</detailreport></fieldreport><fieldreport><abstractreport></abstractreport>"
    "<detailreport></detailreport></fieldreport></report></battlereport><playerbattleinfo><copper>0</copper>"
    "<forces>0</forces></playerbattleinfo></sceneevent></results>";

}  // namespace

// --- Construction ---

WKLegioBattleView* WKLegioBattleView::create(const engine::Size& windowSize, const engine::Size& designSize,
                                             LegioBattleType mode)
{
    // The new view starts with one reference. A failed `init` releases it, which destroys the
    // view; on success the autorelease pool takes it over, so the caller must add the view to a
    // parent or retain it.
    auto* view = new WKLegioBattleView();
    if (!view->init(windowSize, designSize, mode)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

WKLegioBattleView::WKLegioBattleView() = default;

WKLegioBattleView::~WKLegioBattleView() = default;

const char* WKLegioBattleView::getClassName() const
{
    return "WKLegioBattleView";
}

// Replay modes play the report that is already in the store and go straight to the entrance. The
// other modes ask for a first team status, and nothing further happens until `requestDidFinish`
// receives the reply.
bool WKLegioBattleView::init(const engine::Size& windowSize, const engine::Size& designSize, LegioBattleType mode)
{
    for (const char* pack : kPacks) WKResourceManager::sharedInstance()->addSpriteFramesWithFile(pack, nullptr);
    // Tells `close` that there are frames to unload.
    packsLoaded_ = true;
    if (!WKAutoScaleView::init(windowSize, designSize)) return false;
    setFillAlpha(255);
    changeFrontIndex_ = 1;
    legioType_ = mode;

    const engine::Point middle(designSize.width / 2, designSize.height / 2);
    for (const char* file : {"battle/legiobattle/legionbattlebg2.jpg", "battle/legiobattle/campaign_bg.png"}) {
        engine::Sprite* backdrop = engine::Sprite::create(file);
        // A picture that does not load is replaced by an empty sprite, so the calls below have an
        // object to work on.
        if (!backdrop) backdrop = engine::Sprite::create();
        backdrop->setPosition(middle);
        addScalableChild(backdrop, 0);
    }
    if (engine::ScrollView* scroll = getScaledContentView()) {
        // Half of the least offset centres the field: with a least offset of (−200, −100) the
        // content is moved to (−100, −50).
        const engine::Point least = scroll->minContainerOffset();
        scroll->setContentOffset(engine::Point(least.x / 2, least.y / 2), false);
    }

    // The lists must exist before `loadTroops` or a reply runs, since `placeMarker` adds to them
    // without a null check.
    setAttWaitTroops(engine::Array::create());
    setDefWaitTroops(engine::Array::create());
    setBattleFronts(engine::Array::create());

    if (isReplayMode()) {
        loadTroops();
        startAnimationIn();
    } else {
        sendTeamStatus("getTeamsInfo_init", "0");
    }
    return true;
}

bool WKLegioBattleView::isReplayMode() const
{
    return legioType_ == LegioBattleTypeReplay || legioType_ == LegioBattleTypeReplayAlt;
}

// --- Requests and replies ---

void WKLegioBattleView::sendTeamStatus(const char* tag, const std::string& time)
{
    // Only the area war has its own module and only the Bowlder war its own command: the latter
    // asks "resWar" for "getBowlderResTeamsInfo", the area war asks "areaWar" for "getTeamsInfo".
    const char* module = legioType_ == LegioBattleTypeAreaWar ? "areaWar" : "resWar";
    const char* command = legioType_ == LegioBattleTypeBowlderResWar ? "getBowlderResTeamsInfo" : "getTeamsInfo";
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(time), "time");
    // The first, polling and end queries can share one command, so the tag is what tells their
    // replies apart in `requestDidFinish`.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module, command, parameters, tag, true);
}

void WKLegioBattleView::updateWaitTroops()
{
    WKLegioBattleTeamXmlInfo* team = store()->getLegioBattleTeamXmlInfo();
    WKLegioBattleResstatedtoInfo* state = team ? team->getResstatedto() : nullptr;
    // Sends back the stamp of the last known state without decimals, for example "1234567", or "0"
    // when there is no state yet.
    sendTeamStatus("getTeamsInfo", formatStamp("%0.f", state ? state->getTimestamp() : 0));
}

void WKLegioBattleView::pollTick(float)
{
    updateWaitTroops();
}

// Dispatches by tag. An error is shown in an alert first; a failed poll then changes nothing, and
// the next tick asks again.
void WKLegioBattleView::requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error)
{
    const std::string name = tag ? tag : "";
    if (error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        if (name == "starWar" && reportStored()) {
            // The battle was fought and delivered already: it is played all the same.
            after(kStartDelay, &WKLegioBattleView::startLegioBattle);
        } else if (name == "getTeamsInfo_init" || name == "starWar" || name == "getTeamsInfo_end") {
            // Without a first status, a start or the war's end there is nothing left to wait
            // for, and the view has no control of its own to leave by: it goes.
            close();
        }
        return;
    }
    if (name == "getTeamsInfo_init") {
        // Once the entrance runs, late status replies are ignored. Both handlers begin by clearing
        // the stored report, so a poll still under way would otherwise take away the battle that
        // is about to be played.
        if (!entranceStarted_) firstTeamStatus(reply);
    } else if (name == "getTeamsInfo") {
        if (!entranceStarted_) teamStatusPoll(reply);
    } else if (name == "starWar") {
        after(kStartDelay, &WKLegioBattleView::startLegioBattle);
    } else if (name == "getTeamsInfo_end") {
        endTeamStatus(reply);
    }
}

void WKLegioBattleView::firstTeamStatus(engine::Dictionary* reply)
{
    // The old report is cleared before the reply is read, so a report found below can only have
    // come with this reply. `teamStatusPoll` and `endTeamStatus` rely on the same order.
    store()->setLegioBattleXmlInfo(nullptr);
    WKLegioBattleTeamXmlInfo* team = WKLegioBattleTeamXmlInfo::create(reply);
    store()->setLegioBattleTeamXmlInfo(team);
    // Three outcomes: a battle already fought goes to the entrance, a status without a resource
    // state closes the view, and otherwise the waiting room opens and polling begins.
    if (reportStored()) {
        dropWaitView();
        loadWaitTroops();
        startAnimationIn();
        return;
    }
    if (!team->getResstatedto()) {
        engine::log("legion battle: team status without resource state or report; the view closes");
        close();
        return;
    }
    WKLegioBattleWaitView* room = WKLegioBattleWaitView::create();
    setWaitView(room);
    if (room) {
        // The room needs its view and its mode before its displays are refreshed and it is shown.
        room->setLegioView(this);
        room->loadUI(legioType_);
        room->refreshAbility();
        room->refreshInspire();
        addChild(room, kWaitViewZ);
    }
    // Comes after `setWaitView`, because `loadWaitTroops` ends by updating the room.
    loadWaitTroops();
    // The only place where polling starts, so a view in replay mode or one whose first reply
    // brought a battle does not poll.
    schedule(engine::selector<engine::ScheduleSelector>(&WKLegioBattleView::pollTick), kPollSeconds);
}

void WKLegioBattleView::teamStatusPoll(engine::Dictionary* reply)
{
    store()->setLegioBattleXmlInfo(nullptr);
    WKLegioBattleTeamXmlInfo* team = store()->getLegioBattleTeamXmlInfo();
    if (team) {
        // The stored status is updated in place; a new one is made only when the store has none.
        team->updateInfo(reply);
    } else {
        store()->setLegioBattleTeamXmlInfo(WKLegioBattleTeamXmlInfo::create(reply));
    }
    if (!reportStored()) {
        // No battle yet: the markers are redrawn from the new status and the room stays open for
        // the next poll.
        loadWaitTroops();
        return;
    }
    dropWaitView();
    startAnimationIn();
}

void WKLegioBattleView::endTeamStatus(engine::Dictionary* reply)
{
    store()->setLegioBattleXmlInfo(nullptr);
    WKLegioBattleTeamXmlInfo* team = WKLegioBattleTeamXmlInfo::create(reply);
    // A status with an empty side does not replace the stored one: a reply with three attackers
    // and no defenders leaves the earlier teams in the store. Its report, if it brought one, is
    // still used below.
    if (team->getAttackTeam()->count() > 0 && team->getDefendTeam()->count() > 0) store()->setLegioBattleTeamXmlInfo(team);
    if (!reportStored()) {
        // The war has not been fought: nothing is left to show.
        engine::log("legion battle: the end query brought no report; the view closes");
        close();
        return;
    }
    dropWaitView();
    // The entrance is already over when the end query is sent from `startLegioBattle`, so the
    // battle runs at once.
    runLegioBattle();
}

void WKLegioBattleView::dropWaitView()
{
    // Polling stops together with the room. Callers may come here without a room, hence the check.
    unschedule(engine::selector<engine::ScheduleSelector>(&WKLegioBattleView::pollTick));
    if (waitView_) waitView_->removeFromParentAndCleanup(true);
}

// --- Markers ---

bool WKLegioBattleView::placeMarker(bool attacking, unsigned place, const std::string& name, int index, int attLv,
                                    int defLv)
{
    // Attackers take their places from the "bottom" list and defenders from the "top" list. A
    // false result means that no marker was added, as when `place` is past the end of the list,
    // and callers stop there.
    engine::Array* positions = WKStaticDataManager::sharedInstance()->getLegioPos(attacking ? "bottom" : "top");
    auto* position = positions && place < positions->count()
                         ? dynamic_cast<engine::Dictionary*>(positions->objectAtIndex(place))
                         : nullptr;
    if (!position) return false;
    WKLegioBattleWaitTroop* marker = WKLegioBattleWaitTroop::create();
    if (!marker) return false;
    // A replay passes −1 and leaves the marker's index as it was created; a waiting troop gets its
    // place in the team, which `loadWaitTroops` uses to find the member again.
    if (index >= 0) marker->setIndex(index);
    marker->setAnchorPoint(engine::Point(0, 1));
    const float x = position->valueForKey("x")->floatValue();
    const float y = position->valueForKey("y")->floatValue();
    const float height = getDesignSize().height;
    // The table measures y downwards from the top, the scene upwards from the bottom. With a
    // design height of 640 and y = 100 a defender's top edge is at 540, and an attacker's, 120
    // further down, at 420.
    marker->setPosition(engine::Point(x, attacking ? height - (y + 120) : height - y));
    (attacking ? attWaitTroops_ : defWaitTroops_)->addObject(marker);
    marker->setValue(attacking ? TroopType::Attacker : TroopType::Defender, name.c_str(), attLv, defLv);
    if (engine::ScrollView* scroll = getScaledContentView()) scroll->addChild(marker);
    return true;
}

// Rebuilds the markers from the stored team status. Attackers whose levels changed get an effect
// at their old marker first; defenders are not compared.
void WKLegioBattleView::loadWaitTroops()
{
    WKLegioBattleTeamXmlInfo* team = store()->getLegioBattleTeamXmlInfo();
    engine::Array* attackers = team ? team->getAttackTeam() : nullptr;
    engine::Array* defenders = team ? team->getDefendTeam() : nullptr;
    if (attackers) {
        for (engine::Object* item : *attWaitTroops_) {
            auto* marker = static_cast<WKLegioBattleWaitTroop*>(item);
            // The team may have shrunk since the markers were made: index 4 with only three
            // attackers left has no member to compare with and is passed over.
            if (marker->getIndex() < 0 || static_cast<unsigned>(marker->getIndex()) >= attackers->count()) continue;
            auto* member = static_cast<WKLegioBattleWaitTeamInfo*>(attackers->objectAtIndex(marker->getIndex()));
            if (marker->getAttLv() != member->getAttlv() || marker->getDefLv() != member->getDeflv()) {
                // Must happen before `removeTroops`, which discards the old markers and with them
                // the former levels and positions.
                levelUp(truncateToInt(marker->getPositionX()), truncateToInt(marker->getPositionY()));
            }
        }
    }
    removeTroops();
    const auto place = [this](engine::Array* members, bool attacking) {
        if (!members) return;
        for (unsigned j = 0; j < members->count(); ++j) {
            auto* member = static_cast<WKLegioBattleWaitTeamInfo*>(members->objectAtIndex(j));
            engine::String* name = member->getPlayername();
            if (!placeMarker(attacking, j, name ? name->getString() : "", static_cast<int>(j), member->getAttlv(),
                             member->getDeflv()))
                break;
        }
    };
    place(attackers, true);
    place(defenders, false);
    if (waitView_) waitView_->updateInfo();
}

// The replay's counterpart of `loadWaitTroops`: names come from the report, with levels of 0 and
// no index. Without a report the field is just left empty.
void WKLegioBattleView::loadTroops()
{
    removeTroops();
    WKLegioBattleXmlInfo* report = store()->getLegioBattleXmlInfo();
    if (!report) return;
    const auto place = [this](engine::Array* troops, bool attacking) {
        if (!troops) return;
        for (unsigned j = 0; j < troops->count(); ++j) {
            auto* troop = static_cast<WKLegioBattleTroopInfo*>(troops->objectAtIndex(j));
            engine::String* name = troop->getArmyName();
            if (!placeMarker(attacking, j, name ? name->getString() : "", -1, 0, 0)) break;
        }
    };
    place(report->getAttArmyInfos(), true);
    place(report->getDefArmyInfos(), false);
}

void WKLegioBattleView::removeTroops()
{
    for (engine::Array* markers : {attWaitTroops_.get(), defWaitTroops_.get()}) {
        if (!markers) continue;
        // Each marker is held both by the scene and by its list. It is detached from the scene
        // first, and the list is emptied only after the loop, so the array does not change while
        // it is walked.
        for (engine::Object* item : *markers) static_cast<engine::Node*>(item)->removeFromParentAndCleanup(true);
        markers->removeAllObjects();
    }
}

void WKLegioBattleView::levelUp(int x, int y)
{
    // The effect has eight frames, numbered 36 to 43.
    engine::Array* frames = engine::Array::create();
    for (int frame = 36; frame <= 43; ++frame) {
        frames->addObject(engine::String::createWithFormat("battle/legiobattle/a2image%d.png", frame));
    }
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    sprite->setPosition(engine::Point(static_cast<float>(x) + 30, static_cast<float>(y)));
    if (engine::ScrollView* scroll = getScaledContentView()) scroll->addChild(sprite);
    if (engine::Action* animation = WKAnimationManager::sharedInstance()->createAni(frames, 1.0f, 1)) {
        sprite->runAction(animation);
    }
    // Removal has its own timer and does not depend on the animation, so the sprite also goes
    // after 1 s when no animation could be made.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create(), nullptr));
}

// --- Entrance and start ---

void WKLegioBattleView::after(float seconds, void (WKLegioBattleView::*call)())
{
    // The delay runs as an action of the view itself, so it is not affected when an entrance
    // sprite is removed.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(call)),
                                       nullptr));
}

void WKLegioBattleView::startAnimationIn()
{
    // The entrance runs once per view; a second call does nothing. From here the chain is timed:
    // `startAnimationOut` at 1.5 s, `startAnimationEnd` at 1.8 s and `begin` at 2.0 s.
    if (entranceStarted_) return;
    entranceStarted_ = true;
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    const engine::Point middle(window.width / 2, window.height / 2);

    const auto piece = [&](const char* file) {
        engine::Sprite* sprite = engine::Sprite::create(file);
        if (!sprite) sprite = engine::Sprite::create();
        addChild(sprite, kTopZ);
        return sprite;
    };
    setStartLeft(piece("battle/legiobattle/a2image27.png"));
    // Anchored at its bottom edge, this piece fills the space above the window's middle line; the
    // right one, anchored at its top edge, fills the space below. They slide in from opposite
    // sides and meet in the centre.
    startLeft_->setAnchorPoint(engine::Point(0.5f, 0));
    startLeft_->setScale(s);
    startLeft_->setPosition(engine::Point(-window.width, window.height / 2));
    setStartRight(piece("battle/legiobattle/a2image27.png"));
    startRight_->setAnchorPoint(engine::Point(0.5f, 1));
    startRight_->setScale(s);
    startRight_->setPosition(engine::Point(window.width, window.height / 2));
    setStartWord(piece("battle/legiobattle/a2image29.png"));
    startWord_->setPosition(middle);
    // The word starts at 1.8 times its final size and fully transparent, then shrinks and fades in
    // while the two pieces close.
    startWord_->setScale(1.8f * s);
    startWord_->setOpacity(0);

    startLeft_->runAction(engine::MoveTo::create(0.5f, middle));
    startRight_->runAction(engine::MoveTo::create(0.5f, middle));
    startWord_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.5f, s), engine::FadeIn::create(0.5f), nullptr),
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKLegioBattleView::startAnimationOut)),
        nullptr));
}

void WKLegioBattleView::startAnimationOut()
{
    const engine::Size window = getContentSize();
    if (startWord_) startWord_->removeFromParentAndCleanup(true);
    // Each piece continues in the direction it came from and leaves on the far side.
    if (startLeft_) startLeft_->runAction(engine::MoveTo::create(0.3f, engine::Point(window.width, window.height / 2)));
    if (startRight_) startRight_->runAction(engine::MoveTo::create(0.3f, engine::Point(-window.width, window.height / 2)));
    after(0.3f, &WKLegioBattleView::startAnimationEnd);
}

void WKLegioBattleView::startAnimationEnd()
{
    if (startLeft_) startLeft_->removeFromParentAndCleanup(true);
    if (startRight_) startRight_->removeFromParentAndCleanup(true);
    // `begin` fires only after the delay, so the board built on the next line is already there
    // when the battle starts.
    after(kStartDelay, &WKLegioBattleView::begin);
    buildReplayBoard();
}

// Decides who starts the war. A replay plays at once; a leader whose store holds no battle sends
// the start command, and its reply leads to `startLegioBattle`; everyone else gets there after a
// short delay.
void WKLegioBattleView::begin()
{
    unschedule(engine::selector<engine::ScheduleSelector>(&WKLegioBattleView::pollTick));
    if (isReplayMode()) {
        startLegioBattle();
        return;
    }
    WKLegioBattleTeamXmlInfo* team = store()->getLegioBattleTeamXmlInfo();
    // A poll that brought the fought battle leaves nothing to start.
    if (team && team->getIsLeader() == 1 && !reportStored()) {
        const char* command = legioType_ == LegioBattleTypeResWar ? "starWar" : "starBowlderResWar";
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "resWar", command, nullptr, "starWar", true);
        return;
    }
    after(kStartDelay, &WKLegioBattleView::startLegioBattle);
}

// Plays the battle if there is one. Otherwise it asks once more with the end query, whose reply
// either runs the battle or closes the view, so this step does not repeat itself.
void WKLegioBattleView::startLegioBattle()
{
    if (isReplayMode() || reportStored()) {
        runLegioBattle();
        return;
    }
    WKLegioBattleTeamXmlInfo* team = store()->getLegioBattleTeamXmlInfo();
    WKLegioBattleResstatedtoInfo* state = team ? team->getResstatedto() : nullptr;
    // The area war asks for its end as it polls, with "areaWar" "getTeamsInfo".
    sendTeamStatus("getTeamsInfo_end", formatStamp("%f", state ? state->getTimestamp() : 0));
}

void WKLegioBattleView::close()
{
    engine::Ref<WKLegioBattleView> keep = this;  // the parent may hold the last reference
    removeFromParentAndCleanup(true);
    if (!packsLoaded_) return;
    // Cleared before unloading, so a second `close` does not remove the sprite frames again.
    packsLoaded_ = false;
    for (const char* pack : kPacks) WKResourceManager::sharedInstance()->removeSpriteFramesWithFile(pack);
}

void WKLegioBattleView::parseXML()
{
    XmlParser parser;
    // If the text does not parse or has no "sceneevent", the stored report stays as it was.
    if (!parser.parse(kSampleReport)) return;
    auto* sceneEvent = dynamic_cast<engine::Dictionary*>(parser.getDictionary()->objectForKey("sceneevent"));
    if (sceneEvent) store()->setLegioBattleXmlInfo(WKLegioBattleXmlInfo::create(sceneEvent));
}

// --- Accessors ---

WKLegioBattleWaitView* WKLegioBattleView::getWaitView() const { return waitView_; }
// This and the setters below only exchange the stored pointer. They neither add the new node to
// the scene nor remove the old one; that is left to the caller, as `startAnimationIn` does with
// `addChild`.
void WKLegioBattleView::setWaitView(WKLegioBattleWaitView* view) { waitView_ = view; }
engine::Array* WKLegioBattleView::getAttWaitTroops() const { return attWaitTroops_; }
void WKLegioBattleView::setAttWaitTroops(engine::Array* troops) { attWaitTroops_ = troops; }
engine::Array* WKLegioBattleView::getDefWaitTroops() const { return defWaitTroops_; }
void WKLegioBattleView::setDefWaitTroops(engine::Array* troops) { defWaitTroops_ = troops; }
engine::Array* WKLegioBattleView::getBattleFronts() const { return battleFronts_; }
void WKLegioBattleView::setBattleFronts(engine::Array* fronts) { battleFronts_ = fronts; }
engine::Sprite* WKLegioBattleView::getStartLeft() const { return startLeft_; }
void WKLegioBattleView::setStartLeft(engine::Sprite* sprite) { startLeft_ = sprite; }
engine::Sprite* WKLegioBattleView::getStartRight() const { return startRight_; }
void WKLegioBattleView::setStartRight(engine::Sprite* sprite) { startRight_ = sprite; }
engine::Sprite* WKLegioBattleView::getStartWord() const { return startWord_; }
void WKLegioBattleView::setStartWord(engine::Sprite* sprite) { startWord_ = sprite; }
engine::Sprite* WKLegioBattleView::getBattleBoard() const { return battleBoard_; }
void WKLegioBattleView::setBattleBoard(engine::Sprite* sprite) { battleBoard_ = sprite; }
engine::Array* WKLegioBattleView::getMsgList() const { return msgList_; }
void WKLegioBattleView::setMsgList(engine::Array* labels) { msgList_ = labels; }
engine::Array* WKLegioBattleView::getStreakList() const { return streakList_; }
void WKLegioBattleView::setStreakList(engine::Array* entries) { streakList_ = entries; }
engine::Array* WKLegioBattleView::getStreakLabels() const { return streakLabels_; }
void WKLegioBattleView::setStreakLabels(engine::Array* labels) { streakLabels_ = labels; }
engine::ControlButton* WKLegioBattleView::getResultBtn() const { return resultBtn_; }
void WKLegioBattleView::setResultBtn(engine::ControlButton* button) { resultBtn_ = button; }
