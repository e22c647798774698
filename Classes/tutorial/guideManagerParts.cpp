/*
 * Small lookups and conversions that turn absent or wrongly typed data into a plain default.
 * Dictionary reads go through textOf, and entryInt passes that text on to toInt, so a missing row,
 * key or string ends as 0 and looks the same as a stored "0". topLayer passes on a missing main
 * scene as null, which its callers must test for.
 */
#include "tutorial/guideManagerParts.h"

#include "core/numbers.h"

namespace guideManagerParts {

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

int toInt(const std::string& text)
{
    // strtoll stops at the first character that is no digit and stays at the 64-bit limit on
    // overflow: "12ab" gives 12, "ab" gives 0.
    return clampToInt(std::strtoll(text.c_str(), nullptr, 10));
}

float toFloat(const std::string& text)
{
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

bool isPlainInteger(const std::string& text)
{
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // A lone "-" has size 1 and start 1 and is refused. Eighteen digits fit a signed 64-bit
    // integer, so a text that passes can be parsed without overflow.
    if (text.size() <= start || text.size() - start > 18) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

std::string decimal(int value)
{
    return std::to_string(value);
}

engine::String* text(const std::string& value)
{
    return engine::String::create(value);
}

std::string textOf(engine::Object* object)
{
    // The cast gives null both for a null object and for one that is not a String, so one test
    // covers both.
    auto* value = dynamic_cast<engine::String*>(object);
    return value ? value->getString() : std::string();
}

std::string entry(engine::Dictionary* row, const char* key)
{
    return row ? textOf(row->objectForKey(key)) : std::string();
}

int entryInt(engine::Dictionary* row, const char* key)
{
    return toInt(entry(row, key));
}

engine::Array* entryArray(engine::Dictionary* reply, const char* key)
{
    // A value of another type answers null, just like a missing key.
    return reply ? dynamic_cast<engine::Array*>(reply->objectForKey(key)) : nullptr;
}

engine::Dictionary* tempInfo()
{
    return WKPlayerDataManager::sharedInstance()->getTempInfo();
}

std::string tempText(const char* key)
{
    engine::Dictionary* temp = tempInfo();
    return temp ? textOf(temp->objectForKey(key)) : std::string();
}

void setTemp(const char* key, const std::string& value)
{
    // Without the temporary dictionary the value is dropped silently.
    if (engine::Dictionary* temp = tempInfo()) temp->setObject(text(value), key);
}

WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

TarvoMainScene* mainScene()
{
    return TarvoMainScene::currentMainScene();
}

engine::Node* topLayer()
{
    TarvoMainScene* main = mainScene();
    return main ? main->getTopLayer() : nullptr;
}

engine::Node* hud()
{
    return findGuideNode(guideScreens::kHudView);
}

engine::Size windowSize()
{
    return engine::Director::getInstance()->getVisibleSize();
}

engine::Sprite* spriteOrEmpty(const std::string& file)
{
    // The path is checked before loading; a refused path and a failed load both end in a blank
    // sprite.
    engine::Sprite* sprite = isPlainPicturePath(file) ? engine::Sprite::create(file) : nullptr;
    return sprite ? sprite : engine::Sprite::create();
}

void press(engine::Node* node, engine::ControlEvent event)
{
    if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
        // An action may take the button off the screen; the extra reference keeps it until the
        // sending is done.
        engine::Ref<engine::ControlButton> held(button);
        button->sendActionsForControlEvents(event);
    }
}

bool isGeneralTile(engine::Node* node)
{
    // Compares the reported class name, so a subclass that answers another name does not count.
    return node && std::strcmp(node->getClassName(), "WKGroupItem") == 0;
}

bool isHudTableName(const std::string& name, bool forPress)
{
    // The lists are not interchangeable: marking knows "yinbiIcon", "shibingIconBtn" and
    // "jungongIcon", while pressing knows "yinbi" and "shibingIcon" and has no entry for the last.
    // A new name meant for both uses must go into both.
    static const char* const kMark[] = {"taskGuide", "packGuide", "buyJunling", "chongzhi", "xiaomishu",
                                        "buyBuilding", "shezhi", "yinbiIcon", "jungongIcon", "liangcaoIcon",
                                        "chat", "mail", "liangcaoOpenBtn", "shibingOpenBtn", "shibingIconBtn"};
    static const char* const kPress[] = {"taskGuide", "packGuide", "buyJunling", "chongzhi", "xiaomishu",
                                         "buyBuilding", "shezhi", "yinbi", "liangcaoIcon", "chat",
                                         "mail", "liangcaoOpenBtn", "shibingOpenBtn", "shibingIcon"};
    if (forPress) {
        for (const char* known : kPress)
            if (name == known) return true;
    } else {
        for (const char* known : kMark)
            if (name == known) return true;
    }
    return false;
}

engine::Node* chatToggle()
{
    return guideChatToggle();
}


}  // namespace guideManagerParts
