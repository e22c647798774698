// The set-up panels' frame.
#include "tasks/WKSecretarySetUpPanel.h"

#include "core/WKWebServiceClient.h"
#include "framework/WKControlConfig.h"
#include "framework/WKView.h"
#include "prompts/WKAlertPanel.h"
#include "tasks/WKSecretaryAddPage.h"
#include "framework/WKEditBox.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"

#include <climits>
#include <cstring>

namespace {

// Carries a chore from a tap to the server and back. `controlAction` passes the control's name to
// the subclass, which builds its posts with `taskPosts` and hands them to `sendTask`; the reply
// comes back through `requestDidFinish`, told apart by its tag. Typed numbers can pass through
// `typedCount` first, which alerts the player when one does not fit.
constexpr const char* kTypedValueRefused = "输入的数值超出范围，请重新输入。";

}  // namespace

int leadingInteger(const std::string& text)
{
    return engine::textIntValue(text.c_str());
}

bool leadingIntegerInRange(const std::string& text, int* value)
{
    // Read as `leadingInteger` reads (white space, a sign, decimal digits), kept wide enough to
    // see a number past the range before it is cut to 32 bits.
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    // INT_MIN is widened before the minus because its negation does not fit an int.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Tested after each digit, so the magnitude never grows past about ten times the limit and
        // a very long run of digits cannot overflow the wide integer either.
        if (magnitude > limit) return false;
    }
    // Text without digits arrives here with 0 and counts as in range; "12abc" gives 12, as reading
    // stops at the first other character.
    if (value) *value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

WKView* WKSecretarySetUpPanel::getDelegateView() const
{
    return delegateView_.get();
}

void WKSecretarySetUpPanel::setDelegateView(WKView* view)
{
    delegateView_ = view;
}

void WKSecretarySetUpPanel::show()
{
    WKPanel::show(nullptr);
}

void WKSecretarySetUpPanel::customDict() {}

void WKSecretarySetUpPanel::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    if (config) controlNamed(config->getName());
}

void WKSecretarySetUpPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Tested before the tag, so a refused "addTask" neither refreshes the page nor closes the
    // panel, and the player can try again.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (tag && std::strcmp(tag, kAddTaskTag) == 0) {
        // The cast gives null when the page is already gone or the delegate is another kind of
        // view; the panel then just closes.
        if (auto* page = dynamic_cast<WKSecretaryAddPage*>(delegateView_.get())) page->updateInfo();
        close();
        return;
    }
    otherReply(tag, data);
}

void WKSecretarySetUpPanel::otherReply(const char*, engine::Dictionary*) {}

WKEditBox* WKSecretarySetUpPanel::editBoxNamed(const char* name)
{
    return dynamic_cast<WKEditBox*>(getChildByName(name, -1));
}

void WKSecretarySetUpPanel::setUpEditBox(const char* name, int inputMode, int inputFlag)
{
    WKEditBox* box = editBoxNamed(name);
    engine::EditBox* inner = box ? box->getEditBox() : nullptr;
    if (!inner) return;
    inner->setInputMode(static_cast<engine::EditBoxInputMode>(inputMode));
    inner->setInputFlag(static_cast<engine::EditBoxInputFlag>(inputFlag));
}

std::string WKSecretarySetUpPanel::textOf(WKEditBox* box)
{
    engine::EditBox* inner = box ? box->getEditBox() : nullptr;
    return inner ? inner->getText() : std::string();
}

engine::Dictionary* WKSecretarySetUpPanel::taskPosts(int taskId, const std::string& name, const std::string& color,
                                                     const std::string& buyPrice, const std::string (&params)[6])
{
    engine::Dictionary* posts = engine::Dictionary::create();
    posts->setObject(engine::String::createWithFormat("%d", taskId), "tid");
    posts->setObject(engine::String::create(name), "name");
    posts->setObject(engine::String::create(color), "color");
    posts->setObject(engine::String::create(buyPrice), "buyPrice");
    // Keys count from 1 while the array counts from 0: `params[0]` goes out as "param1". The
    // parameter type demands exactly six texts, so a chore with fewer choices must fill the rest
    // itself.
    for (int i = 0; i < 6; ++i) posts->setObject(engine::String::create(params[i]), "param" + std::to_string(i + 1));
    return posts;
}

void WKSecretarySetUpPanel::sendTask(engine::Dictionary* posts)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "secretary", "addTask", posts, kAddTaskTag,
                                                                 true);
}

bool WKSecretarySetUpPanel::typedCount(WKEditBox* box, int* count)
{
    // An empty or missing box passes with a count of 0, so a caller that needs a positive number
    // has to test for it. On refusal `count` keeps its old value.
    if (leadingIntegerInRange(textOf(box), count)) return true;
    refuseTyped();
    return false;
}

void WKSecretarySetUpPanel::refuseTyped()
{
    if (WKAlertPanel* alert = WKAlertPanel::create(kTypedValueRefused, false)) alert->show();
}
