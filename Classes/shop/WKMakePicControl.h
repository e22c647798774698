// The weaving workshop's cloth picture: the picture named by a path pattern filled with the
// value at the control's data key, an optional "点击换布" strip at its foot, and a picker button
// over it whose pick shows the chosen cloth and stores its id in the weave parameters.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
class Object;
class Scale9Sprite;
class String;
}  // namespace engine

class WKObjectPickButton;

class WKMakePicControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kPictureTag = 100;
    static constexpr int kPickButtonTag = 99;
    // Nodes of the parent (the workshop page).
    static constexpr int kFirstClothTag = 4001;
    static constexpr int kLastClothTag = 4007;
    static constexpr int kWeaveButtonTag = 9999;
    // The longest value the path pattern takes.
    static constexpr size_t kMaxValueLength = 32;

    // Null when initialisation fails.
    static WKMakePicControl* create();

    WKMakePicControl();
    ~WKMakePicControl() override;
    const char* getClassName() const override;

    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    // 0: the whole value fills the path; 1: only its first character.
    virtual int getScheme() const { return scheme_; }
    virtual void setScheme(int scheme) { scheme_ = scheme; }
    virtual bool getHaveMark() const { return haveMark_; }
    virtual void setHaveMark(bool mark) { haveMark_ = mark; }
    virtual engine::Dictionary* getPostValue() const;
    virtual void setPostValue(engine::Dictionary* value);
    virtual WKObjectPickButton* getPickBtn() const;
    virtual void setPickBtn(WKObjectPickButton* button);
    // Its first "&" takes the value, its first "^" a line feed.
    virtual engine::String* getPicPath() const;
    virtual void setPicPath(engine::String* path);
    virtual engine::Scale9Sprite* getMarkPic() const;
    virtual void setMarkPic(engine::Scale9Sprite* strip);
    virtual engine::LabelTTF* getMarkLabel() const;
    virtual void setMarkLabel(engine::LabelTTF* label);
    using WKControlConfig::reloadData;
    // Nothing without a value, without a pattern, or for a value that is no plain name.
    void reloadData(engine::Dictionary* data) override;

    // The picker button's action after a pick.
    void buttonTapped(engine::Object* pickButton, unsigned controlEvents);
    // The picker button over the whole control, once; its picker layout is `ccb`.
    void makePickButton(const std::string& ccb);

private:
    void showMark();

    int scheme_ = 0;
    bool haveMark_ = false;
    engine::Ref<engine::Dictionary> postValue_;
    engine::Ref<WKObjectPickButton> pickBtn_;
    engine::Ref<engine::String> picPath_;
    engine::Ref<engine::Scale9Sprite> markPic_;
    engine::Ref<engine::LabelTTF> markLabel_;
};

// The first whole UTF-8 character of the text ("" for an empty text; a broken lead byte is
// taken alone).
std::string firstCharacter(const std::string& text);
