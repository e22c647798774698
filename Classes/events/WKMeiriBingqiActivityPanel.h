// The daily weapon quiz: sets of questions answered from lists, their results, and at the end a
// reward picked by quality and type. Each stage is a sub-view of the layout.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
class String;
}  // namespace engine

class WKSubView;

class WKMeiriBingqiActivityPanel : public WKInfoPanel {
public:
    // Null when the info panel does not initialise.
    static WKMeiriBingqiActivityPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);
    WKMeiriBingqiActivityPanel();
    ~WKMeiriBingqiActivityPanel() override;
    const char* getClassName() const override { return "WKMeiriBingqiActivityPanel"; }

    virtual void show();
    using WKInfoPanel::show;
    virtual WKSubView* getZhunbeiView() const { return zhunbeiView_.get(); }
    virtual void setZhunbeiView(WKSubView* view);
    virtual WKSubView* getDatiView() const { return datiView_.get(); }
    virtual void setDatiView(WKSubView* view);
    virtual WKSubView* getTijiaoView() const { return tijiaoView_.get(); }
    virtual void setTijiaoView(WKSubView* view);
    virtual WKSubView* getNextView() const { return nextView_.get(); }
    virtual void setNextView(WKSubView* view);
    virtual WKSubView* getPinzhiView() const { return pinzhiView_.get(); }
    virtual void setPinzhiView(WKSubView* view);
    virtual WKSubView* getSuipianView() const { return suipianView_.get(); }
    virtual void setSuipianView(WKSubView* view);
    virtual WKSubView* getJiangliView() const { return jiangliView_.get(); }
    virtual void setJiangliView(WKSubView* view);
    virtual WKSubView* getJieshuView() const { return jieshuView_.get(); }
    virtual void setJieshuView(WKSubView* view);
    virtual engine::Array* getRewardArray() const;
    virtual void setRewardArray(engine::Array* rewards);
    virtual engine::Dictionary* getRewardDict() const;
    virtual void setRewardDict(engine::Dictionary* rewards);
    virtual engine::String* getRewardPic() const;
    virtual void setRewardPic(engine::String* picture);

    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override {}

    // The rewards of a quality, keyed "type%d", shown in the type choice.
    void makeRewardDict(int quality);
    // Asks for the reward of that type of the chosen quality; nothing when none is offered.
    void selectRewardType(int type);

private:
    void showView(WKSubView* view, bool shown);
    void clearChosenAnswers();

    engine::Ref<WKSubView> zhunbeiView_;
    engine::Ref<WKSubView> datiView_;
    engine::Ref<WKSubView> tijiaoView_;
    engine::Ref<WKSubView> nextView_;
    engine::Ref<WKSubView> pinzhiView_;
    engine::Ref<WKSubView> suipianView_;
    engine::Ref<WKSubView> jiangliView_;
    engine::Ref<WKSubView> jieshuView_;
    engine::Ref<engine::Array> rewardArray_;
    engine::Ref<engine::Dictionary> rewardDict_;
    engine::Ref<engine::String> rewardPic_;
};
