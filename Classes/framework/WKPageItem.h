// One tab of a tab panel: the page's layout, the tab's two pictures, the player level it needs
// and the sprite sheets that stay loaded while its page is shown.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class String;
}  // namespace engine

class WKPageItem : public engine::Object {
public:
    // Pictures are file names under "tabs/"; `layout` is a path such as "ui/zhengshou".
    static WKPageItem* create(const std::string& layout, const std::string& tabImage,
                              const std::string& tabImageSelected, int level);

    WKPageItem();
    // Gives back the sheets it holds.
    ~WKPageItem() override;
    bool init() { return true; }

    virtual int getLevelRequired() const { return levelRequired_; }
    virtual void setLevelRequired(int level) { levelRequired_ = level; }
    virtual engine::String* getCcbFile() const;
    virtual void setCcbFile(engine::String* layout);
    virtual engine::String* getTabImage() const;
    virtual void setTabImage(engine::String* picture);
    virtual engine::String* getTabImageSelected() const;
    virtual void setTabImageSelected(engine::String* picture);
    // Sheet path to "1"; null until the first sheet is added.
    virtual engine::Dictionary* getPakResFile() const;
    virtual void setPakResFile(engine::Dictionary* sheets);

    // Adds a sheet (a second time keeps one entry).
    void addPakResFile(const std::string& path);
    // Loads every sheet and takes one reference on each through the resource manager. An entry
    // holds at most one reference per sheet: loading again while loaded changes nothing.
    void loadPakResFile();
    // Drops the references this entry took; nothing when it holds none, so an entry never
    // unloads a sheet another page still shows.
    void removePakResFile();

private:
    int levelRequired_ = 0;
    engine::Ref<engine::String> ccbFile_;
    engine::Ref<engine::String> tabImage_;
    engine::Ref<engine::String> tabImageSelected_;
    engine::Ref<engine::Dictionary> pakResFile_;
    bool holdsSheets_ = false;
};
