// The main HUD over the scenes: the player's figures and resources, orders and city defence,
// the side-menu toggles and the scene-switch toggle, built in code and kept on the UI layer.
#pragma once

#include "engine/base/Ref.h"
#include "framework/WKView.h"

#include <string>

namespace engine {
// Forward declarations are enough here because the header only uses these types as pointers, Ref
// arguments or references. The accessors that hand out pointers are therefore declared without
// bodies, while the int and bool ones are written inline.
class Array;
class FiniteTimeAction;
class Dictionary;
class Event;
class Touch;
class LabelTTF;
class Node;
class ProgressTimer;
class Sprite;
class String;
}  // namespace engine

// The constructor and destructor are defined in the source file, which includes the full headers
// of these widgets. A new Ref member needs its forward declaration here and its real header there,
// since releasing an object needs its complete type.
class WKBubbleView;
class WKButton;
class WKCDLabelsView;
class WKCDTimerLabel;
class WKChatRollView;
class WKEffectButton;
class WKInternalView;
class WKLabel;
class WKMainButtonsView;
class WKMilitaryView;
class WKRemindView;
class WKValueLabel;

// The HUD keeps three kinds of state side by side: Refs to the elements it built, flags and marks
// for the menus, and the figures and percentages last put on screen. The player record is a
// separate object that the refresh methods read, so a change to the record shows up here after a
// refresh and not by itself.
class WKMainUIView : public WKView {
public:
    // The HUD's node tag on the UI layer.
    static constexpr int kTag = 10000;
    // Child tags of the mail button: the new-mail mark and the main-city-attacked mark.
    static constexpr int kNewMailMarkTag = 2000;
    static constexpr int kAttackMarkTag = 3000;
    // The pack-guide button's text label.
    static constexpr int kPackGuideTextTag = 1;

    // A full-window HUD carrying tag 10000, built from the player record; null when it cannot
    // be made.
    static WKMainUIView* create();

    // Loads and keeps the two sprite-frame packs the HUD draws from.
    WKMainUIView();
    // Lets the packs go again.
    ~WKMainUIView() override;

    // Builds every element in its fixed order; false only when the base view fails.
    bool init() override;
    const char* getClassName() const override;
    // The node's own test; while no side menu flies in, a touch also cancels the selection.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;
    // The HUD's game replies: errors as alerts, then by tag.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The login site's answers to the daily-reward check and claim and the recharge activities.
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;
    // Asks the login site whether the daily reward is on offer.
    void checkMeirijiangli();

    // The accessors from here on are virtual, but the class's own code may read the fields
    // directly: hitTest reads isActDone_ and the destructor reads tokenCDLabel_. Overriding a
    // getter in a subclass therefore does not change what those two see.
    virtual engine::Sprite* getZuoImg() const;
    virtual void setZuoImg(engine::Sprite* value);
    virtual engine::Sprite* getYouImg() const;
    virtual void setYouImg(engine::Sprite* value);
    virtual engine::Sprite* getJinbiImg() const;
    virtual void setJinbiImg(engine::Sprite* value);
    virtual WKButton* getShezhiButton() const;
    virtual void setShezhiButton(WKButton* value);
    virtual WKButton* getMailButton() const;
    virtual void setMailButton(WKButton* value);
    virtual WKButton* getHuodongButton() const;
    virtual void setHuodongButton(WKButton* value);
    // The mixed capitals and spellings of these names (getmeirijiangliButton, getIntenalViewMark,
    // getLiangcaoPrecent) are part of the interface; correcting one means changing its callers
    // too.
    virtual WKButton* getmeirijiangliButton() const;
    virtual void setmeirijiangliButton(WKButton* value);
    virtual WKEffectButton* getTaskGuideBtn() const;
    virtual void setTaskGuideBtn(WKEffectButton* value);
    virtual WKEffectButton* getPackGuideBtn() const;
    virtual void setPackGuideBtn(WKEffectButton* value);
    virtual engine::Sprite* getOfficerImg() const;
    virtual void setOfficerImg(engine::Sprite* value);
    virtual WKLabel* getOfficerLabel() const;
    virtual void setOfficerLabel(WKLabel* value);
    virtual WKLabel* getNameLabel() const;
    virtual void setNameLabel(WKLabel* value);
    virtual WKLabel* getLevelLabel() const;
    virtual void setLevelLabel(WKLabel* value);
    virtual WKView* getWeiwangImg() const;
    virtual void setWeiwangImg(WKView* value);
    virtual WKValueLabel* getWeiwangLabel() const;
    virtual void setWeiwangLabel(WKValueLabel* value);
    virtual WKView* getJungongImg() const;
    virtual void setJungongImg(WKView* value);
    virtual WKValueLabel* getJungongLabel() const;
    virtual void setJungongLabel(WKValueLabel* value);
    virtual WKView* getYinbiImg() const;
    virtual void setYinbiImg(WKView* value);
    virtual WKValueLabel* getYinbiLabel() const;
    virtual void setYinbiLabel(WKValueLabel* value);
    virtual WKLabel* getYinbiMaxLabel() const;
    virtual void setYinbiMaxLabel(WKLabel* value);
    virtual WKView* getYushiImg() const;
    virtual void setYushiImg(WKView* value);
    // This figure uses a plain WKLabel, while the yinbi, liangcao, shibing, jungong, weiwang and
    // jinbi figures use a WKValueLabel. Shared code such as refreshFigure takes an engine::Node,
    // which lets one routine serve both label types.
    virtual WKLabel* getYushiLabel() const;
    virtual void setYushiLabel(WKLabel* value);
    virtual WKLabel* getYushiMaxLabel() const;
    virtual void setYushiMaxLabel(WKLabel* value);
    virtual WKView* getLiangcaoImg() const;
    virtual void setLiangcaoImg(WKView* value);
    virtual WKButton* getLiangcaoOpenBtn() const;
    virtual void setLiangcaoOpenBtn(WKButton* value);
    virtual WKValueLabel* getLiangcaoLabel() const;
    virtual void setLiangcaoLabel(WKValueLabel* value);
    virtual WKLabel* getLiangcaoMaxLabel() const;
    virtual void setLiangcaoMaxLabel(WKLabel* value);
    virtual WKView* getShibingImg() const;
    virtual void setShibingImg(WKView* value);
    virtual WKButton* getShibingOpenBtn() const;
    virtual void setShibingOpenBtn(WKButton* value);
    virtual WKButton* getShibingIconBtn() const;
    virtual void setShibingIconBtn(WKButton* value);
    virtual WKValueLabel* getShibingLabel() const;
    virtual void setShibingLabel(WKValueLabel* value);
    virtual WKLabel* getShibingMaxLabel() const;
    virtual void setShibingMaxLabel(WKLabel* value);
    virtual WKValueLabel* getJinbiLabel() const;
    virtual void setJinbiLabel(WKValueLabel* value);
    virtual engine::Sprite* getJunlingImg() const;
    virtual void setJunlingImg(engine::Sprite* value);
    virtual WKLabel* getJunlingLabel() const;
    virtual void setJunlingLabel(WKLabel* value);
    virtual WKLabel* getJunlingMaxLabel() const;
    virtual void setJunlingMaxLabel(WKLabel* value);
    virtual WKButton* getJunlingByButton() const;
    virtual void setJunlingByButton(WKButton* value);
    virtual WKLabel* getGongjilingLabel() const;
    virtual void setGongjilingLabel(WKLabel* value);
    virtual WKButton* getGongjilingByButton() const;
    virtual void setGongjilingByButton(WKButton* value);
    virtual WKButton* getJungongIconButton() const;
    virtual void setJungongIconButton(WKButton* value);
    virtual WKButton* getyinbiIconButton() const;
    virtual void setyinbiIconButton(WKButton* value);
    virtual WKButton* getLiangcaoIconButton() const;
    virtual void setLiangcaoIconButton(WKButton* value);
    virtual WKButton* getYinbiOpenButton() const;
    virtual void setYinbiOpenButton(WKButton* value);
    virtual WKButton* getJinbiByButton() const;
    virtual void setJinbiByButton(WKButton* value);
    // Reads the flag alone. Four menus (internal, military, main buttons, CD labels) each have
    // such a flag and a separate integer mark, and neither value is derived from the other.
    virtual bool getIsShowInternalView() const { return isShowInternalView_; }
    // Stores the flag and nothing else: no menu opens or closes and the mark beside it stays as it
    // was. Code that changes the flag by hand must bring the view and the mark into line itself.
    virtual void setIsShowInternalView(bool value) { isShowInternalView_ = value; }
    virtual int getIntenalViewMark() const { return intenalViewMark_; }
    // A bare store like the flag's setter. The mark starts at 0, and writing it does not move a
    // button or start an animation.
    virtual void setIntenalViewMark(int value) { intenalViewMark_ = value; }
    virtual WKButton* getInternalButton() const;
    virtual void setInternalButton(WKButton* value);
    virtual WKButton* getInternalButtonBg() const;
    virtual void setInternalButtonBg(WKButton* value);
    virtual WKInternalView* getInternalView() const;
    virtual void setInternalView(WKInternalView* value);
    virtual bool getIsShowMilitaryView() const { return isShowMilitaryView_; }
    // Independent of the internal menu's flag, so setting one side menu's state leaves the other's
    // alone.
    virtual void setIsShowMilitaryView(bool value) { isShowMilitaryView_ = value; }
    virtual int getMilitaryViewMark() const { return militaryViewMark_; }
    virtual void setMilitaryViewMark(int value) { militaryViewMark_ = value; }
    virtual WKButton* getMilitaryButtonBg() const;
    virtual void setMilitaryButtonBg(WKButton* value);
    virtual WKButton* getMilitaryButton() const;
    virtual void setMilitaryButton(WKButton* value);
    virtual WKMilitaryView* getMilitaryView() const;
    virtual void setMilitaryView(WKMilitaryView* value);
    virtual bool getIsShowMainButtonsView() const { return isShowMainButtonsView_; }
    // The scene menu's state follows the same pattern as the two side menus: a flag that starts
    // true and a mark that starts at 0, both stored without side effects.
    virtual void setIsShowMainButtonsView(bool value) { isShowMainButtonsView_ = value; }
    virtual int getMarkMainButtonsView() const { return markMainButtonsView_; }
    virtual void setMarkMainButtonsView(int value) { markMainButtonsView_ = value; }
    virtual engine::Sprite* getCurrentButtonSkin() const;
    virtual void setCurrentButtonSkin(engine::Sprite* value);
    virtual WKButton* getmainButtonsButton() const;
    virtual void setmainButtonsButton(WKButton* value);
    virtual WKMainButtonsView* getMainButtonsView() const;
    virtual void setMainButtonsView(WKMainButtonsView* value);
    virtual engine::Sprite* getYearSeasonBg() const;
    virtual void setYearSeasonBg(engine::Sprite* value);
    virtual WKLabel* getYearSeasonLabel() const;
    virtual void setYearSeasonLabel(WKLabel* value);
    virtual bool getIsShowCDLabelsView() const { return isShowCDLabelsView_; }
    // The countdown list has its own flag and mark too. Its mark is reached through
    // getMarkShowCDLablesView, spelled differently from the flag's accessor.
    virtual void setIsShowCDLabelsView(bool value) { isShowCDLabelsView_ = value; }
    virtual int getMarkShowCDLablesView() const { return markShowCDLablesView_; }
    virtual void setMarkShowCDLablesView(int value) { markShowCDLablesView_ = value; }
    virtual engine::Sprite* getCDLabelBg() const;
    virtual void setCDLabelBg(engine::Sprite* value);
    virtual WKButton* getCDLabelsButton() const;
    virtual void setCDLabelsButton(WKButton* value);
    virtual WKCDLabelsView* getCDLablesView() const;
    virtual void setCDLablesView(WKCDLabelsView* value);
    virtual WKLabel* getCDNumLabel() const;
    virtual void setCDNumLabel(WKLabel* value);
    virtual WKLabel* getCityHpLabel() const;
    virtual void setCityHpLabel(WKLabel* value);
    virtual WKButton* getCityHpByButton() const;
    virtual void setCityHpByButton(WKButton* value);
    virtual engine::Sprite* getInspireBg() const;
    virtual void setInspireBg(engine::Sprite* value);
    virtual engine::LabelTTF* getInspireLabel() const;
    virtual void setInspireLabel(engine::LabelTTF* value);
    virtual WKCDTimerLabel* getInspireCDlabel() const;
    virtual void setInspireCDlabel(WKCDTimerLabel* value);
    virtual WKRemindView* getRemindView() const;
    virtual void setRemindView(WKRemindView* value);
    virtual WKChatRollView* getChatRollView() const;
    virtual void setChatRollView(WKChatRollView* value);
    virtual engine::Sprite* getActivityPic() const;
    virtual void setActivityPic(engine::Sprite* value);
    virtual WKEffectButton* getActivityButton() const;
    virtual void setActivityButton(WKEffectButton* value);
    virtual WKBubbleView* getBubbleView() const;
    virtual void setBubbleView(WKBubbleView* value);
    virtual engine::Sprite* getTuijianPic() const;
    virtual void setTuijianPic(engine::Sprite* value);
    virtual WKEffectButton* getTuijianButton() const;
    virtual void setTuijianButton(WKEffectButton* value);
    virtual engine::ProgressTimer* getYinbiGress() const;
    virtual void setYinbiGress(engine::ProgressTimer* value);
    // The percentage is a whole number, while startProgress receives a float. A fill of two thirds
    // (66.67) cannot be kept exactly, so the next animation may start up to one percent away from
    // where the bar really stood.
    virtual int getYinbiPercent() const { return yinbiPercent_; }
    // Changes the stored number without moving the bar. Since the bar animates from the stored
    // percentage, writing 80 while the bar stands at 20 would make the next update start from 80.
    virtual void setYinbiPercent(int value) { yinbiPercent_ = value; }
    virtual engine::ProgressTimer* getYushiGress() const;
    virtual void setYushiGress(engine::ProgressTimer* value);
    virtual int getYushiPercent() const { return yushiPercent_; }
    virtual void setYushiPercent(int value) { yushiPercent_ = value; }
    virtual engine::ProgressTimer* getLiangcaoGress() const;
    virtual void setLiangcaoGress(engine::ProgressTimer* value);
    virtual int getLiangcaoPrecent() const { return liangcaoPrecent_; }
    virtual void setLiangcaoPrecent(int value) { liangcaoPrecent_ = value; }
    virtual engine::ProgressTimer* getShibingGress() const;
    virtual void setShibingGress(engine::ProgressTimer* value);
    virtual int getShibingPrecent() const { return shibingPrecent_; }
    virtual void setShibingPrecent(int value) { shibingPrecent_ = value; }
    virtual engine::ProgressTimer* getJunlingGress() const;
    virtual void setJunlingGress(engine::ProgressTimer* value);
    // This bar has its own stored percentage like the others, but there is no method for it among
    // the update...Pro group below.
    virtual int getJunlingPrecent() const { return junlingPrecent_; }
    virtual void setJunlingPrecent(int value) { junlingPrecent_ = value; }
    virtual engine::ProgressTimer* getJungongGress() const;
    virtual void setJungongGress(engine::ProgressTimer* value);
    virtual int getJungongPrecent() const { return jungongPrecent_; }
    virtual void setJungongPrecent(int value) { jungongPrecent_ = value; }
    virtual engine::ProgressTimer* getWeiwangGress() const;
    virtual void setWeiwangGress(engine::ProgressTimer* value);
    virtual int getWeiwangPrecent() const { return weiwangPrecent_; }
    virtual void setWeiwangPrecent(int value) { weiwangPrecent_ = value; }
    // hitTest checks the field behind this on each touch: while it is true the selection step runs
    // after the base test, while it is false that step is skipped and the base result is returned
    // just the same.
    virtual bool getIsActDone() const { return isActDone_; }
    // Whoever sets this to false must set it back to true when the animation ends, or hitTest goes
    // on skipping its selection step.
    virtual void setIsActDone(bool value) { isActDone_ = value; }
    virtual bool getDelayMark() const { return delayMark_; }
    virtual void setDelayMark(bool value) { delayMark_ = value; }
    // From here to the city figures these are the numbers last shown, kept apart from the player
    // record so that a refresh can tell old from new.
    virtual int getLevelCount() const { return levelCount_; }
    virtual void setLevelCount(int value) { levelCount_ = value; }
    virtual int getJunlingCount() const { return junlingCount_; }
    virtual void setJunlingCount(int value) { junlingCount_ = value; }
    virtual int getGongjilingCount() const { return gongjilingCount_; }
    virtual void setGongjilingCount(int value) { gongjilingCount_ = value; }
    virtual int getJinbiCount() const { return jinbiCount_; }
    // Writes only the remembered number. After setJinbiCount(500) the label still shows its old
    // text and the record is untouched; what moves is the value a later refresh compares with.
    virtual void setJinbiCount(int value) { jinbiCount_ = value; }
    // Yinbi, yushi, liangcao, shibing and the city figure have a remembered maximum. Jungong and
    // weiwang have a bar but no maximum here, so theirs has to come from somewhere other than
    // these fields.
    virtual int getYinbiMaxCount() const { return yinbiMaxCount_; }
    virtual void setYinbiMaxCount(int value) { yinbiMaxCount_ = value; }
    virtual int getYinbiCount() const { return yinbiCount_; }
    virtual void setYinbiCount(int value) { yinbiCount_ = value; }
    virtual int getYushiMaxCount() const { return yushiMaxCount_; }
    virtual void setYushiMaxCount(int value) { yushiMaxCount_ = value; }
    virtual int getYushiCount() const { return yushiCount_; }
    virtual void setYushiCount(int value) { yushiCount_ = value; }
    virtual int getLiangcaoMaxCount() const { return liangcaoMaxCount_; }
    virtual void setLiangcaoMaxCount(int value) { liangcaoMaxCount_ = value; }
    virtual int getLiangcaoCount() const { return liangcaoCount_; }
    virtual void setLiangcaoCount(int value) { liangcaoCount_ = value; }
    virtual int getShibingMaxCount() const { return shibingMaxCount_; }
    virtual void setShibingMaxCount(int value) { shibingMaxCount_ = value; }
    virtual int getShibingCount() const { return shibingCount_; }
    virtual void setShibingCount(int value) { shibingCount_ = value; }
    virtual int getJungongCount() const { return jungongCount_; }
    virtual void setJungongCount(int value) { jungongCount_ = value; }
    virtual int getWeiwangCount() const { return weiwangCount_; }
    virtual void setWeiwangCount(int value) { weiwangCount_ = value; }
    virtual int getCityHPCount() const { return cityHPCount_; }
    virtual void setCityHPCount(int value) { cityHPCount_ = value; }
    virtual int getCityHPMaxCount() const { return cityHPMaxCount_; }
    virtual void setCityHPMaxCount(int value) { cityHPMaxCount_ = value; }
    // The destructor takes the label held at that moment off the shared common timer. If the label
    // is swapped while the old one is still registered there, the destructor will not remove the
    // old one.
    virtual WKCDTimerLabel* getTokenCDLabel() const;
    virtual void setTokenCDLabel(WKCDTimerLabel* value);
    virtual engine::Sprite* getTokenCDBg() const;
    virtual void setTokenCDBg(engine::Sprite* value);
    // Starts false, unlike the four menu flags, which start true.
    virtual bool getIsShowMeiriJiangli() const { return isShowMeiriJiangli_; }
    virtual void setIsShowMeiriJiangli(bool value) { isShowMeiriJiangli_ = value; }
    virtual WKView* getBlock() const;
    virtual void setBlock(WKView* value);

    // The settings button's handler: the settings panel.
    virtual void quitButtonAction(engine::Object* sender, unsigned controlEvent = 0);

    // --- Refresh ---
    // Copies the record into every label; a changed figure flashes (up green, down red) for 4 s
    // and shows its new text at the end; the bars follow; gold changes sound a coin.
    virtual void updateInfo();
    // Refreshes the build-queue countdowns.
    virtual void updateCDLables();
    // The flash of one element from `oldValue` to `newValue`; `text` is written when it ends.
    void lableColorAnimation(engine::Node* node, int oldValue, int newValue, engine::String* text);
    // The text arrives as an untyped pointer, which neither owns the string nor checks its type.
    // That is why flashTexts_ has to hold the string for as long as the flash runs, and why the
    // pointer passed must really be an engine::String.
    void labelColorAnimaitonFinish(engine::Node* node, void* text);
    // One progress bar each: a 1-s animation from the stored percentage to the record's.
    void updateYinbiPro();
    // init calls this group of six after the bars' build steps and after takeLastShownValues.
    // Calling one before its bar exists would leave it nothing to animate.
    void updateyushiPro();
    void updateLiangcaoPro();
    void updateShibingPro();
    void updateJungongPro();
    void updateWeiwangPro();
    // The war notices of the notice bubble.
    // Region war: type 5; the national jade war: type 6, which wins when both are on.
    void setBattleBubbleInfo();
    void setBubbleInfo(int type);
    // The value tip of a figure label (the sender is the label's touch button).
    void effectBttonAction(engine::Object* sender, unsigned controlEvent = 0);
    // Jumps `node` up and down `count` + 1 times, 0.1 s apart.
    void shakeTarget(engine::Node* node, int count);
    // shakeCount_ is one number for the whole HUD and not one per node, so a shake started on a
    // second node shares its counter with a shake still running on the first.
    void shakeStep(engine::Node* node);
    // The order-cooldown hooks of the countdown label.
    void cdCallback(engine::Object* sender, engine::Object* dictionary);
    // Takes the same two arguments as cdCallback, so either can be given to a countdown that
    // reports a sender and a dictionary.
    void stopTimerCallBack(engine::Object* sender, engine::Object* dictionary);
    void loadTokenCD();

    // --- Menus ---
    virtual void closeBtnView();
    // The default for controlEvent helps direct calls that pass just a sender. It is not part of
    // the method's type, so a call through a member pointer still has to supply both arguments.
    void internalButtonAction(engine::Object* sender, unsigned controlEvent = 0);
    void militaryButtonAction(engine::Object* sender, unsigned controlEvent = 0);
    void mainButtonsButtonAction(engine::Object* sender, unsigned controlEvent = 0);
    // The tutorial's hooks: each returns the node it changed or found, or null.
    engine::Node* setCellEnable(const std::string& name, bool enabled);
    engine::Node* setCellVisible(const std::string& name, bool visible);
    engine::Node* getMainButton(int index);
    void cancelSelection();
    // One fly-in step, the reset after a fade-out and the scene menu's completion step.
    void actCallBack();
    // This step and its neighbours take no arguments and return nothing, which is the shape that
    // fadeOutAndCall accepts as its member pointer. Adding a parameter, even one with a default,
    // would stop a method from being passed there.
    void changeState();
    void mainButtonCallBack();
    void CDLablesViewCallBack();
    // The menus' background steps; the military opening uses the one that does nothing.
    void showInternalViewBg();
    // Has the shape startSideMenuOpening expects for its background step, as do showInternalViewBg
    // and showMilitaryViewBg1, so the caller picks the background behaviour by choosing which of
    // them to pass.
    void showMilitaryViewBg();
    void showMilitaryViewBg1();
    // Stops the chat polling and the platform's automatic login.
    void end();

    // --- Scene modes ---
    // Shows the elements of scene mode `mode` (0 to 8; others as the last column).
    void showSomeViews(int mode);
    // The scene-switch picture of the mode.
    void updataMainButtonsInfo(int mode);
    // Closes every open tab and building panel, newest first.
    void chkScreenPanel();
    void showNewMailIcon();

    // --- Button handlers ---
    void liangcaoIconBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    // The handlers in this group share one signature, so they can be bound to buttons in the same
    // way. Changing the parameters of one breaks its binding and not just its direct callers.
    void shibingIconBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void jungongIconBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void weiwangIconBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void yinbiIconBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void yushiIconBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void yinbiOpenBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void yushiOpenBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void jungongOpenBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void weiwangOpenBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void liangcaoOpenBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void shibingOpenBtnFuc(engine::Object* sender, unsigned controlEvent = 0);
    void jinbiBuyAction(engine::Object* sender, unsigned controlEvent = 0);
    void activityAction(engine::Object* sender, unsigned controlEvent = 0);
    void mailButtonAction(engine::Object* sender, unsigned controlEvent = 0);
    // The battle history's tab panel; no button of the HUD is bound to it.
    void tuijianBtnAction(engine::Object* sender, unsigned controlEvent = 0);
    void cityHPBtnFc(engine::Object* sender, unsigned controlEvent = 0);
    void cdLabelsButtonAction(engine::Object* sender, unsigned controlEvent = 0);
    void delayShowPanel(engine::Object* sender, unsigned controlEvent = 0);
    // Both order buttons: the order-purchase panel with the record's counts and bonus pictures.
    void junlingBuyAction(engine::Object* sender, unsigned controlEvent = 0);
    // battle!buyToken with the HUD as requester.
    void sendBuyJunlingCommand(engine::Object* sender = nullptr, unsigned controlEvent = 0);
    void huodongAction(engine::Object* sender, unsigned controlEvent = 0);
    void meirijiangliAction(engine::Object* sender, unsigned controlEvent = 0);
    void taskGuideBtnAction(engine::Object* sender, unsigned controlEvent = 0);
    void packGuideBtnAction(engine::Object* sender, unsigned controlEvent = 0);
    void juntuanzhanBtnAction(engine::Object* sender, unsigned controlEvent = 0);
    void quzhanBtnAction(engine::Object* sender, unsigned controlEvent = 0);
    void loginAwardAction(engine::Object* sender, unsigned controlEvent = 0);

    // Task order: a before b when a's status is higher, or at equal status when a's guide order
    // is lower (a strict ordering: equal tasks come before neither).
    static bool compareTaskGuideOrder(engine::Dictionary* a, engine::Dictionary* b);

private:
    // One lookup serves both side menus: the flag picks the menu and the index the button in it.
    // The pointer returned carries no ownership.
    WKButton* cellButton(bool military, int index) const;
    // init sets the real build order, which differs from the order of these declarations: chat
    // roll, bottom-left buttons, right edge, top-left frame, top buttons, top-right frame, badges,
    // menu toggles. The settings and the military backdrop follow after the bars have been
    // updated.
    void buildChatRoll();
    void buildTopLeftFrame();
    void buildTopButtons();
    void buildTopRightFrame();
    void buildBadges();
    void buildBottomLeftButtons();
    void buildRightEdge();
    void buildMenuToggles();
    void buildSettingsAndBlock();
    void buildMilitaryBackdrop();
    // Gives the remembered figures a starting point at the end of the main build. Without it they
    // would still be 0, and a record holding 1200 would look like a rise from 0 to 1200 at the
    // first comparison.
    void takeLastShownValues();
    // Const, so asking whether the menus are at rest cannot itself change a flag or a mark.
    bool allMenusIdle() const;
    // The background step is a pointer to a member of this class, so it runs on this HUD and
    // cannot be a free function or a lambda.
    void startSideMenuOpening(engine::Node* toggle, void (WKMainUIView::*background)());
    // The buttons are sent in one call at a time, so the caller has to say which one is the last;
    // the routine cannot tell from a single button where the run ends.
    void flyIn(engine::Node* button, const engine::Point& from, engine::FiniteTimeAction* move, bool last);
    void fadeOutAndReset(engine::Array* buttons);
    // The member is named by the caller, which lets closing different menus share one fade and
    // still finish in different ways.
    void fadeOutAndCall(engine::Node* background, float seconds, void (WKMainUIView::*member)());
    void closeInternalMenu();
    void closeMilitaryMenu();
    void closeSceneMenu();
    // Reached from requestDidFinish for the getBuyTokenInfo tag, and only when the reply carried
    // no error. The dictionary is handed on as it came, without a null check on the way.
    void answerOrderPrice(engine::Dictionary* data);
    void switchPair(engine::Node* hidden, engine::Node* shown, engine::Object* sender);
    // Takes the address of the stored percentage, so one routine can serve several bars. The bar
    // and the number must belong together: passing yinbiGress_ with &yushiPercent_ would animate
    // from the wrong start and spoil the other bar's next update.
    void startProgress(engine::ProgressTimer* bar, int* stored, float percent);
    // A figure of the record changed: the flash, then the new last-shown value.
    void refreshFigure(engine::Node* label, int* lastShown, int value, const std::string& text);

    // The Refs keep their elements for as long as the HUD holds them, even if an element is taken
    // out of the node tree. A raw pointer from one of the getters carries no such hold and should
    // not be kept beyond the HUD's life.
    engine::Ref<engine::Sprite> zuoImg_;
    engine::Ref<engine::Sprite> youImg_;
    engine::Ref<engine::Sprite> jinbiImg_;
    engine::Ref<WKButton> shezhiButton_;
    engine::Ref<WKButton> mailButton_;
    engine::Ref<WKButton> huodongButton_;
    engine::Ref<WKButton> meirijiangliButton_;
    engine::Ref<WKEffectButton> taskGuideBtn_;
    engine::Ref<WKEffectButton> packGuideBtn_;
    engine::Ref<engine::Sprite> officerImg_;
    engine::Ref<WKLabel> officerLabel_;
    engine::Ref<WKLabel> nameLabel_;
    engine::Ref<WKLabel> levelLabel_;
    engine::Ref<WKView> weiwangImg_;
    engine::Ref<WKValueLabel> weiwangLabel_;
    engine::Ref<WKView> jungongImg_;
    engine::Ref<WKValueLabel> jungongLabel_;
    engine::Ref<WKView> yinbiImg_;
    engine::Ref<WKValueLabel> yinbiLabel_;
    engine::Ref<WKLabel> yinbiMaxLabel_;
    engine::Ref<WKView> yushiImg_;
    // Declared as WKLabel, not WKValueLabel as for the other resources, so a call that exists only
    // on WKValueLabel will not compile for this one.
    engine::Ref<WKLabel> yushiLabel_;
    engine::Ref<WKLabel> yushiMaxLabel_;
    engine::Ref<WKView> liangcaoImg_;
    engine::Ref<WKButton> liangcaoOpenBtn_;
    engine::Ref<WKValueLabel> liangcaoLabel_;
    engine::Ref<WKLabel> liangcaoMaxLabel_;
    engine::Ref<WKView> shibingImg_;
    engine::Ref<WKButton> shibingOpenBtn_;
    engine::Ref<WKButton> shibingIconBtn_;
    engine::Ref<WKValueLabel> shibingLabel_;
    engine::Ref<WKLabel> shibingMaxLabel_;
    engine::Ref<WKValueLabel> jinbiLabel_;
    engine::Ref<engine::Sprite> junlingImg_;
    engine::Ref<WKLabel> junlingLabel_;
    engine::Ref<WKLabel> junlingMaxLabel_;
    engine::Ref<WKButton> junlingByButton_;
    engine::Ref<WKLabel> gongjilingLabel_;
    engine::Ref<WKButton> gongjilingByButton_;
    engine::Ref<WKButton> jungongIconButton_;
    engine::Ref<WKButton> yinbiIconButton_;
    engine::Ref<WKButton> liangcaoIconButton_;
    engine::Ref<WKButton> yinbiOpenButton_;
    engine::Ref<WKButton> jinbiByButton_;
    // Starts true together with a mark of 0. Code that puts the menu back to its first state has
    // to restore both values, since nothing ties them together.
    bool isShowInternalView_ = true;
    int intenalViewMark_ = 0;
    engine::Ref<WKButton> internalButton_;
    engine::Ref<WKButton> internalButtonBg_;
    engine::Ref<WKInternalView> internalView_;
    // Kept separately from the internal menu's pair, so both side menus can be in different states
    // at the same time; allMenusIdle is the common question asked over the menus.
    bool isShowMilitaryView_ = true;
    int militaryViewMark_ = 0;
    engine::Ref<WKButton> militaryButtonBg_;
    engine::Ref<WKButton> militaryButton_;
    engine::Ref<WKMilitaryView> militaryView_;
    bool isShowMainButtonsView_ = true;
    int markMainButtonsView_ = 0;
    engine::Ref<engine::Sprite> currentButtonSkin_;
    engine::Ref<WKButton> mainButtonsButton_;
    engine::Ref<WKMainButtonsView> mainButtonsView_;
    engine::Ref<engine::Sprite> yearSeasonBg_;
    engine::Ref<WKLabel> yearSeasonLabel_;
    // Same starting pair as the other menus, though this one belongs to the countdown list and not
    // to a side menu.
    bool isShowCDLabelsView_ = true;
    int markShowCDLablesView_ = 0;
    engine::Ref<engine::Sprite> cDLabelBg_;
    engine::Ref<WKButton> cDLabelsButton_;
    engine::Ref<WKCDLabelsView> cDLablesView_;
    engine::Ref<WKLabel> cDNumLabel_;
    engine::Ref<WKLabel> cityHpLabel_;
    engine::Ref<WKButton> cityHpByButton_;
    engine::Ref<engine::Sprite> inspireBg_;
    engine::Ref<engine::LabelTTF> inspireLabel_;
    engine::Ref<WKCDTimerLabel> inspireCDlabel_;
    engine::Ref<WKRemindView> remindView_;
    engine::Ref<WKChatRollView> chatRollView_;
    engine::Ref<engine::Sprite> activityPic_;
    engine::Ref<WKEffectButton> activityButton_;
    engine::Ref<WKBubbleView> bubbleView_;
    engine::Ref<engine::Sprite> tuijianPic_;
    engine::Ref<WKEffectButton> tuijianButton_;
    engine::Ref<engine::ProgressTimer> yinbiGress_;
    // Starts at 0, so unless another value is stored first, the bar's first animation in init
    // grows from empty.
    int yinbiPercent_ = 0;
    engine::Ref<engine::ProgressTimer> yushiGress_;
    int yushiPercent_ = 0;
    engine::Ref<engine::ProgressTimer> liangcaoGress_;
    int liangcaoPrecent_ = 0;
    engine::Ref<engine::ProgressTimer> shibingGress_;
    int shibingPrecent_ = 0;
    engine::Ref<engine::ProgressTimer> junlingGress_;
    // Stored for junlingGress_; the methods init calls to fill the bars do not include one for it.
    int junlingPrecent_ = 0;
    engine::Ref<engine::ProgressTimer> jungongGress_;
    int jungongPrecent_ = 0;
    engine::Ref<engine::ProgressTimer> weiwangGress_;
    int weiwangPrecent_ = 0;
    // True from the start, so touches that come before a menu has been opened already take the
    // selection step in hitTest.
    bool isActDone_ = true;
    bool delayMark_ = true;
    // The zeros from here to the city figures are placeholders until takeLastShownValues runs near
    // the end of init; they do not mean that the player has nothing.
    int levelCount_ = 0;
    int junlingCount_ = 0;
    int gongjilingCount_ = 0;
    int jinbiCount_ = 0;
    // Kept next to its current figure because either can change alone: a higher limit with the
    // same amount alters the bar's share but not the amount's label.
    int yinbiMaxCount_ = 0;
    int yinbiCount_ = 0;
    int yushiMaxCount_ = 0;
    int yushiCount_ = 0;
    int liangcaoMaxCount_ = 0;
    int liangcaoCount_ = 0;
    int shibingMaxCount_ = 0;
    int shibingCount_ = 0;
    int jungongCount_ = 0;
    int weiwangCount_ = 0;
    // The city figure has a remembered maximum like the resources, but no progress bar or
    // percentage among these fields.
    int cityHPCount_ = 0;
    int cityHPMaxCount_ = 0;
    // Also known to the shared common timer, from which the destructor removes it. The Ref must
    // still hold the label at that moment, so it must not be cleared before the removal.
    engine::Ref<WKCDTimerLabel> tokenCDLabel_;
    engine::Ref<engine::Sprite> tokenCDBg_;
    bool isShowMeiriJiangli_ = false;
    engine::Ref<WKView> block_;
    // A single position counter for the HUD. Two fly-ins running at once would advance the same
    // number and lose their places, so one has to finish, and the counter has to be reset, before
    // the next begins.
    int flyInIndex = 0;
    // Texts of running flashes, kept until each flash writes its own.
    engine::Ref<engine::Array> flashTexts_;
    // The jumps left of the running shake.
    int shakeCount_ = 0;
};
