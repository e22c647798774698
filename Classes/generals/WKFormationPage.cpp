// The formation page: completing its data, counting placed generals and its two buttons.
#include "generals/WKFormationPage.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKTabPanel.h"
#include "generals/WKFormationListCell.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

namespace {

// Prepares page data for the controls of the layout, then counts the placed generals and reports
// the count to the tutorial. reloadControls sets the order: bind the two buttons, complete the
// data, let the base class reload the controls with it, count. completeData writes its additions
// into the same dictionaries it reads, so the entries and the formation in use carry the extra
// keys from then on. The button handlers work apart from this, through the strip's published
// value, the board's reloadData and the main scene's panel layer.
constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kEquipmentKey = "general.wujiangzhuangbei";
constexpr int kPositions = 9;
// The tutorial's formation steps: one, two and three generals placed; step 15 is past them.
constexpr int kFirstPlacedStep = 12;
constexpr int kPastPlacingStep = 15;

struct ShortName {
    const char* name;
    const char* shortName;
};

// Names are compared byte for byte, so a key here must match the text in the page data exactly,
// encoding included.
const ShortName kShortNames[] = {
    {"七星阵", "qixing"}, {"偃月阵", "yanyue"}, {"八卦阵", "bagua"},     {"锋矢阵", "fengshi"},
    {"锥形阵", "zhuixing"}, {"长蛇阵", "changshe"}, {"雁行阵", "yanxing"}, {"鱼鳞阵", "yulin"},
};

// Null for a null dictionary, a missing key or a value of another type; textIn turns that null
// into an empty text.
engine::String* stringIn(engine::Dictionary* dictionary, const std::string& key)
{
    return dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
}

std::string textIn(engine::Dictionary* dictionary, const std::string& key)
{
    engine::String* value = stringIn(dictionary, key);
    return value ? value->getString() : std::string();
}

// Builds the numbered position keys: ("p", 3) gives "p3" and ("pos", 3) gives "pos3".
std::string position(const char* prefix, int j) { return prefix + std::to_string(j); }

}  // namespace

WKFormationPage* WKFormationPage::create()
{
    return engine::createAutoreleased<WKFormationPage>();
}

// Gives "" rather than null for an unknown name, so callers can build a std::string from the
// result directly.
const char* WKFormationPage::shortNameOf(const std::string& name)
{
    for (const ShortName& entry : kShortNames)
        if (name == entry.name) return entry.shortName;
    return "";
}

WKFormationPage::WKFormationPage() = default;
WKFormationPage::~WKFormationPage() = default;

const char* WKFormationPage::getClassName() const { return "WKFormationPage"; }

// --- Reload ---

void WKFormationPage::reloadControls(engine::Dictionary* data)
{
    const auto bind = [this](int tag, engine::ControlSelector action) {
        auto* button = dynamic_cast<WKButton*>(getChildByTag(tag));
        if (!button) return;
        // Removed before it is added, because reloadControls runs again on each reload and the
        // action would otherwise be registered repeatedly.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    };
    bind(kEnterFormationTag, engine::selector<engine::ControlSelector>(&WKFormationPage::ruzhenTappedForEvents));
    bind(kEquipmentTag, engine::selector<engine::ControlSelector>(&WKFormationPage::quZhuangbeiTappedForEvents));
    // The buttons are bound before this check, so they respond even when the page has no data.
    if (!data) return;

    // Must come before the base reload, which passes the data on to controls that need the added
    // keys.
    completeData(data);
    WKView::reloadControls(data);

    GeneralNum_ = countPlacedGenerals(data);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // Once the guide reports this step as saved, placing generals no longer touches the tutorial.
    if (guide->isSaveGuideStep(kPastPlacingStep)) return;
    // Two placed generals save steps 12 and 13; five save 12, 13 and 14, as the loop ends at
    // three.
    for (int placed = 1; placed <= 3 && placed <= GeneralNum_; ++placed)
        guide->saveGuideStep(kFirstPlacedStep + placed - 1);
}

void WKFormationPage::completeData(engine::Dictionary* data)
{
    auto* current = dynamic_cast<engine::Dictionary*>(data->objectForKey("formation"));
    // Without a formation in use no entry can match it: every entry is marked not in use.
    const int currentId = current ? integerForKey(current, "formationid") : 0;

    if (engine::Array* entries = arrayForKey(data, "formationdto")) {
        for (engine::Object* object : *entries) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            if (!entry) continue;
            const std::string name = textIn(entry, "formationname");
            engine::String* level = stringIn(entry, "formationlevel");
            const int tier = WKFormationListCell::levelTier(integerForKey(entry, "formationlevel"));
            const std::string shortName = shortNameOf(name);
            // Short name plus tier: "qixing" with tier 4 gives "qixing4". For an unknown name the
            // short name is empty and just the digit remains.
            entry->setObject(engine::String::create(shortName + std::to_string(tier)), "zhenxingpic");
            entry->setObject(engine::String::create(shortName), "formationnamepic");
            // The test for current keeps an entry whose id reads as 0 from matching when no
            // formation is in use.
            if (current && integerForKey(entry, "formationid") == currentId) {
                for (int j = 1; j <= kPositions; ++j) {
                    // The entry's p1 to p9 tell which positions are open. They are copied as pos1
                    // to pos9 because the formation in use has its own p1 to p9, which
                    // countPlacedGenerals reads as the occupants.
                    engine::String* open = stringIn(entry, position("p", j));
                    if (open) current->setObject(open, position("pos", j));
                }
                current->setObject(engine::String::create(WKFormationListCell::effectTextOf(name)), "formationintro");
                current->setObject(engine::String::create(shortName), "formationnamepic");
                // An entry without a level writes an empty text, replacing whatever level the
                // formation in use carried.
                current->setObject(level ? level : engine::String::create(""), "formationlevel");
                entry->setObject(engine::String::create("1"), "default");
            } else {
                entry->setObject(engine::String::create("0"), "default");
            }
        }
    }

    engine::Dictionary* portraits = engine::Dictionary::create();
    if (engine::Array* generals = arrayForKey(data, "general")) {
        for (engine::Object* object : *generals) {
            auto* general = dynamic_cast<engine::Dictionary*>(object);
            engine::String* id = stringIn(general, "generalid");
            engine::String* pic = stringIn(general, "pic");
            if (id && pic) portraits->setObject(pic, id->getString());
        }
    }
    // Set on every pass, so the key holds an empty map rather than an older one when there are no
    // generals.
    data->setObject(portraits, "genpics");
}

int WKFormationPage::countPlacedGenerals(engine::Dictionary* data) const
{
    // The open positions are those of the formation shown: a lone entry, or among several the
    // one in use.
    auto* current = dynamic_cast<engine::Dictionary*>(data->objectForKey("formation"));
    if (!current) return 0;
    // A lone entry is taken as it is, without comparing its id with the formation in use.
    auto* single = dynamic_cast<engine::Dictionary*>(data->objectForKey("formationdto"));
    if (!single) {
        auto* entries = dynamic_cast<engine::Array*>(data->objectForKey("formationdto"));
        const int currentId = integerForKey(current, "formationid");
        // Stops at the first entry with the matching id; a value that is neither an entry nor an
        // array leaves single null and the count 0.
        for (unsigned i = 0; entries && i < entries->count() && !single; ++i) {
            auto* entry = dynamic_cast<engine::Dictionary*>(entries->objectAtIndex(i));
            if (entry && integerForKey(entry, "formationid") == currentId) single = entry;
        }
    }
    if (!single) return 0;
    int placed = 0;
    for (int j = 1; j <= kPositions; ++j) {
        const std::string key = position("p", j);
        // A position counts when the entry marks it open and the formation in use has someone
        // there. With open flags 1, 1, 0 and occupants 501, 0, 502 just the first counts, so the
        // result is 1.
        if (integerForKey(single, key.c_str()) == 1 && integerForKey(current, key.c_str()) != 0) ++placed;
    }
    return placed;
}

// --- Buttons ---

void WKFormationPage::ruzhenTappedForEvents(engine::Object* sender, unsigned) { ruzhenTapped(sender); }
// Adapts the two-argument control event to the public handler, dropping the event flags.
void WKFormationPage::quZhuangbeiTappedForEvents(engine::Object* sender, unsigned) { quZhuangbeiTapped(sender); }

void WKFormationPage::ruzhenTapped(engine::Object*)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    WKControlConfig* strip = configOf(controlByName("generallist1", -1));
    WKControlConfig* board = configOf(controlByName("detail", -1));
    // Either control may be absent from the layout or lack the config interface; the tap then ends
    // after its sound.
    if (!strip || !board) return;
    engine::Dictionary* picked = strip->getDictValue();
    // Nothing to place before a general is picked.
    if (!picked) return;
    // The flag goes on a copy, so the strip's own published dictionary does not gain
    // "allowformation".
    engine::Dictionary* request = picked->copy();
    request->setObject(engine::String::create("1"), "allowformation");
    board->reloadData(request);
}

void WKFormationPage::quZhuangbeiTapped(engine::Object*)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    // Without a main scene or a panel layer nothing is closed, but the equipment panel is still
    // created and shown.
    if (main && main->getPanelLayer()) main->getPanelLayer()->removeLastPanel();
    // The page may have gone with its panel: nothing of it is read below.
    if (WKTabPanel* panel = WKTabPanel::create(kEquipmentKey)) panel->show();
}
