// Object pickers: picks, the page's commands, the reshaping of candidate lists and their sort.
#include "framework/WKObjectPicker.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/displayConditions.h"
#include "framework/sortTexts.h"
#include "framework/frameworkHooks.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

// Carries a tapped candidate or a finished command from the popup's page to the delegate, and
// reshapes candidate lists before the page shows them. A control with data and no command goes
// straight to the delegate; any other runs as a page command whose reply comes back to
// `__requestDidFinish`. There a "page data" reply is merged with what the page already knew,
// reshaped by `dealRootDict` and bound to the controls, while another tagged reply ends the
// picking. The scheme, its dictionary and the general's id must therefore be set before the list
// reply arrives. Sorting shares this one key variable, which is set only while `sortUsingKey`
// runs.
engine::String* _currentListSortKey2 = nullptr;

namespace {

constexpr const char* kPageDataTag = "page data";

struct Introduction {
    const char* name;
    const char* intro;
};

// A row is found by comparing its name byte for byte with the result of
// `chgInitializeGeneralName`, so a name here must be spelled exactly as that function returns it.
const Introduction kIntroductions[] = {
    {"汐雨", "孙权堂妹，自幼研习祖传之兵法，颇有心得。黄巾寇起，江南大乱，湖匪猖獗。女眷之船被困于潘阳湖，汐雨命军士缚棉布于长矛之端，浸以油脂，以火点燃，投掷敌船，火随风势，贼军大乱。"},
    {"霜雪", "夏侯氏族人，自幼熟读兵书，喜阵法谋略，深得曹操喜爱。兖州张武陈孙之乱，率五百轻骑前往讨之，霜雪精通奇袭之道，长夜袭敌军，神出鬼没，避敌之锋芒，击敌之软肋，敌溃不成军。"},
    {"凌澈", "山东定陶人，初为甘夫人侍女，因聪明伶俐，深得夫人喜爱。随军征讨荆州黄巾军。单人单骑，红旗红袍，红甲战马，行动迅猛。避实就虚，侵略如火，气势如虹，人称烈火骑。"},
};

bool hasText(const char* text)
{
    return text && *text;
}

// The text under the key, or "" when missing or not a text.
std::string textOf(engine::Dictionary* dict, const char* key)
{
    auto* text = dict ? dynamic_cast<engine::String*>(dict->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

// The integer reading of a text, held inside the range of int whatever the server sends.
int integerOf(const std::string& text)
{
    const double value = leadingNumber(text);
    // Written as negated comparisons so that a NaN, which fails every comparison, is caught here
    // and becomes 0. Casting a double outside the range of int is undefined, hence the clamps: a
    // reading of 3000000000 gives INT_MAX.
    if (!(value > static_cast<double>(INT_MIN))) return value != value ? 0 : INT_MIN;
    if (!(value < static_cast<double>(INT_MAX))) return INT_MAX;
    return static_cast<int>(value);
}

int integerText(engine::String* text)
{
    return text ? integerOf(text->getString()) : 0;
}

// Overwrites the gem's own "storeid" and "poolid" with fresh copies of the slot's texts. An entry
// the slot lacks is still written, as an empty text.
void stamp(engine::Dictionary* gem, engine::Dictionary* slot)
{
    gem->setObject(engine::String::create(textOf(slot, "storeid")), "storeid");
    gem->setObject(engine::String::create(textOf(slot, "poolid")), "poolid");
}

// The sort entry of one dictionary reference: "0" when missing or not a text.
std::string sortValue(const void* reference)
{
    // The reference is the address of an array element, not the object itself, so it is
    // dereferenced once before the cast.
    auto* dict = reference ? dynamic_cast<engine::Dictionary*>(*static_cast<engine::Object* const*>(reference))
                           : nullptr;
    auto* text = dict && _currentListSortKey2
                     ? dynamic_cast<engine::String*>(dict->objectForKey(_currentListSortKey2->getString()))
                     : nullptr;
    return text ? text->getString() : std::string("0");
}

}  // namespace

int WKListCompSmall2Big2(const void* left, const void* right)
{
    return compareSortTexts(sortValue(left), sortValue(right));
}

int WKListCompBig2Small2(const void* left, const void* right)
{
    // Swapping the operands, rather than negating the result, reverses the order with no risk of
    // overflow and leaves equal entries equal.
    return compareSortTexts(sortValue(right), sortValue(left));
}

void WKObjectPickerDelegate::objectPickerDidFinishPickingObject(engine::Object*) {}
void WKObjectPickerDelegate::objectPickerClosePickingObject(engine::Object*) {}
void WKObjectProtocol::doNothing(engine::Object*) {}

// --- Life cycle ---

WKObjectPicker* WKObjectPicker::create(const std::string& name, WKObjectPickerDelegate* delegate)
{
    // The picker comes back autoreleased, so an opener that wants to show it again has to retain
    // it, as the `Ref` in `WKObjectPickButton` does.
    WKObjectPicker* picker = engine::createAutoreleased<WKObjectPicker>(name, delegate);
    if (picker) picker->setDelegate(delegate);
    return picker;
}

WKObjectPicker::WKObjectPicker() = default;
WKObjectPicker::~WKObjectPicker() = default;

const char* WKObjectPicker::getClassName() const
{
    return "WKObjectPicker";
}

bool WKObjectPicker::init(const std::string& name, WKObjectPickerDelegate* delegate)
{
    if (!WKInfoPanel::init("ui/" + name, nullptr, nullptr)) return false;
    setDelegate(delegate);
    // With both switches off the page leaves its control actions and replies to the picker, which
    // is what brings them to `controlAction` and `__requestDidFinish` below.
    if (WKInfoPanelPage* page = getContentView()) {
        page->setProceedControlActionBySelf(false);
        page->setProceedReloadingBySelf(false);
    }
    return true;
}

WKObjectPickerDelegate* WKObjectPicker::getDelegate() const { return delegate_.get(); }
void WKObjectPicker::setDelegate(WKObjectPickerDelegate* delegate) { delegate_ = delegate; }
engine::Dictionary* WKObjectPicker::getSchemeDict() const { return schemeDict_; }
void WKObjectPicker::setSchemeDict(engine::Dictionary* dict) { schemeDict_ = dict; }

// --- Actions and replies ---

void WKObjectPicker::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    if (!config) return;
    // A pick does not close the picker here; that is left to the delegate. Without a delegate the
    // tap is simply consumed and no command is sent.
    if (config->getDictValue() && config->getCommandSubmodule().empty()) {
        if (WKObjectPickerDelegate* delegate = delegate_.get()) {
            delegate->objectPickerDidFinishPickingObject(config->getDictValue());
        }
        return;
    }
    WKInfoPanelPage* page = getContentView();
    if (!page) return;
    // The base form: the page's own override would hand the action back here.
    page->WKView::controlAction(sender);
}

WKControlConfig* WKObjectPicker::findControlWithName(engine::Node*, const std::string& name)
{
    // The control passed in is ignored: the search starts from the delegate's own node on its
    // parent screen. The result is null when the delegate is gone, is not a node, or its direct
    // parent is not a `WKView`.
    auto* delegateNode = dynamic_cast<engine::Node*>(delegate_.get());
    auto* screen = delegateNode ? dynamic_cast<WKView*>(delegateNode->getParent()) : nullptr;
    return screen ? screen->findControlWithName(delegateNode, name) : nullptr;
}

void WKObjectPicker::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The delegate may let go of the picker while it is told.
    engine::Ref<WKObjectPicker> keep(this);
    WKInfoPanelPage* page = getContentView();
    // An empty error text counts as success. After a real error the picker stays open and the
    // page's current control is enabled again, so the player can retry.
    if (hasText(error)) {
        showViewAlert(error);
        if (page) page->setCurrentControlEnabled(true);
        return;
    }
    if (!tag) return;
    if (std::strcmp(tag, kPageDataTag) == 0) {
        if (!data) return;
        // The reply keeps what the opener knew next to the server's list.
        if (engine::Dictionary* known = page ? page->getRootDict() : nullptr) {
            // Only texts are carried over, and an entry the server sent wins over the known one.
            for (const engine::DictElement& entry : *known) {
                if (dynamic_cast<engine::String*>(entry.getObject()) && !data->objectForKey(entry.getStrKey())) {
                    data->setObject(entry.getObject(), entry.getStrKey());
                }
            }
        }
        // Reshaping comes before the rebind so that the controls see the added entries, and
        // because the bonus scheme still reads its base values from the page's earlier root data.
        dealRootDict(data);
        if (page) page->reloadControls(data);
        return;
    }
    // Any other tag means a command of the page has finished, reported as a null pick. The base
    // close is called directly, so the delegate does not get the closing notice as well.
    if (WKObjectPickerDelegate* delegate = delegate_.get()) delegate->objectPickerDidFinishPickingObject(nullptr);
    WKInfoPanel::close();
}

void WKObjectPicker::close()
{
    // Closing may drop the last outside reference, and `delegate_` is still read afterwards.
    engine::Ref<WKObjectPicker> keep(this);
    WKInfoPanel::close();
    if (WKObjectPickerDelegate* delegate = delegate_.get()) delegate->objectPickerClosePickingObject(nullptr);
}

// --- Reshaping ---

void WKObjectPicker::dealRootDict(engine::Dictionary* reply)
{
    if (!reply) return;
    switch (scheme_) {
    case WKObjectPickerSchemeOtherGenerals: {
        engine::Array* generals = reply->objectForKey("general") ? arrayForKey(reply, "general") : nullptr;
        if (!generals) return;
        // Walks backwards so that a removal does not shift entries still to be visited. With three
        // entries `i` takes 2, 1, 0; an empty list never enters the loop.
        for (unsigned i = generals->count(); i-- > 0;) {
            auto* general = dynamic_cast<engine::Dictionary*>(generals->objectAtIndex(i));
            if (general && integerText(dynamic_cast<engine::String*>(general->objectForKey("generalid"))) == generalID_) {
                generals->removeObjectAtIndex(i);
            }
        }
        // Ids compare by value, so "12" comes before "9" in this descending order.
        sortUsingKey(generals->data(), generals->count(), engine::String::create("generalid"), true);
        reply->setObject(generals, "general_new");
        return;
    }
    case WKObjectPickerSchemeAttributeBonus: {
        WKInfoPanelPage* page = getContentView();
        engine::Dictionary* known = page ? page->getRootDict() : nullptr;
        const std::string tong = textOf(known, "tong");
        const std::string yong = textOf(known, "yong");
        const std::string zhi = textOf(known, "zhi");
        // Current values come from the reply and base values from the page's earlier data. A
        // leader of 95 over a "tong" of "80" gives "plusleader" the text "15"; 70 over "80" gives
        // "-10".
        const int leader = integerText(valueForKeyPath(reply, "generaldto.leader"));
        const int forces = integerText(valueForKeyPath(reply, "generaldto.forces"));
        const int intelligence = integerText(valueForKeyPath(reply, "generaldto.intelligence"));
        // Differences of two ints are formed in 64 bits: servers send what they like.
        auto difference = [](int current, const std::string& base) {
            const long long value = static_cast<long long>(current) - static_cast<long long>(integerOf(base));
            return engine::String::createWithFormat("%lld", value);
        };
        engine::Dictionary* bonus = engine::Dictionary::create();
        bonus->setObject(difference(leader, tong), "plusleader");
        bonus->setObject(difference(forces, yong), "plusforces");
        bonus->setObject(difference(intelligence, zhi), "plusintelligence");
        engine::Dictionary* general = engine::Dictionary::create();
        general->setObject(bonus, "originalattr");
        general->setObject(engine::String::create(tong), "baseleader");
        general->setObject(engine::String::create(yong), "baseforces");
        general->setObject(engine::String::create(zhi), "baseintelligence");
        // Replaces any "general" the reply already had. The introduction added next goes into
        // "generaldto", not into this record.
        reply->setObject(general, "general");
        chgGeneralInfo(reply);
        return;
    }
    case WKObjectPickerSchemeGemsForSlot: {
        // Without the opener's slot data the reply is left as it came.
        if (!schemeDict_) return;
        if (engine::Object* mine = schemeDict_->objectForKey("mybaoshi")) reply->setObject(mine, "mybaoshi");
        engine::Object* gems = valueForKeyPathA(reply, "baoshilist.baoshi");
        // The path may lead to a list or to a single gem's dictionary; both are stamped in place.
        if (auto* list = dynamic_cast<engine::Array*>(gems)) {
            for (engine::Object* entry : *list) {
                if (auto* gem = dynamic_cast<engine::Dictionary*>(entry)) stamp(gem, schemeDict_);
            }
        } else if (auto* gem = dynamic_cast<engine::Dictionary*>(gems)) {
            stamp(gem, schemeDict_);
        }
        return;
    }
    case WKObjectPickerSchemeIntroduction: chgGeneralInfo(reply); return;
    default: return;
    }
}

void WKObjectPicker::chgGeneralInfo(engine::Dictionary* reply)
{
    engine::Dictionary* general = dictForKey(reply, "generaldto");
    if (!general) return;
    // The stored name is converted before the lookup. A general without a matching row keeps its
    // record unchanged.
    engine::String* name = WKPlayerInfo::chgInitializeGeneralName(textOf(general, "generalname").c_str());
    if (!name) return;
    for (const Introduction& row : kIntroductions) {
        if (name->getString() == row.name) {
            general->setObject(engine::String::create(row.intro), "intro");
            return;
        }
    }
}

void WKObjectPicker::sortUsingKey(engine::Object** items, unsigned count, engine::String* key, bool descending)
{
    if (!items || count < 2) return;
    // The comparators take just two pointers, so the key reaches them through this variable. Sorts
    // must therefore not nest or run on two threads at once.
    _currentListSortKey2 = key;
    int (*compare)(const void*, const void*) = descending ? WKListCompBig2Small2 : WKListCompSmall2Big2;
    // `std::sort` needs a strict order, which "less than zero" gives: equal entries are not before
    // each other. Their relative order after the sort is unspecified.
    std::sort(items, items + count, [compare](engine::Object* const& a, engine::Object* const& b) {
        return compare(&a, &b) < 0;
    });
    // The key is not owned, so it is cleared rather than left pointing at a string that may be
    // released.
    _currentListSortKey2 = nullptr;
}
