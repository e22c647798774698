/*
 * Runs the player guide from text scripts: a script is split into lines, each line into commands,
 * and one line is carried out at a time. goTo loads a script and runs its first line;
 * continueGuide then moves to the next line, and a line may ask for a jump, which goes back
 * through goTo. The position lives in commandList_ and curLineIndex_, which loading replaces
 * together and clearGuide empties. Topic help and layout help put a question to the player and
 * start their scripts through the same goTo. The last part turns group names into enum values and
 * records how far the player has come.
 */
#include "tutorial/guideManagerParts.h"

#include <algorithm>

using namespace guideManagerParts;

namespace {

WKGuideManager* gInstance = nullptr;
// True from clearGuide until runCurGuide next finds a line to run; asking for a line past the end
// of the script leaves it as it was.
bool gIsClearGuide = false;

}  // namespace

// --- Making ---------------------------------------------------------------------------------

WKGuideManager* WKGuideManager::sharedInstance()
{
    if (!gInstance) {
        // The reference made by new belongs to gInstance and is given back in killInstance.
        gInstance = new WKGuideManager();
        engine::registerSingleton(&WKGuideManager::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKGuideManager::killInstance()
{
    WKGuideManager* instance = gInstance;
    // Emptied before the teardown below, so that code reached from there can't pick up the dying
    // manager through sharedInstance.
    gInstance = nullptr;
    gIsClearGuide = false;
    if (instance) {
        // Pending requests and timers name the manager as their target, so both are dropped before
        // the release that may destroy it.
        WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(instance);
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(instance);
        instance->release();
    }
}

bool WKGuideManager::getIsClearGuide()
{
    return gIsClearGuide;
}

WKGuideManager::WKGuideManager() = default;

WKGuideManager::~WKGuideManager() = default;

bool WKGuideManager::init()
{
    commandList_ = engine::Array::create();
    curDrawSprite_ = engine::Array::create();
    curGuideNodes_ = engine::Array::create();
    guideArmyInfo_ = engine::Dictionary::create();
    return true;
}

engine::Array* WKGuideManager::getCommandList() const { return commandList_; }
// Null is swapped for an empty array here and in the setters of curDrawSprite_ and curGuideNodes_;
// clearGuide, for one, uses curGuideNodes_ without a null check. The other setters store null as
// it comes.
void WKGuideManager::setCommandList(engine::Array* list) { commandList_ = list ? list : engine::Array::create(); }
WKGuideView* WKGuideManager::getGuideView() const { return guideView_; }
void WKGuideManager::setGuideView(WKGuideView* view) { guideView_ = view; }
engine::Array* WKGuideManager::getCurDrawSprite() const { return curDrawSprite_; }
void WKGuideManager::setCurDrawSprite(engine::Array* sprites) { curDrawSprite_ = sprites ? sprites : engine::Array::create(); }
engine::Array* WKGuideManager::getCurGuideNodes() const { return curGuideNodes_; }
void WKGuideManager::setCurGuideNodes(engine::Array* nodes) { curGuideNodes_ = nodes ? nodes : engine::Array::create(); }
engine::Action* WKGuideManager::getCurAnimation() const { return curAnimation_; }
void WKGuideManager::setCurAnimation(engine::Action* animation) { curAnimation_ = animation; }
engine::Dictionary* WKGuideManager::getCcbHelpGuide() const { return ccbHelpGuide_; }
void WKGuideManager::setCcbHelpGuide(engine::Dictionary* table) { ccbHelpGuide_ = table; }
engine::ClippingNode* WKGuideManager::getGuideClipNode() const { return guideClipNode_; }
void WKGuideManager::setGuideClipNode(engine::ClippingNode* node) { guideClipNode_ = node; }
engine::Dictionary* WKGuideManager::getHideGuideUI() const { return hiddenGuideUI_; }
void WKGuideManager::setHideGuideUI(engine::Dictionary* items) { hiddenGuideUI_ = items; }
engine::Dictionary* WKGuideManager::getHideTriggerUI() const { return hiddenTriggerUI_; }
void WKGuideManager::setHideTriggerUI(engine::Dictionary* items) { hiddenTriggerUI_ = items; }
engine::Dictionary* WKGuideManager::getBuildingInfo() const { return buildingInfo_; }
void WKGuideManager::setBuildingInfo(engine::Dictionary* info) { buildingInfo_ = info; }
engine::Dictionary* WKGuideManager::getTechInfo() const { return techInfo_; }
void WKGuideManager::setTechInfo(engine::Dictionary* info) { techInfo_ = info; }
engine::Dictionary* WKGuideManager::getGeneralInfo() const { return generalInfo_; }
void WKGuideManager::setGeneralInfo(engine::Dictionary* info) { generalInfo_ = info; }
engine::Dictionary* WKGuideManager::getFormationInfo() const { return formationInfo_; }
void WKGuideManager::setFormationInfo(engine::Dictionary* info) { formationInfo_ = info; }
engine::Dictionary* WKGuideManager::getGuideArmyInfo() const { return guideArmyInfo_; }
void WKGuideManager::setGuideArmyInfo(engine::Dictionary* info) { guideArmyInfo_ = info; }

// --- Scripts ------------------------------------------------------------------------------------

bool WKGuideManager::loadGuideFile(const char* name)
{
    const std::string script = name ? name : "";
    // Each refusal in this method comes before any member is changed, so after a false return the
    // script loaded earlier is still in place at its current line.
    if (!isPlainScriptName(script)) {
        engine::log("guide: script name refused: %zu bytes", script.size());
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    const std::string path = "scripts/" + script + ".txt";
    // Scripts come with the app: a file of the downloaded resources is never one.
    const std::string found = files->fullPathForFilename(path);
    const std::string writable = files->getWritablePath();
    // A prefix test: the resolved path must not begin with the writable directory. An empty
    // writable path would be a prefix of any path and refuse every script, hence the check before
    // it.
    if (!writable.empty() && found.compare(0, writable.size(), writable) == 0) {
        engine::log("guide: script %s is not among the app's files", script.c_str());
        return false;
    }
    const std::string content = files->getStringFromFile(path);
    if (content.empty()) return false;

    // The result is an array of lines, each an array of commands. "a|b\nc\n" gives three lines:
    // two commands, one command, and a last line holding one command made from empty text, because
    // the text after the final newline counts as a line.
    engine::Array* lines = engine::Array::create();
    size_t lineStart = 0;
    while (true) {
        const size_t lineEnd = content.find('\n', lineStart);
        const std::string line =
            content.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
        engine::Array* commands = engine::Array::create();
        size_t start = 0;
        while (true) {
            const size_t bar = line.find('|', start);
            WKGuideCommand* command = WKGuideCommand::create();
            command->setCommand(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            commands->addObject(command);
            // The frames are prepared while the script is parsed, before its first line runs.
            // There is one set of animation fields, so with several usable playAnimation commands
            // the last one in the script wins.
            if (command->isEqualFunc("playAnimation")) preloadAnimation(command);
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        lines->addObject(commands);
        if (lineEnd == std::string::npos) break;
        lineStart = lineEnd + 1;
    }
    commandList_ = lines;
    curLineIndex_ = 0;
    return true;
}

void WKGuideManager::preloadAnimation(WKGuideCommand* command)
{
    // Arguments 0, 1, 2, 5 and 6 are read below: file, first frame, last frame, duration and
    // repeat count. With fewer than seven the earlier animation stays.
    if (!command || command->argCount() < 7) return;
    const std::string file = command->arg(0);
    const size_t dot = file.find('.');
    if (dot == std::string::npos) return;
    const std::string base = file.substr(0, dot);
    const size_t second = file.find('.', dot + 1);
    // The frame number goes between base and extension: "run.png" with frames 1 to 3 gives
    // guide/run1.png, guide/run2.png and guide/run3.png. Text after a second dot is dropped.
    const std::string extension = file.substr(dot + 1, second == std::string::npos ? std::string::npos : second - dot - 1);
    engine::Array* frames = engine::Array::create();
    const int first = toInt(command->arg(1));
    const int last = toInt(command->arg(2));
    // A script names a handful of frames; more than this is a typing error, not an animation.
    constexpr int kMaxFrames = 256;
    // Counted in 64 bits: a last frame of INT_MAX ends the walk instead of wrapping it.
    for (int64_t i = first; i <= last && i - first < kMaxFrames; ++i) {
        const std::string frame = "guide/" + base + decimal(static_cast<int>(i)) + "." + extension;
        if (isPlainPicturePath(frame)) frames->addObject(text(frame));
    }
    animationFrames_ = frames;
    animationDuration_ = toFloat(command->arg(5));
    animationRepeat_ = toInt(command->arg(6));
    curAnimation_ = WKAnimationManager::sharedInstance()->createAni(frames, animationDuration_, animationRepeat_);
}

void WKGuideManager::runCurGuide()
{
    // Running past the last line is the normal end of a script and does nothing, as does a call
    // after clearGuide, which leaves an empty list.
    if (!commandList_ || curLineIndex_ < 0 || static_cast<unsigned>(curLineIndex_) >= commandList_->count()) return;
    gIsClearGuide = false;
    // Held because a command may load another script or clear the guide, which drops commandList_
    // while this line is still being walked.
    engine::Ref<engine::Array> line = dynamic_cast<engine::Array*>(commandList_->objectAtIndex(curLineIndex_));
    LineRun run;
    if (isInPanelScale_) {
        // While a panel is scaling the line isn't run; the flag records that it is still due, and
        // curLineIndex_ stays on it. The flag is taken back as soon as a line does run.
        isNeedScaleOverCall_ = true;
        return;
    }
    isNeedScaleOverCall_ = false;
    // Keeps the manager alive to the end of the method, even if a command leads to killInstance.
    engine::Ref<WKGuideManager> self(this);
    if (line) {
        for (unsigned i = 0; i < line->count(); ++i) {
            engine::Ref<WKGuideCommand> command = dynamic_cast<WKGuideCommand*>(line->objectAtIndex(i));
            if (!command) continue;
            runCommand(command, run);
            if (run.stop) break;
        }
    }
    // The jump waits until the loop is over, so the new script's first line never runs in the
    // middle of the old line. It is taken whether the loop ran out or was stopped.
    if (run.jump) goTo(run.target.c_str());
}

void WKGuideManager::continueGuide()
{
    if (guideView_) {
        guideView_->removeFromParent();
        removeGuideView_ = guideView_.get();
    }
    // The index moves even when runCurGuide then puts the line off for a scaling panel, so the
    // postponed run must call runCurGuide and not continueGuide, or a line would be skipped.
    ++curLineIndex_;
    runCurGuide();
}

bool WKGuideManager::goTo(const char* name)
{
    // Scripts that jump back to one already running, with no line between that waits, would
    // jump for ever: the circle is stopped where it closes.
    const std::string script = name ? name : "";
    // The chain holds the scripts whose goTo is still on the call stack. If A jumps to B and B
    // back to A at once, the chain is A, B when A is found again, and the log reads "A -> B -> A".
    if (std::find(jumpChain_.begin(), jumpChain_.end(), script) != jumpChain_.end()) {
        std::string circle;
        for (const std::string& entered : jumpChain_) circle += entered + " -> ";
        engine::log("guide: scripts jump in a circle without waiting (%s%s), stopped", circle.c_str(), script.c_str());
        clearGuide();
        return false;
    }
    if (!loadGuideFile(name)) return false;
    // Entered only after a successful load and removed once the line returns. A script that waits
    // for the player has therefore left the chain, and a later jump back to it is allowed. True
    // means that the script was loaded, not that jumps made from it succeeded.
    jumpChain_.push_back(script);
    runCurGuide();
    jumpChain_.pop_back();
    return true;
}

bool WKGuideManager::runScriptFile(const char* name)
{
    return goTo(name);
}

void WKGuideManager::clearGuide()
{
    if (guideView_) guideView_->removeFromParent();
    // Whatever the step drew goes, also when it waited on nothing.
    endMarkBlinks();
    clearCurDrawSprite();
    if (guideClipNode_) guideClipNode_->removeFromParent();
    if (dropItemNodes_) {
        // The list is taken out of the member first, so dropItemNodes_ is already empty while the
        // nodes are being removed.
        engine::Ref<engine::Array> nodes = dropItemNodes_;
        dropItemNodes_ = nullptr;
        for (engine::Object* object : *nodes)
            if (auto* node = dynamic_cast<engine::Node*>(object)) node->removeFromParent();
    }
    // A cleared guide asks nothing more: the equipment query waiting to be sent again is dropped.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::selector<engine::ScheduleSelector>(&WKGuideManager::retryChiXiaJianLevel), this);
    chiXiaJianRetries_ = 0;
    // An index of 0 with an empty list makes a later runCurGuide or continueGuide do nothing.
    // jumpChain_ is left alone, since the goTo calls still on the stack pop their own entries.
    curLineIndex_ = 0;
    commandList_ = engine::Array::create();
    isGuideRun_ = false;
    curGuideNodes_->removeAllObjects();
    gIsClearGuide = true;
}

// --- Help topics and layout help ----------------------------------------------------------------

namespace {

// The topic mask is kept per player, whatever the server.
std::string topicMaskKey()
{
    // Without a player record the key is "guide_0".
    WKPlayerInfo* record = player();
    return "guide_" + decimal(record ? record->getPlayerid() : 0);
}

}  // namespace

bool WKGuideManager::isActionGuideSet(int topic) const
{
    // Topic n is bit n - 1 of a mask stored as decimal text, so 1 to 63 fit without touching the
    // sign bit of the 64-bit value. A mask of "5" is binary 101: topics 1 and 3 are set, topic 2
    // isn't. A player with no stored mask reads as 0, nothing set.
    if (topic < 1 || topic > 63) return false;
    const std::string mask = engine::UserDefault::sharedUserDefault()->getStringForKey(topicMaskKey().c_str());
    return (std::strtoll(mask.c_str(), nullptr, 10) >> (topic - 1)) & 1;
}

void WKGuideManager::processActionGuide(int topic)
{
    if (isActionGuideSet(topic)) return;
    engine::Ref<WKGuideManager> self(this);
    backBottomMainUI();
    closePanels();
    closeAlerts();
    // Stored before the question is shown, because the answer callbacks aren't told the topic and
    // read it from here.
    curActionGuideId_ = topic;
    const std::string prompt = getActionGuideMsg(topic);
    if (prompt.empty()) {
        // A topic without a prompt starts without asking. Its script is named by the number plus
        // 10000, so topic 3 runs "10003"; yesActionGuide uses the same rule.
        goTo(decimal(topic + 10000).c_str());
        return;
    }
    WKAlertPanel* alert = WKAlertPanel::create(
        prompt, this, engine::selector<engine::ControlSelector>(&WKGuideManager::yesActionGuide),
        engine::selector<engine::ControlSelector>(&WKGuideManager::noActionGuide));
    if (alert) alert->show();
}

void WKGuideManager::yesActionGuide(engine::Object*, unsigned)
{
    goTo(decimal(curActionGuideId_ + 10000).c_str());
}

void WKGuideManager::noActionGuide(engine::Object*, unsigned)
{
    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    const std::string key = topicMaskKey();
    std::string mask = defaults->getStringForKey(key.c_str());
    // The first refusal starts from a zero mask, so setActionGuideValue gets a number to work on.
    if (mask.empty()) mask = "0";
    defaults->setStringForKey(key.c_str(), setActionGuideValue(mask, curActionGuideId_));
}

void WKGuideManager::backBottomMainUI()
{
    if (hud()) runGuideAction(guideScreens::kHudCloseMenus);
}

void WKGuideManager::closeDetailPanel()
{
    TarvoMainScene* main = mainScene();
    WKPanelLayer* layer = main ? main->getPanelLayer() : nullptr;
    if (!layer) return;
    engine::Array* panels = layer->getPanels();
    engine::Node* last = nullptr;
    // The bottom panel is never taken: the last one counts only from two panels up. With a shorter
    // list the layer's own children are looked at instead, and there must be more than two.
    if (panels && panels->count() >= 2) {
        last = dynamic_cast<engine::Node*>(panels->objectAtIndex(panels->count() - 1));
    } else if (layer->getChildrenCount() > 2) {
        last = layer->getChildren().back();
    }
    // A topmost node of another type is left open; the cast also covers the case where nothing was
    // found. The reference keeps the panel alive until close returns.
    if (auto* info = dynamic_cast<WKInfoPanel*>(last)) {
        engine::Ref<WKInfoPanel> held(info);
        info->close();
    }
}

bool WKGuideManager::isCcbHelpSet(const std::string& layout) const
{
    // The key holds the layout name without a player id, so this mark is shared by the players on
    // a device, unlike the topic mask. Any stored text counts as set.
    return !engine::UserDefault::sharedUserDefault()->getStringForKey(("ccb_help_" + layout).c_str()).empty();
}

void WKGuideManager::processCcbHelpSet(const std::string& layout)
{
    curCcbName_ = layout;
    if (!ccbHelpGuide_) {
        ccbHelpGuide_ = engine::Dictionary::createWithContentsOfFile("datafiles/ccbHelp.plist");
        // An empty table stands in for a file that can't be read, so the load isn't tried again
        // and each layout then has no feature name and asks nothing.
        if (!ccbHelpGuide_) ccbHelpGuide_ = engine::Dictionary::create();
    }
    const std::string feature = textOf(ccbHelpGuide_->objectForKey(layout));
    if (feature.empty()) return;
    // The question reads: "My lord, do you need me to explain the %s feature to you?"
    engine::String* question = engine::String::createWithFormat("主公，您需要妾身为您讲解%s功能吗？", feature.c_str());
    WKAlertPanel* alert = WKAlertPanel::create(
        question->getString(), this, engine::selector<engine::ControlSelector>(&WKGuideManager::yesCcbHelp),
        engine::selector<engine::ControlSelector>(&WKGuideManager::noCcbHelp));
    if (alert) alert->show();
}

void WKGuideManager::yesCcbHelp(engine::Object*, unsigned)
{
    // A copy, because the script started below may bring up help for another layout and change
    // curCcbName_ before the mark is written.
    const std::string layout = curCcbName_;
    // The layout name becomes a script name: only a plain one is looked up.
    if (!isPlainScriptName("help_" + layout)) {
        engine::log("guide: layout help refused for a name that is not plain");
        return;
    }
    goTo(("help_" + layout).c_str());
    // Written after goTo whatever it returned; a name refused above gets no mark.
    engine::UserDefault::sharedUserDefault()->setStringForKey(("ccb_help_" + layout).c_str(), "1");
}

// A refusal stores nothing, so the layout still counts as not explained.
void WKGuideManager::noCcbHelp(engine::Object*, unsigned) {}

// --- Guide UI groups ----------------------------------------------------------------------------

namespace {

// The position in this table is the guideUI_t value, so the order must match the enum:
// "GUIDE_UI_JINGBI" at index 1 becomes value 1. A name put in the middle shifts all those after
// it.
const char* const kGuideUINames[] = {
    "GUIDE_UI_NONE",      "GUIDE_UI_JINGBI",        "GUIDE_UI_YINGBI",    "GUIDE_UI_ZHUCHENG",
    "GUIDE_UI_BINGYING",  "GUIDE_UI_LIANGCANG",     "GUIDE_UI_SHICHANG",  "GUIDE_UI_SHIBING",
    "GUIDE_UI_NEIZHENG",  "GUIDE_UI_JUNSHI",        "GUIDE_UI_ZHAOMU_1",  "GUIDE_UI_ZHAOMU_2",
    "GUIDE_UI_BUZHENG_1", "GUIDE_UI_BUZHENG_2",     "GUIDE_UI_BUZHENG_3", "GUIDE_UI_ZHENGZHAN",
    "GUIDE_UI_JINJUN",    "GUIDE_UI_JUNGONG",       "GUIDE_UI_JUNLING",   "GUIDE_UI_ZHENGZHANCD",
    "GUIDE_UI_XIAOCHANG", "GUIDE_UI_NONGTIAN",      "GUIDE_UI_SHANGDIANBAOWU", "GUIDE_UI_KEJI",
    "GUIDE_UI_SHIJIE",    "GUIDE_UI_CHOOSE",        "GUIDE_UI_JUNTUAN",   "GUIDE_UI_HUODONG",
    "GUIDE_UI_CHAT",      "GUIDE_UI_MAIL",          "GUIDE_UI_RENWU",
};

// Indexed by triggerUI_t in the same way. Slot 0 only holds the place of TRIGGER_UI_NONE and is
// never compared, as the lookup starts at 1.
const char* const kTriggerUINames[] = {"", "TRIGGER_UI_ZHENGZHI", "TRIGGER_UI_BUILDINGCD", "TRIGGER_UI_YINKU",
                                       "TRIGGER_UI_MINJU", "TRIGGER_UI_XIAOMISHU"};

}  // namespace

guideUI_t WKGuideManager::stringToGuideUI_t(const char* name)
{
    // Null and unknown names both end as GUIDE_UI_NONE, which showGuideUI doesn't save. The match
    // is exact, including case.
    const std::string value = name ? name : "";
    for (int i = 0; i < static_cast<int>(sizeof kGuideUINames / sizeof kGuideUINames[0]); ++i)
        if (value == kGuideUINames[i]) return static_cast<guideUI_t>(i);
    return GUIDE_UI_NONE;
}

triggerUI_t WKGuideManager::stringToTriggerUI_t(const char* name)
{
    const std::string value = name ? name : "";
    for (int i = 1; i < static_cast<int>(sizeof kTriggerUINames / sizeof kTriggerUINames[0]); ++i)
        if (value == kTriggerUINames[i]) return static_cast<triggerUI_t>(i);
    return TRIGGER_UI_NONE;
}

void WKGuideManager::showGuideUI(guideUI_t group, engine::Array*)
{
    if (isOldPlayerGuide()) return;
    // An unknown group is no step: nothing is saved for it.
    if (group != GUIDE_UI_KEJI && group != GUIDE_UI_NONE) saveGuideStep(group);
    if (!hud()) return;
    if (group == GUIDE_UI_JUNGONG) {
        if (engine::Node* image = findGuideNode(guideScreens::kHudPart, "youImg")) image->setVisible(true);
    } else if (group == GUIDE_UI_JINGBI) {
        if (engine::Node* image = findGuideNode(guideScreens::kHudPart, "zuoImg")) image->setVisible(true);
    }
}

void WKGuideManager::showTriggerUI(triggerUI_t, engine::Array*) {}

void WKGuideManager::hideGuideUI(int, const char*, engine::Node*) {}

void WKGuideManager::hideTriggerUI(int, const char*, engine::Node*) {}
