// The forge item list every forge view of the blacksmith carries ("equip_list"): a horizontal
// strip of item pictures. Choosing one exposes its row (dictionary value) and store id (string
// value), tells the view by a value-changed event and refreshes the blacksmith's item view.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <map>
#include <string>

namespace engine {
class Dictionary;
class ScrollView;
class Texture2D;
}  // namespace engine
class WKSprite;
class WKWupinList;

using WKWupinListScheme = int;

class WKWupinItem : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kSelectionTag = 100;

    // One item picture of `row`; null when the sprite does not initialise.
    static WKWupinItem* _groupItem(WKWupinListScheme scheme, engine::Dictionary* row, engine::Object* target,
                                   engine::CallFuncSelector selector);
    const char* getClassName() const override;

    // The list; held weakly (the list owns its items).
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    virtual engine::Dictionary* getItemInfo() const;
    virtual void setItemInfo(engine::Dictionary* row);
    virtual engine::Dictionary* getDict() const;
    virtual void setDict(engine::Dictionary* row);
    virtual engine::CallFuncSelector getSelector() const { return selector_; }
    virtual void setSelector(engine::CallFuncSelector selector) { selector_ = selector; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }

    // The picture of the current row (a refused name shows none).
    void updateWupinPic();
    // This item becomes its list's chosen item.
    void selectCell();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // A dragged item stays where it is.
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    WKWupinList* list() const;

    engine::WeakRef<engine::Object> target_;
    engine::Ref<engine::Dictionary> itemInfo_;
    engine::Ref<engine::Dictionary> dict_;
    engine::CallFuncSelector selector_ = nullptr;
    int index_ = 0;
};

class WKWupinList : public WKControl, public WKControlConfig, public engine::ScrollViewDelegate {
public:
    static constexpr int kScrollTag = 1001;
    static constexpr float kPitch = 102;

    static WKWupinList* create();
    WKWupinList();
    ~WKWupinList() override;
    const char* getClassName() const override;
    bool init() override;

    // Rebuilds every item from the rows at the data key (nothing changes without them).
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    virtual engine::ScrollView* getScrollView() const;
    virtual void setScrollView(engine::ScrollView* view);
    virtual WKWupinItem* getSelectItem() const;
    virtual void setSelectItem(WKWupinItem* item);
    virtual int getMarkIndex() const { return markIndex_; }
    virtual void setMarkIndex(int storeId) { markIndex_ = storeId; }
    virtual WKSprite* getJiantou() const;
    virtual void setJiantou(WKSprite* arrow);
    virtual WKWupinListScheme getScheme() const { return scheme_; }
    virtual void setScheme(WKWupinListScheme scheme) { scheme_ = scheme; }
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void initUI();
    // The chosen item's row and store id become the binding values.
    void techInfo();
    // The melt flag (scheme 1), the value-changed event and the blacksmith's item view.
    void selectTech();
    // While set, scrolling does not save the offset.
    void setKeepsOffset(bool keep) { keepsOffset_ = keep; }
    int getContentWidth() const { return contentWidth_; }
    // The texture of a picture file, looked up once per list (a rebuild makes hundreds of the
    // same few pictures); null when it does not load.
    engine::Texture2D* texture(const std::string& path);

private:
    std::map<std::string, engine::Ref<engine::Texture2D>> textures_;
    engine::Ref<engine::ScrollView> scrollView_;
    engine::Ref<WKWupinItem> selectItem_;
    int markIndex_ = 0;
    engine::Ref<WKSprite> jiantou_;
    WKWupinListScheme scheme_ = 0;
    int savedOffset_ = 0;
    bool keepsOffset_ = false;
    int contentWidth_ = 0;
};
