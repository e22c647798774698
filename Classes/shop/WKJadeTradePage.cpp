/*
 * Turns a choice on the strip of jade kinds into the state that later requests use: controlAction
 * puts the offer's id into the root dictionary and the kind into chosenKind_. loadPageData copies
 * that kind into the page's parameters, and __requestDidFinish adds derived values to the reply
 * before the base page handles it. A successful buy resets both parts of the choice.
 */
#include "shop/WKJadeTradePage.h"

#include "core/keyPaths.h"
#include "framework/plainIds.h"
#include "shop/WKJadeList.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstring>

namespace {

bool isTag(const char* tag, const char* name)
{
    return tag && std::strcmp(tag, name) == 0;
}

}  // namespace

WKJadeTradePage* WKJadeTradePage::create()
{
    return engine::createAutoreleased<WKJadeTradePage>();
}

WKJadeTradePage::WKJadeTradePage() = default;
WKJadeTradePage::~WKJadeTradePage() = default;

const char* WKJadeTradePage::getClassName() const { return "WKJadeTradePage"; }

engine::Array* WKJadeTradePage::getJades() const { return jades_; }
void WKJadeTradePage::setJades(engine::Array* jades) { jades_ = jades; }

engine::ControlSelector WKJadeTradePage::onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName)
{
    // A null name, another target or another selector ends here with null, so only this page's own
    // "controlAction" reaches the resolver of WKView.
    if (target != static_cast<engine::Object*>(this) || !selectorName || std::strcmp(selectorName, "controlAction") != 0)
        return nullptr;
    return WKView::onResolveCCBCCControlSelector(target, selectorName);
}

void WKJadeTradePage::controlAction(engine::Object* control)
{
    WKPanelPage::controlAction(control);
    // A sender that is not the strip, or a strip without an item, leaves the earlier choice as it
    // was.
    auto* strip = dynamic_cast<WKJadeList*>(control);
    engine::Dictionary* item = strip ? strip->getDictValue() : nullptr;
    if (!item) return;
    engine::Dictionary* root = getRootDict();
    auto* offer = dynamic_cast<engine::Dictionary*>(item->objectForKey("playerrawmaterialdto"));
    // Only a plain id goes into the buy request; a kind without an offer leaves none behind.
    engine::String* id = offer ? plainIdText(dynamic_cast<engine::String*>(offer->objectForKey("id")), "raw jade offer")
                               : nullptr;
    if (root) {
        if (id) {
            root->setObject(id, "itemid");
        } else {
            root->removeObjectForKey("itemid");
        }
    }
    int mid = 0;
    auto* kind = dynamic_cast<engine::String*>(item->objectForKey("mid"));
    // A "mid" that is no plain id keeps the previous kind; 0 means that no kind is chosen.
    if (kind && plainIdOf(kind->getString(), &mid)) chosenKind_ = mid;
}

void WKJadeTradePage::loadPageData()
{
    if (chosenKind_ > 0) {
        engine::Dictionary* posts = getOtherPosts();
        if (!posts) {
            posts = engine::Dictionary::create();
            setOtherPosts(posts);
        }
        posts->setObject(engine::String::create("20"), "count");
        posts->setObject(engine::String::createWithFormat("%d", chosenKind_), "mid");
        posts->setObject(engine::String::create("0"), "page");
    }
    WKPanelPage::loadPageData();
}

void WKJadeTradePage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const bool failed = error && error[0] != '\0';
    if (!failed && isTag(tag, kBuyTag)) {
        chosenKind_ = 0;
        if (engine::Dictionary* root = getRootDict()) root->removeObjectForKey("itemid");
    } else if (!failed && isTag(tag, kPageDataTag) && data) {
        jades_ = arrayForKey(data, "playerrawmaterialdto");
        if (engine::Dictionary* main = dictForKey(data, "rawmaterialmain")) {
            if (engine::Object* id = main->objectForKey("id")) data->setObject(id, "rawmaterialmainid");
            // Shown only: the server prices a purchase itself.
            const long long price = integerForKey(main, "price");
            // Computed in long long and stored as text: a price of 100 gives "101" and "110". Both
            // must be in data before the base call below hands it on.
            data->setObject(engine::String::createWithFormat("%lld", price + 1), "price1");
            data->setObject(engine::String::createWithFormat("%lld", price + 10), "price10");
        }
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
}
