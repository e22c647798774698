// The region map of one area, laid over the current world map at z 98 with tag 98: it asks
// for the area's player cities and keeps the world type and the personal token it was opened
// with.
#pragma once

#include "core/app/WKBaseScene.h"

class WKRegionScene : public WKBaseScene {
public:
    static constexpr float kDesignWidth = 571;
    static constexpr float kDesignHeight = 496;

    // A scene of the window's size over the region design area; null when it does not initialise.
    static WKRegionScene* create();

    WKRegionScene();
    ~WKRegionScene() override;
    const char* getClassName() const override;

    virtual int getAreaId() const { return areaId_; }
    virtual void setAreaId(int areaId) { areaId_ = areaId; }
    virtual int getScopeId() const { return scopeId_; }
    virtual void setScopeId(int scopeId) { scopeId_ = scopeId; }
    // 0 the old world, 1 the new world.
    virtual int getWorldType() const { return worldType_; }
    virtual void setWorldType(int worldType) { worldType_ = worldType; }
    virtual int getTokenType() const { return tokenType_; }
    virtual int getTokenId() const { return tokenId_; }
    // The personal token the player is about to use; 0 and 0 for none.
    void setUseTokenInfo(int tokenType, int tokenId);

    // world!lookAreaCity for the area (−1: the player's own), tag "lookAreaCity".
    void getRegionInfo(int areaId);
    // area!getAllCity for one scope of the area, tag "getAllCity".
    void getRegionInfo(int areaId, int scopeId);
    // The scope shown, asked for again.
    void reloadData();

    // "lookAreaCity" takes the area id the server names (the request may have said −1). Errors
    // are shown in an alert.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    int areaId_ = 0;
    int scopeId_ = 1;
    int worldType_ = 0;
    int tokenType_ = 0;
    int tokenId_ = 0;
};
