// The region map's requests: the area's cities by area or by scope.
#include "region/WKRegionScene.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"

#include <string>

WKRegionScene* WKRegionScene::create()
{
    auto* scene = new WKRegionScene();
    if (!scene->init(engine::Director::getInstance()->getWinSize(), engine::Size(kDesignWidth, kDesignHeight))) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

WKRegionScene::WKRegionScene() = default;
WKRegionScene::~WKRegionScene() = default;

const char* WKRegionScene::getClassName() const
{
    return "WKRegionScene";
}

void WKRegionScene::setUseTokenInfo(int tokenType, int tokenId)
{
    tokenType_ = tokenType;
    tokenId_ = tokenId;
}

void WKRegionScene::getRegionInfo(int areaId)
{
    areaId_ = areaId;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::createWithFormat("%d", areaId), "areaId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "lookAreaCity", parameters,
                                                                 "lookAreaCity", true);
}

void WKRegionScene::getRegionInfo(int areaId, int scopeId)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::createWithFormat("%d", areaId), "areaId");
    parameters->setObject(engine::String::createWithFormat("%d", scopeId), "scopeId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "area", "getAllCity", parameters, "getAllCity",
                                                                 true);
}

void WKRegionScene::reloadData()
{
    getRegionInfo(areaId_, scopeId_);
}

void WKRegionScene::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    if (!tag || std::string(tag) != "lookAreaCity") return;
    if (engine::Dictionary* area = dictForKey(data, "area")) {
        if (engine::String* id = dynamic_cast<engine::String*>(area->objectForKey("areaid"))) areaId_ = id->intValue();
    }
    scopeId_ = 1;
}
