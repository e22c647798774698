// The jade and gem sale panel.
#include "events/WKYushiQingxiaoActivity.h"

#include "core/WKWebServiceClient.h"
#include "events/eventPanelHelpers.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/replyValues.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace {

// This is only a starting size: requestDidFinish appends further entries when a reply lists more
// groups.
constexpr int kInitialGroups = 4;

}  // namespace

WKYushiQingxiaoActivity* WKYushiQingxiaoActivity::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKYushiQingxiaoActivity>(layoutFile, dictionary);
}

WKYushiQingxiaoActivity::WKYushiQingxiaoActivity() = default;
WKYushiQingxiaoActivity::~WKYushiQingxiaoActivity() = default;

const char* WKYushiQingxiaoActivity::getClassName() const
{
    return "WKYushiQingxiaoActivity";
}

bool WKYushiQingxiaoActivity::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    // When the layout fails to load, the method leaves before the request is sent, so no reply is
    // asked for on behalf of a panel that create() gives up.
    if (!WKInfoPanel::init(layoutFile, dictionary, nullptr)) return false;
    engine::Array* counts = engine::Array::create();
    // Starting at "0" keeps the first reply quiet: a group already at 0 equals its remembered
    // count and is not announced as just sold out.
    for (int i = 0; i < kInitialGroups; ++i) counts->addObject(engine::String::create("0"));
    setgoodNumleftArray(counts);
    // The same word is both the command and the tag of the reply, and requestDidFinish recognises
    // the answer by that tag. The counts are set before this so that they are ready for it.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "dumpEvent", kDetailTag, nullptr, kDetailTag,
                                                                 true);
    setIsMutex(false);
    return true;
}

engine::Array* WKYushiQingxiaoActivity::getgoodNumleftArray() const { return goodNumleftArray_; }
void WKYushiQingxiaoActivity::setgoodNumleftArray(engine::Array* counts) { goodNumleftArray_ = counts; }

void WKYushiQingxiaoActivity::controlAction(engine::Object* control)
{
    WKInfoPanel::controlAction(control);
}

// Both accepted replies take the same path: read the goods type, lift the groups to the top level,
// compare each count with the remembered one, show the messages gathered, then reload the page.
// Only "buy" adds the success message.
void WKYushiQingxiaoActivity::requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error)
{
    // The page held the tapped buy button off while its request ran; it may be used again.
    setCurrentControlEnabled(true);
    // An error ends the handling here, so the remembered counts and the page stay as the last good
    // reply left them.
    if (showEventError(error)) return;
    const bool bought = eventTagIs(tag, kBuyTag);
    if (!bought && !eventTagIs(tag, kDetailTag)) return;
    engine::Array* messages = engine::Array::create();
    if (bought) messages->addObject(engine::String::create("购买成功！"));
    // The type is set before the groups are read, because it decides whether they are read at all
    // (it must be above 0) and which sold-out text is used.
    setGoodType(replyInt(dictionary, "goodtype"));
    engine::Dictionary* goods = dictionary ? dynamic_cast<engine::Dictionary*>(dictionary->objectForKey("goodlist"))
                                           : nullptr;
    // A lone group is a list of one; the remembered counts grow with the groups listed.
    engine::Array* groups = goods && goodType_ > 0 ? eventListOf(goods, "good") : nullptr;
    // A non-null list implies a non-null dictionary, which is why the loop can write to the
    // dictionary without testing it again.
    if (groups && goodNumleftArray_) {
        for (unsigned i = 0; i < groups->count(); ++i) {
            auto* group = dynamic_cast<engine::Dictionary*>(groups->objectAtIndex(i));
            // A skipped entry still uses up its index, so the later groups keep their own
            // "good<i>" key and their own remembered count.
            if (!group) continue;
            dictionary->setObject(group, "good" + std::to_string(i));
            const int left = replyInt(group, "numleft");
            while (goodNumleftArray_->count() <= i) goodNumleftArray_->addObject(engine::String::create("0"));
            auto* before = dynamic_cast<engine::String*>(goodNumleftArray_->objectAtIndex(i));
            const int previous = before ? before->intValue() : 0;
            // With 3 remembered and 0 in the reply the group is announced; the next reply with 0
            // finds 0 remembered and says nothing. A restocked group, 0 to 5, is only stored.
            if (left != previous && left == 0) {
                messages->addObject(engine::String::create(goodType_ == 2 ? "此组玉石已经售完！" : "此组宝石已经售完！"));
            }
            // The count is stored after the comparison, as text, since the next reply reads it
            // back through intValue().
            goodNumleftArray_->replaceObjectAtIndex(i, engine::String::create(std::to_string(left)));
        }
    }
    if (messages->count() > 0) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithStringArray(messages,
                                                                                       engine::Color3B(255, 255, 255));
    }
    // The reload comes last because the page is given the dictionary with the "good<i>" entries
    // that the loop has just added.
    if (WKInfoPanelPage* page = getContentView()) page->reloadControls(dictionary);
}

void WKYushiQingxiaoActivity::customDict() {}

void WKYushiQingxiaoActivity::show()
{
    WKPanel::show(nullptr);
}
