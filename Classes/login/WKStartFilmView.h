// The server-choice screen after the splash: once the platform login is there it fetches the
// server list, the notice and the announcements from the login site, and shows the recommended
// server, the two most recent ones and, on demand, every server two to a row.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class LabelTTF;
class Sprite;
class TableView;
}  // namespace engine

class WKButton;
class WKLabel;
class WKSeverListCell;
class WKSeverListView;

// Acts as data source and delegate of its own table, and as the target of its own web requests.
// State is held in plain properties; changing one does not redraw anything, so the matching load
// or freshViews call has to follow.
class WKStartFilmView : public WKView, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // The tags go out with the requests and come back with the replies, where they are compared as
    // text; they must stay different from each other.
    static constexpr const char* kServerListTag = "get DTServer list";
    static constexpr const char* kNoticeTag = "get Notice info";
    static constexpr const char* kActivityTag = "get activity info";

    static WKStartFilmView* create();
    WKStartFilmView();
    const char* getClassName() const override;
    bool init() override;

    // 0 means the recommended and recent servers, anything else the full list. allSeverAcc
    // switches between 0 and 1.
    virtual int getServerBtnType() const { return serverBtnType_; }
    virtual void setServerBtnType(int type) { serverBtnType_ = type; }
    virtual int getDuration() const { return duration_; }
    // Time for one pass of the background at scale 1; moveBgImg multiplies it by the window's
    // larger scale.
    virtual void setDuration(int seconds) { duration_ = seconds; }
    virtual engine::Array* getBgImgArray() const;
    virtual void setBgImgArray(engine::Array* pictures);
    // Scaled width of the first three background pictures, cut to a whole number: the distance of
    // one pass.
    virtual int getMoveByLength() const { return moveByLength_; }
    virtual void setMoveByLength(int length) { moveByLength_ = length; }
    virtual WKButton* getBeginBtn() const;
    virtual void setBeginBtn(WKButton* button);
    virtual engine::ControlButton* getAllSeverBtn() const;
    virtual void setAllSeverBtn(engine::ControlButton* button);
    virtual engine::Sprite* getAllSeverListBg() const;
    virtual void setAllSeverListBg(engine::Sprite* frame);
    virtual engine::Sprite* getRecentServerBg() const;
    virtual void setRecentServerBg(engine::Sprite* frame);
    virtual engine::Sprite* getRecommandServerBg() const;
    virtual void setRecommandServerBg(engine::Sprite* frame);
    virtual WKSeverListView* getSeverlistView() const;
    virtual void setSeverlistView(WKSeverListView* view);
    virtual engine::TableView* getSeverListTableView() const;
    virtual void setSeverListTableView(engine::TableView* table);
    virtual engine::Dictionary* getDefaultSever() const;
    virtual void setDefaultSever(engine::Dictionary* server);
    virtual engine::Array* getAllSeverArray() const;
    // Must not be given null, because the table callbacks read the array unchecked. Call
    // reloadData on the table afterwards, or its row count no longer fits the array.
    virtual void setAllSeverArray(engine::Array* servers);
    virtual engine::LabelTTF* getWelcomLabel() const;
    virtual void setWelcomLabel(engine::LabelTTF* label);
    virtual WKLabel* getNoticeLabel() const;
    virtual void setNoticeLabel(WKLabel* label);
    virtual WKSeverListCell* getRecentSever1() const;
    virtual void setRecentSever1(WKSeverListCell* cell);
    virtual WKSeverListCell* getRecentSever2() const;
    virtual void setRecentSever2(WKSeverListCell* cell);
    virtual WKSeverListCell* getRecomandSever() const;
    virtual void setRecomandSever(WKSeverListCell* cell);

    // An empty text means failure, and only then is error looked at.
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    // Gives null only if a new row cannot be created; otherwise each of the two cells is either
    // filled or hidden.
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    // Two servers a row: as many rows as it takes, so an even count ends on a full row.
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    // Sets the start button; true also loads the server list.
    virtual void enableStartBtn(bool flag);
    // False as well when there is no start button.
    bool isStartBtnEnabled() const;
    // The three login-site requests, only with a platform login.
    void loadServerList();
    // The three button actions ignore both arguments, so code may call them directly with a null
    // sender.
    void allSeverAcc(engine::Object* sender, unsigned controlEvent = 0);
    void beginBtnAction(engine::Object* sender, unsigned controlEvent = 0);
    void changeAcc(engine::Object* sender, unsigned controlEvent = 0);
    // This and loadRecommandSever read the server array, so they belong after it has been set and
    // before freshViews.
    void loadRecentSever();
    void loadRecommandSever();
    void freshViews();
    void initBgImgPointX();
    // Expects the pictures to be lined up by initBgImgPointX; once started, it repeats through
    // moveBgImgFinished.
    void moveBgImg();
    void moveBgImgFinished(engine::Node* sender);

private:
    void onServerList(engine::Dictionary* reply);
    // Does nothing if either argument is null.
    void fillCell(WKSeverListCell* cell, engine::Dictionary* server);

    int serverBtnType_ = 0;
    // Has no initial value here; the constructor gives it one.
    int duration_;
    engine::Ref<engine::Array> bgImgArray_;
    int moveByLength_ = 0;
    engine::Ref<WKButton> beginBtn_;
    engine::Ref<engine::ControlButton> allSeverBtn_;
    // The three frames are children of the server list layer and stay null if that layer could not
    // be made.
    engine::Ref<engine::Sprite> allSeverListBg_;
    engine::Ref<engine::Sprite> recentServerBg_;
    engine::Ref<engine::Sprite> recommandServerBg_;
    engine::Ref<WKSeverListView> severlistView_;
    engine::Ref<engine::TableView> severListTableView_;
    engine::Ref<engine::Dictionary> defaultSever_;
    engine::Ref<engine::Array> allSeverArray_;
    engine::Ref<engine::LabelTTF> welcomLabel_;
    engine::Ref<WKLabel> noticeLabel_;
    // These cells sit in the recent and recommended frames, and are null when their frame is.
    engine::Ref<WKSeverListCell> recentSever1_;
    engine::Ref<WKSeverListCell> recentSever2_;
    engine::Ref<WKSeverListCell> recomandSever_;
};
