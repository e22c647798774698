// The main HUD's element accessors: each getter hands out the element it holds, each setter
// keeps the new one and lets the old one go.
#include "hud/WKMainUIView.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "framework/WKButton.h"
#include "hud/WKBubbleView.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKChatRollView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/WKRemindView.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKEffectButton.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabel.h"

// Hands the HUD's elements between the code that builds them and the code that refreshes or shows
// them. The build methods create a node, place it and store it here; the refresh methods then read
// the same fields. A getter gives a borrowed pointer, null as long as nothing was stored, so
// callers test it and do not release it. A setter changes only the held reference: it neither adds
// the new node to the HUD nor takes the old one out of its parent, so replacing an element on
// screen needs that step as well.
engine::Sprite* WKMainUIView::getZuoImg() const { return zuoImg_.get(); }
void WKMainUIView::setZuoImg(engine::Sprite* value) { zuoImg_ = value; }

engine::Sprite* WKMainUIView::getYouImg() const { return youImg_.get(); }
void WKMainUIView::setYouImg(engine::Sprite* value) { youImg_ = value; }

engine::Sprite* WKMainUIView::getJinbiImg() const { return jinbiImg_.get(); }
void WKMainUIView::setJinbiImg(engine::Sprite* value) { jinbiImg_ = value; }

WKButton* WKMainUIView::getShezhiButton() const { return shezhiButton_.get(); }
// Called only when the button was really made, so a failed creation leaves the previous value
// standing instead of storing null.
void WKMainUIView::setShezhiButton(WKButton* value) { shezhiButton_ = value; }

WKButton* WKMainUIView::getMailButton() const { return mailButton_.get(); }
// updateInfo finds the new-mail and attack marks as children of this button by tag. A replacement
// must carry children with the same two tags, or neither mark can be shown.
void WKMainUIView::setMailButton(WKButton* value) { mailButton_ = value; }

WKButton* WKMainUIView::getHuodongButton() const { return huodongButton_.get(); }
void WKMainUIView::setHuodongButton(WKButton* value) { huodongButton_ = value; }

WKButton* WKMainUIView::getmeirijiangliButton() const { return meirijiangliButton_.get(); }
// The button is stored while hidden and left of the window, so a caller that wants it seen has to
// move it as well as show it.
void WKMainUIView::setmeirijiangliButton(WKButton* value) { meirijiangliButton_ = value; }

WKEffectButton* WKMainUIView::getTaskGuideBtn() const { return taskGuideBtn_.get(); }
// Guide buttons are stored hidden; holding one here says nothing about whether a guide is offering
// it now.
void WKMainUIView::setTaskGuideBtn(WKEffectButton* value) { taskGuideBtn_ = value; }

WKEffectButton* WKMainUIView::getPackGuideBtn() const { return packGuideBtn_.get(); }
// The guide's words are a child label under kPackGuideTextTag, reached through this button and not
// through a property of its own.
void WKMainUIView::setPackGuideBtn(WKEffectButton* value) { packGuideBtn_ = value; }

engine::Sprite* WKMainUIView::getOfficerImg() const { return officerImg_.get(); }
void WKMainUIView::setOfficerImg(engine::Sprite* value) { officerImg_ = value; }

WKLabel* WKMainUIView::getOfficerLabel() const { return officerLabel_.get(); }
void WKMainUIView::setOfficerLabel(WKLabel* value) { officerLabel_ = value; }

WKLabel* WKMainUIView::getNameLabel() const { return nameLabel_.get(); }
// updateInfo writes the name on every refresh without comparing it with the last one, so a newly
// stored label is filled by the next refresh.
void WKMainUIView::setNameLabel(WKLabel* value) { nameLabel_ = value; }

WKLabel* WKMainUIView::getLevelLabel() const { return levelLabel_.get(); }
// A new label stays as created until the player's level changes, because updateInfo writes the
// level only then.
void WKMainUIView::setLevelLabel(WKLabel* value) { levelLabel_ = value; }

WKView* WKMainUIView::getWeiwangImg() const { return weiwangImg_.get(); }
void WKMainUIView::setWeiwangImg(WKView* value) { weiwangImg_ = value; }

WKValueLabel* WKMainUIView::getWeiwangLabel() const { return weiwangLabel_.get(); }
// While this is null updateInfo skips prestige altogether, keeping the last shown figure. The
// change is therefore still noticed once a label is stored.
void WKMainUIView::setWeiwangLabel(WKValueLabel* value) { weiwangLabel_ = value; }

WKView* WKMainUIView::getJungongImg() const { return jungongImg_.get(); }
void WKMainUIView::setJungongImg(WKView* value) { jungongImg_ = value; }

WKValueLabel* WKMainUIView::getJungongLabel() const { return jungongLabel_.get(); }
// Merit is refreshed even without a label: the last shown figure moves on and the bar still runs,
// so a label stored later shows nothing of that change.
void WKMainUIView::setJungongLabel(WKValueLabel* value) { jungongLabel_ = value; }

WKView* WKMainUIView::getYinbiImg() const { return yinbiImg_.get(); }
void WKMainUIView::setYinbiImg(WKView* value) { yinbiImg_ = value; }

WKValueLabel* WKMainUIView::getYinbiLabel() const { return yinbiLabel_.get(); }
// The new copper figure reaches this label when its flash ends, not when the record changes; code
// reading the label in between sees the old text.
void WKMainUIView::setYinbiLabel(WKValueLabel* value) { yinbiLabel_ = value; }

WKLabel* WKMainUIView::getYinbiMaxLabel() const { return yinbiMaxLabel_.get(); }
void WKMainUIView::setYinbiMaxLabel(WKLabel* value) { yinbiMaxLabel_ = value; }

WKView* WKMainUIView::getYushiImg() const { return yushiImg_.get(); }
void WKMainUIView::setYushiImg(WKView* value) { yushiImg_ = value; }

WKLabel* WKMainUIView::getYushiLabel() const { return yushiLabel_.get(); }
// This figure is written with two trailing spaces, so its text is not equal to the bare number.
void WKMainUIView::setYushiLabel(WKLabel* value) { yushiLabel_ = value; }

WKLabel* WKMainUIView::getYushiMaxLabel() const { return yushiMaxLabel_.get(); }
void WKMainUIView::setYushiMaxLabel(WKLabel* value) { yushiMaxLabel_ = value; }

WKView* WKMainUIView::getLiangcaoImg() const { return liangcaoImg_.get(); }
void WKMainUIView::setLiangcaoImg(WKView* value) { liangcaoImg_ = value; }

WKButton* WKMainUIView::getLiangcaoOpenBtn() const { return liangcaoOpenBtn_.get(); }
void WKMainUIView::setLiangcaoOpenBtn(WKButton* value) { liangcaoOpenBtn_ = value; }

WKValueLabel* WKMainUIView::getLiangcaoLabel() const { return liangcaoLabel_.get(); }
void WKMainUIView::setLiangcaoLabel(WKValueLabel* value) { liangcaoLabel_ = value; }

WKLabel* WKMainUIView::getLiangcaoMaxLabel() const { return liangcaoMaxLabel_.get(); }
void WKMainUIView::setLiangcaoMaxLabel(WKLabel* value) { liangcaoMaxLabel_ = value; }

WKView* WKMainUIView::getShibingImg() const { return shibingImg_.get(); }
void WKMainUIView::setShibingImg(WKView* value) { shibingImg_ = value; }

WKButton* WKMainUIView::getShibingOpenBtn() const { return shibingOpenBtn_.get(); }
void WKMainUIView::setShibingOpenBtn(WKButton* value) { shibingOpenBtn_ = value; }

WKButton* WKMainUIView::getShibingIconBtn() const { return shibingIconBtn_.get(); }
void WKMainUIView::setShibingIconBtn(WKButton* value) { shibingIconBtn_ = value; }

WKValueLabel* WKMainUIView::getShibingLabel() const { return shibingLabel_.get(); }
// When a tapped button's parent is a value label, effectBttonAction picks the tip's words by the
// label's tag, so a replacement label needs the old one's tag too.
void WKMainUIView::setShibingLabel(WKValueLabel* value) { shibingLabel_ = value; }

WKLabel* WKMainUIView::getShibingMaxLabel() const { return shibingMaxLabel_.get(); }
void WKMainUIView::setShibingMaxLabel(WKLabel* value) { shibingMaxLabel_ = value; }

WKValueLabel* WKMainUIView::getJinbiLabel() const { return jinbiLabel_.get(); }
// Gold has no bar. Its figure is the sum from goldTotal, the same one used for the last shown
// value, so the two can be compared.
void WKMainUIView::setJinbiLabel(WKValueLabel* value) { jinbiLabel_ = value; }

engine::Sprite* WKMainUIView::getJunlingImg() const { return junlingImg_.get(); }
void WKMainUIView::setJunlingImg(engine::Sprite* value) { junlingImg_ = value; }

WKLabel* WKMainUIView::getJunlingLabel() const { return junlingLabel_.get(); }
// Holds text made by orderText from both the orders left and their maximum, but it is rewritten
// only when the orders left change.
void WKMainUIView::setJunlingLabel(WKLabel* value) { junlingLabel_ = value; }

WKLabel* WKMainUIView::getJunlingMaxLabel() const { return junlingMaxLabel_.get(); }
void WKMainUIView::setJunlingMaxLabel(WKLabel* value) { junlingMaxLabel_ = value; }

WKButton* WKMainUIView::getJunlingByButton() const { return junlingByButton_.get(); }
void WKMainUIView::setJunlingByButton(WKButton* value) { junlingByButton_ = value; }

WKLabel* WKMainUIView::getGongjilingLabel() const { return gongjilingLabel_.get(); }
// Follows the same path as the orders label, with the attack orders and their own maximum.
void WKMainUIView::setGongjilingLabel(WKLabel* value) { gongjilingLabel_ = value; }

WKButton* WKMainUIView::getGongjilingByButton() const { return gongjilingByButton_.get(); }
void WKMainUIView::setGongjilingByButton(WKButton* value) { gongjilingByButton_ = value; }

WKButton* WKMainUIView::getJungongIconButton() const { return jungongIconButton_.get(); }
void WKMainUIView::setJungongIconButton(WKButton* value) { jungongIconButton_ = value; }

WKButton* WKMainUIView::getyinbiIconButton() const { return yinbiIconButton_.get(); }
void WKMainUIView::setyinbiIconButton(WKButton* value) { yinbiIconButton_ = value; }

WKButton* WKMainUIView::getLiangcaoIconButton() const { return liangcaoIconButton_.get(); }
void WKMainUIView::setLiangcaoIconButton(WKButton* value) { liangcaoIconButton_ = value; }

WKButton* WKMainUIView::getYinbiOpenButton() const { return yinbiOpenButton_.get(); }
void WKMainUIView::setYinbiOpenButton(WKButton* value) { yinbiOpenButton_ = value; }

WKButton* WKMainUIView::getJinbiByButton() const { return jinbiByButton_.get(); }
void WKMainUIView::setJinbiByButton(WKButton* value) { jinbiByButton_ = value; }

WKButton* WKMainUIView::getInternalButton() const { return internalButton_.get(); }
void WKMainUIView::setInternalButton(WKButton* value) { internalButton_ = value; }

WKButton* WKMainUIView::getInternalButtonBg() const { return internalButtonBg_.get(); }
void WKMainUIView::setInternalButtonBg(WKButton* value) { internalButtonBg_ = value; }

WKButton* WKMainUIView::getMilitaryButtonBg() const { return militaryButtonBg_.get(); }
void WKMainUIView::setMilitaryButtonBg(WKButton* value) { militaryButtonBg_ = value; }

WKButton* WKMainUIView::getMilitaryButton() const { return militaryButton_.get(); }
void WKMainUIView::setMilitaryButton(WKButton* value) { militaryButton_ = value; }

engine::Sprite* WKMainUIView::getCurrentButtonSkin() const { return currentButtonSkin_.get(); }
void WKMainUIView::setCurrentButtonSkin(engine::Sprite* value) { currentButtonSkin_ = value; }

WKButton* WKMainUIView::getmainButtonsButton() const { return mainButtonsButton_.get(); }
void WKMainUIView::setmainButtonsButton(WKButton* value) { mainButtonsButton_ = value; }

engine::Sprite* WKMainUIView::getYearSeasonBg() const { return yearSeasonBg_.get(); }
void WKMainUIView::setYearSeasonBg(engine::Sprite* value) { yearSeasonBg_ = value; }

WKLabel* WKMainUIView::getYearSeasonLabel() const { return yearSeasonLabel_.get(); }
// Left unchanged when the record's season lies outside 1 to 4, so the last good year and season
// stay on show.
void WKMainUIView::setYearSeasonLabel(WKLabel* value) { yearSeasonLabel_ = value; }

engine::Sprite* WKMainUIView::getCDLabelBg() const { return cDLabelBg_.get(); }
void WKMainUIView::setCDLabelBg(engine::Sprite* value) { cDLabelBg_ = value; }

WKButton* WKMainUIView::getCDLabelsButton() const { return cDLabelsButton_.get(); }
void WKMainUIView::setCDLabelsButton(WKButton* value) { cDLabelsButton_ = value; }

WKLabel* WKMainUIView::getCDNumLabel() const { return cDNumLabel_.get(); }
// Written by updateCDLables as free queues over all queues; without this label the queue view is
// still brought up to date.
void WKMainUIView::setCDNumLabel(WKLabel* value) { cDNumLabel_ = value; }

WKLabel* WKMainUIView::getCityHpLabel() const { return cityHpLabel_.get(); }
// Two remembered figures, the city's defence and its next maximum, both flash this one label, and
// both write the same text.
void WKMainUIView::setCityHpLabel(WKLabel* value) { cityHpLabel_ = value; }

WKButton* WKMainUIView::getCityHpByButton() const { return cityHpByButton_.get(); }
void WKMainUIView::setCityHpByButton(WKButton* value) { cityHpByButton_ = value; }

engine::Sprite* WKMainUIView::getInspireBg() const { return inspireBg_.get(); }
// Its visibility is decided anew in updateInfo only while the inspire cooldown is above 0; at 0
// that method does not touch it.
void WKMainUIView::setInspireBg(engine::Sprite* value) { inspireBg_ = value; }

engine::LabelTTF* WKMainUIView::getInspireLabel() const { return inspireLabel_.get(); }
void WKMainUIView::setInspireLabel(engine::LabelTTF* value) { inspireLabel_ = value; }

WKCDTimerLabel* WKMainUIView::getInspireCDlabel() const { return inspireCDlabel_.get(); }
// Each refresh during a running cooldown starts this timer again from the seconds in the record.
void WKMainUIView::setInspireCDlabel(WKCDTimerLabel* value) { inspireCDlabel_ = value; }

engine::Sprite* WKMainUIView::getActivityPic() const { return activityPic_.get(); }
// This sprite is the parent of the activity button and the reference point for the bubble.
// Replacing it leaves the button on the old sprite and the bubble where it was.
void WKMainUIView::setActivityPic(engine::Sprite* value) { activityPic_ = value; }

WKEffectButton* WKMainUIView::getActivityButton() const { return activityButton_.get(); }
// The button is a child of the activity sprite, not of the HUD, so its position is relative to
// that sprite.
void WKMainUIView::setActivityButton(WKEffectButton* value) { activityButton_ = value; }

engine::Sprite* WKMainUIView::getTuijianPic() const { return tuijianPic_.get(); }
void WKMainUIView::setTuijianPic(engine::Sprite* value) { tuijianPic_ = value; }

WKEffectButton* WKMainUIView::getTuijianButton() const { return tuijianButton_.get(); }
void WKMainUIView::setTuijianButton(WKEffectButton* value) { tuijianButton_ = value; }

engine::ProgressTimer* WKMainUIView::getYinbiGress() const { return yinbiGress_.get(); }
// The bar animates from a remembered percentage, not from its own state. A new bar therefore
// starts its first run at the remembered value, even if it was created empty.
void WKMainUIView::setYinbiGress(engine::ProgressTimer* value) { yinbiGress_ = value; }

engine::ProgressTimer* WKMainUIView::getYushiGress() const { return yushiGress_.get(); }
void WKMainUIView::setYushiGress(engine::ProgressTimer* value) { yushiGress_ = value; }

engine::ProgressTimer* WKMainUIView::getLiangcaoGress() const { return liangcaoGress_.get(); }
void WKMainUIView::setLiangcaoGress(engine::ProgressTimer* value) { liangcaoGress_ = value; }

engine::ProgressTimer* WKMainUIView::getShibingGress() const { return shibingGress_.get(); }
void WKMainUIView::setShibingGress(engine::ProgressTimer* value) { shibingGress_ = value; }

engine::ProgressTimer* WKMainUIView::getJunlingGress() const { return junlingGress_.get(); }
void WKMainUIView::setJunlingGress(engine::ProgressTimer* value) { junlingGress_ = value; }

engine::ProgressTimer* WKMainUIView::getJungongGress() const { return jungongGress_.get(); }
// Its full mark depends on the player's level and is worked out in updateJungongPro; no capacity
// is stored with the bar.
void WKMainUIView::setJungongGress(engine::ProgressTimer* value) { jungongGress_ = value; }

engine::ProgressTimer* WKMainUIView::getWeiwangGress() const { return weiwangGress_.get(); }
void WKMainUIView::setWeiwangGress(engine::ProgressTimer* value) { weiwangGress_ = value; }

WKCDTimerLabel* WKMainUIView::getTokenCDLabel() const { return tokenCDLabel_.get(); }
// stopTimerCallBack does nothing while this is null, whereas cdCallback does not look at it.
void WKMainUIView::setTokenCDLabel(WKCDTimerLabel* value) { tokenCDLabel_ = value; }

engine::Sprite* WKMainUIView::getTokenCDBg() const { return tokenCDBg_.get(); }
// Both cooldown callbacks need this background: without it they return before clearing the
// cooldown in the record.
void WKMainUIView::setTokenCDBg(engine::Sprite* value) { tokenCDBg_ = value; }

WKView* WKMainUIView::getBlock() const { return block_.get(); }
// Visibility and touch are separate states of the block, and both are off when it is first stored.
void WKMainUIView::setBlock(WKView* value) { block_ = value; }

WKInternalView* WKMainUIView::getInternalView() const { return internalView_.get(); }
void WKMainUIView::setInternalView(WKInternalView* value) { internalView_ = value; }

WKMilitaryView* WKMainUIView::getMilitaryView() const { return militaryView_.get(); }
// Stored after being added to the HUD at the block's depth, and not hidden by the build step.
void WKMainUIView::setMilitaryView(WKMilitaryView* value) { militaryView_ = value; }

WKMainButtonsView* WKMainUIView::getMainButtonsView() const { return mainButtonsView_.get(); }
void WKMainUIView::setMainButtonsView(WKMainButtonsView* value) { mainButtonsView_ = value; }

WKCDLabelsView* WKMainUIView::getCDLablesView() const { return cDLablesView_.get(); }
// updateCDLables reads the queue counts from this view, so without it the count label is left
// alone too.
void WKMainUIView::setCDLablesView(WKCDLabelsView* value) { cDLablesView_ = value; }

WKRemindView* WKMainUIView::getRemindView() const { return remindView_.get(); }
// buildRightEdge stores the column without giving it a parent, so at that point the reference held
// here is what keeps it.
void WKMainUIView::setRemindView(WKRemindView* value) { remindView_ = value; }

WKChatRollView* WKMainUIView::getChatRollView() const { return chatRollView_.get(); }
void WKMainUIView::setChatRollView(WKChatRollView* value) { chatRollView_ = value; }

WKBubbleView* WKMainUIView::getBubbleView() const { return bubbleView_.get(); }
// Notices sent through setBubbleInfo while this is null are dropped, not kept for a bubble stored
// later.
void WKMainUIView::setBubbleView(WKBubbleView* value) { bubbleView_ = value; }
