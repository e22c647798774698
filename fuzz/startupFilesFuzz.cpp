// Feeds bytes as each data file the game reads at start-up or on first use of its tables, and
// runs the reader: the settings file (the stored volumes), the saved account, the generals
// table, the packed-picture paths, the main scene's sprite pack, the refresh table, and the
// static tables (troop names, a power's armies, the legion slots, a stage chooser's places, item
// pictures, campaign places, task and goal guides, silver-mine places, map descriptions).
#include "screens/keptScene.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/CredentialStore.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The files of the static tables, as they are named under the resource folders.
const char* const kTableFiles[] = {
    "datafiles/troopname.plist",    "datafiles/powerid1.plist",  "datafiles/legioTopPos.plist",
    "datafiles/legioBottomPos.plist", "datafiles/stageinfo.plist", "datafiles/ItemPic.plist",
    "datafiles/campaignPos.plist",  "datafiles/taskGuide.plist", "datafiles/goalGuide.plist",
    "datafiles/silverPos.plist",    "datafiles/v_mapInfo.plist", "datafiles/generals.plist",
    "datafiles/pakResPath.plist",   "zhuui/zhuui0Pak.plist",
};

void write(const std::string& path, const uint8_t* data, size_t size)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (data && size) out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void staticTables()
{
    WKStaticDataManager::killInstance();
    WKStaticDataManager* tables = WKStaticDataManager::sharedInstance();
    (void)tables->getTroopName(1);
    (void)tables->getTroopName(-1);
    for (int army : {0, 1, 2147483647}) {
        (void)tables->getArmyXY(1, army);
        (void)tables->getArmyBg(1, army);
        (void)tables->getArmyIndex(1, army);
        (void)tables->getArmyOrder(1, army);
    }
    (void)tables->getLegioPos("top");
    (void)tables->getLegioPos("bottom");
    for (int index : {0, 1, -1}) (void)tables->getMapChooseXY("stageinfo", index);
    (void)tables->getItemPic("1");
    for (int campaign : {1, 0, -2147483647 - 1}) (void)tables->getCampaignPos(campaign);
    for (int id : {1, 2, -1}) {
        (void)tables->getTaskGuideOrder(id);
        (void)tables->getTaskGuideCcb(id);
        (void)tables->getTaskGuideName(id);
        (void)tables->getTaskGuideIcon(id);
        (void)tables->getTaskGuideMsg(id);
        (void)tables->getGoalGuideInfo(id);
    }
    (void)tables->getSilverPosArray();
    (void)tables->getMapInfo(1);
    WKStaticDataManager::killInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    const std::string folder = kept.dataFolder();
    for (const char* name : kTableFiles) write(folder + name, data, size);

    // The settings and the saved account, as the next start finds them.
    write(files->getWritablePath() + "UserDefault.xml", data, size);
    write(files->getWritablePath() + "credentials.dat", data, size);
    engine::UserDefault::purgeSharedUserDefault();
    engine::CredentialStore::purgeSharedCredentialStore();
    for (const char* key : {"musicVolume", "effectVolume", "wk acc name"}) {
        (void)engine::UserDefault::sharedUserDefault()->getFloatForKey(key);
        (void)engine::UserDefault::sharedUserDefault()->getStringForKey(key);
    }
    (void)engine::CredentialStore::sharedCredentialStore()->get("wk acc name");
    (void)engine::CredentialStore::sharedCredentialStore()->get("wk password");

    WKPlayerDataManager::sharedInstance()->setGeneralInfo(
        engine::Dictionary::createWithContentsOfFile("datafiles/generals.plist"));
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->setPakResPath(nullptr);
    (void)resources->getResPath("zhuui/zhuui_pic_1.png");
    resources->addSpriteFramesWithFile("zhuui/zhuui0Pak.plist", nullptr);
    resources->removeSpriteFramesWithFile("zhuui/zhuui0Pak.plist");
    const std::string refresh = files->getWritablePath() + "refresh_version.plist";
    write(refresh, data, size);
    resources->readServerRefreshConfig(refresh.c_str());
    (void)resources->getRefreshPath("zhuui/zhuui0Pak.plist");
    staticTables();

    // What the next input writes is read afresh.
    engine::UserDefault::purgeSharedUserDefault();
    engine::CredentialStore::purgeSharedCredentialStore();
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    WKResourceManager::killInstance();
    kept.reset();
    return 0;
}
