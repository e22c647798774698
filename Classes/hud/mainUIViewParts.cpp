// The helpers the files of the main HUD share.
#include "hud/mainUIViewParts.h"

#include "engine/actions/CallFunc.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "hud/WKMainUIView.h"

#include <cstdarg>
#include <cstdio>

namespace mainUIViewParts {

namespace {

// Searched for as a plain piece of text in the defence report, so it has to match the report's
// wording character for character.
constexpr const char* kCityAttacked = "主城受到攻击";
// Shown against the order counts when the record carries no maximum.
constexpr int kDefaultOrderMax = 50;

// Decides by a slash anywhere in the name: "ui/a.png" counts as a file, "a.png" as a frame. The
// name must not be null, since a string is built from it.
bool isFolderPath(const char* picture)
{
    return std::string(picture).find('/') != std::string::npos;
}

// The nine-slice counterpart of makeSprite, but without its fallback: the result can be null and
// setPictures has to test it.
engine::Scale9Sprite* makeNineSlice(const char* picture)
{
    if (isFolderPath(picture)) return engine::Scale9Sprite::create(picture);
    return WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(picture);
}

}  // namespace

std::string format(const char* pattern, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

// Read anew from the manager at each call rather than kept. goldTotal, nameOf and
// deffDataTellsOfAttack use the record without a null test, so their callers must make sure there
// is one.
WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

engine::Sprite* makeSprite(const char* picture)
{
    engine::Sprite* sprite = isFolderPath(picture)
                                 ? engine::Sprite::create(picture)
                                 : WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(picture);
    return sprite ? sprite : engine::Sprite::create();
}

void setPictures(engine::ControlButton* button, const char* normal, const char* highlighted, const char* disabled)
{
    // Each state is set on its own: a picture that cannot be loaded leaves that state's background
    // as it was, and the others are still set.
    if (engine::Scale9Sprite* sprite = makeNineSlice(normal))
        button->setBackgroundSpriteForState(sprite, engine::kControlStateNormal);
    if (engine::Scale9Sprite* sprite = makeNineSlice(highlighted))
        button->setBackgroundSpriteForState(sprite, engine::kControlStateHighlighted);
    // The test has to come before makeNineSlice, which cannot take a null name.
    if (disabled) {
        if (engine::Scale9Sprite* sprite = makeNineSlice(disabled))
            button->setBackgroundSpriteForState(sprite, engine::kControlStateDisabled);
    }
}

std::string orderText(int count, int maximum)
{
    // A maximum of 0 or below counts as not given: 3 with 0 gives "3/50", 3 with 60 gives "3/60".
    // The count is not capped, so 70 with 60 shows "70/60".
    return format("%d/%d", count, maximum > 0 ? maximum : kDefaultOrderMax);
}

int goldTotal(WKPlayerInfo* info)
{
    return info->getSys_gold() + info->getUser_gold();
}

std::string nameOf(WKPlayerInfo* info)
{
    engine::String* name = info->getPlayername();
    return name ? name->getString() : std::string();
}

bool deffDataTellsOfAttack(WKPlayerInfo* info)
{
    engine::String* data = info->getDeffData();
    // The phrase may stand anywhere in the report. A record without a report counts as no attack.
    return data && data->getString().find(kCityAttacked) != std::string::npos;
}

void setVisibleIf(engine::Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}

int intOf(engine::Dictionary* dictionary, const char* key)
{
    engine::String* value = dictionary ? dictionary->valueForKey(key) : nullptr;
    return value ? value->intValue() : 0;
}

WKButton* greenButton(engine::Object* target, engine::ControlSelector handler)
{
    // Made without an info dictionary. The handler is attached just when the button exists, and
    // the caller has to test for null as well.
    WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
    if (button) button->addTargetWithActionForControlEvents(target, handler, engine::kControlEventTouchUpInside);
    return button;
}

engine::CallFunc* callBack(WKMainUIView* hud, void (WKMainUIView::*member)())
{
    // The member pointer is turned into the engine's selector type here, so the menus can name
    // plain HUD members that take no arguments.
    return engine::CallFunc::create(hud, engine::selector<engine::CallFuncSelector>(member));
}

unsigned countOf(engine::Array* buttons)
{
    return buttons ? buttons->count() : 0;
}

engine::Node* nodeAt(engine::Array* buttons, unsigned index)
{
    // The index is checked before the list is read, and the cast gives null for an entry that is
    // not a node, so a loop up to countOf still has to test what it gets.
    return buttons && index < buttons->count() ? dynamic_cast<engine::Node*>(buttons->objectAtIndex(index)) : nullptr;
}

}  // namespace mainUIViewParts
