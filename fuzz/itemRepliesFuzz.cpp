// Feeds bytes as a game reply, converted by the data core's parser, to every item screen reload
// that indexes or counts reply values: the equipment slots and detail, the panel dictionary, gem
// sockets, the strengthening reasons, armoury tiles and slots, the forge list, the bind button,
// the jade options, the cutting experts and the refining page's data.
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "items/WKCangkuPage.h"
#include "items/WKGemPools.h"
#include "items/WKGeneralEquipDetail.h"
#include "items/WKGeneralEquipPage.h"
#include "items/WKGeneralEquipPanel.h"
#include "items/WKGoldEnchantSwitchButton.h"
#include "items/WKJadePages.h"
#include "items/WKJunxiekuPage.h"
#include "items/WKUpgradeEquipPage.h"
#include "items/WKWupinList.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <cstddef>
#include <cstdint>

namespace {

// Runs a single time per process, from the static in the entry point, so the player set here is
// shared by the inputs that follow. Level and VIP are fixed; what varies between inputs is the
// reply.
void setUp()
{
    engine::setLogSink([](const std::string&) {});
    WKPlayerInfo* player = WKPlayerInfo::create();
    player->setPlayerlevel(120);
    player->setVip(5);
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
}

// Each reload sees the reply and, where it reads one row, the reply's first "equip" row.
void feed(engine::Dictionary* reply)
{
    // Picks the row, starting from the whole reply. With a list under "equip" the first element is
    // taken: for [A, B] that is A. An empty list leaves the reply itself in place, and a single
    // dictionary under "equip" is used directly.
    engine::Dictionary* row = reply;
    if (engine::Array* rows = dynamic_cast<engine::Array*>(reply->objectForKey("equip"))) {
        if (rows->count() > 0) row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(0));
    } else if (auto* lone = dynamic_cast<engine::Dictionary*>(reply->objectForKey("equip"))) {
        row = lone;
    }
    // The cast gives null when the list's first element is not a dictionary, a string for
    // instance; the reply then serves as the row, so nothing below gets a null one.
    if (!row) row = reply;

    engine::Ref<WKGeneralEquipPanel> slots = WKGeneralEquipPanel::create();
    slots->reloadData(reply);
    slots->reloadData(row);
    // Nine lookups, from -1 to 7, so a negative index is asked for as well.
    for (int index = -1; index <= 7; ++index) slots->getChildByIndex(index);
    // The cast is unchecked: the panel must hold at least one position, whatever the reply
    // contained.
    auto* slot = static_cast<WKGeneralEquipPosition*>(slots->getPosArray()->objectAtIndex(0));
    slot->setDictValue(row);
    slot->panelDictionary(reply);

    engine::Ref<WKGeneralEquipPage> page = WKGeneralEquipPage::create();
    // The page gets a dictionary of its own, so keys it adds or removes do not change the reply
    // that the later screens read.
    page->getFormation(engine::Dictionary::createWithDictionary(reply));

    engine::Ref<WKGeneralEquipDetail> detail = WKGeneralEquipDetail::create();
    detail->calcAllProperty(nullptr, reply);
    WKGeneralEquipDetail::calcBaoshiProperty(row);

    engine::Ref<WKGemPools> gems = WKGemPools::create();
    gems->reloadData(row);
    gems->reloadData(reply);
    WKGemPools::jiesuoCode(row);

    engine::Ref<WKGoldEnchantSwitchButton> gold = WKGoldEnchantSwitchButton::create();
    gold->reloadData(reply);
    // Tapped between the two reloads, so the action works on what the whole reply left in the
    // button, before the row replaces it.
    gold->buttonAction(nullptr, 0);
    gold->reloadData(row);

    engine::Ref<WKUpgradeEquipPage> upgrade = WKUpgradeEquipPage::create();
    upgrade->reloadControls(engine::Dictionary::createWithDictionary(reply));
    engine::Ref<WKUpgradeEquipYouView> you = WKUpgradeEquipYouView::create();
    you->reloadControls(row);

    engine::Ref<WKJunxiekuPage> armoury = WKJunxiekuPage::create();
    // Adds sprites under the tags kSlotSpriteTag + 1 to + 7. They have to be children before
    // reloadUI runs, or it would find no slot sprites under those tags.
    for (int type = 1; type <= 7; ++type) {
        engine::Sprite* place = engine::Sprite::create();
        armoury->addChild(place, 0, WKJunxiekuPage::kSlotSpriteTag + type);
    }
    armoury->reloadUI(reply);
    engine::Ref<WKJunxieItem> tile = WKJunxieItem::create();
    tile->reloadData(row);
    // The second call reloads a tile that already shows this row.
    tile->reloadData(row);

    engine::Ref<WKWupinList> list = WKWupinList::create();
    // The key names the reply entry to list and is set ahead of the first reload. The second
    // reload repeats the work under scheme 1, and selectTech then acts on the list that reload
    // left.
    list->setKey("equip");
    list->reloadData(reply);
    list->setScheme(1);
    list->reloadData(reply);
    list->selectTech();

    engine::Ref<WKBindStatusButton> bind = WKBindStatusButton::create();
    bind->reloadData(row);

    engine::Ref<WKYushiOptionControl> options = WKYushiOptionControl::create();
    engine::Array* keys = engine::Array::create();
    for (const char* key : {"small", "middle", "large"}) keys->addObject(engine::String::create(key));
    options->setKeys(keys);
    options->reloadData(reply);

    engine::Ref<WKDushiView> experts = WKDushiView::create();
    experts->reloadControls(engine::Dictionary::createWithDictionary(reply));
    engine::Ref<WKJinglianPage> refining = WKJinglianPage::create();
    refining->__requestDidFinish(WKPanelPage::kPageDataTag, engine::Dictionary::createWithDictionary(reply), nullptr);
    engine::Ref<WKCangkuPage> warehouse = WKCangkuPage::create();
    warehouse->reloadControls(engine::Dictionary::createWithDictionary(reply));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The comma expression calls setUp and yields true; a static's initialiser runs once, on the
    // first input.
    static bool ready = (setUp(), true);
    (void)ready;
    // The parser stays in scope until feed has returned, so the dictionary is read while its
    // parser still exists. Input that fails to parse, or yields no dictionary, skips the screens.
    XmlParser parser;
    if (parser.parse(reinterpret_cast<const char*>(data), size)) {
        if (engine::Dictionary* reply = parser.getDictionary()) feed(reply);
    }
    // feed's references are gone by now; clearing the pool releases the autoreleased objects too,
    // so they do not pile up from input to input.
    engine::AutoreleasePool::current()->clear();
    return 0;
}
