// What the guide manager's files share: their includes, the layer order and request constants,
// and the small text, record, scene and press helpers.
#pragma once

#include "tutorial/WKGuideManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKPanel.h"
#include "framework/WKTabPanel.h"
#include "framework/WKView.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKEffectButton.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKAnimationManager.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "framework/WKInfoPanel.h"
#include "tutorial/WKGuideCommand.h"
#include "tutorial/WKGuideView.h"
#include "tutorial/guideHelpers.h"
#include "tutorial/guideScreens.h"
#include "tutorial/guideHooks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The outcome of one script line: stop there, or jump to a label.
struct WKGuideManager::LineRun {
    bool stop = false;
    bool jump = false;
    std::string target;
};

namespace guideManagerParts {

constexpr int kGlowZ = 100;
constexpr int kBubbleZ = 99;
constexpr int kSpotlightZ = 98;
constexpr float kArrowGap = 20;
// Attempts at the equipment query before the game is entered without it, and the pause between.
constexpr int kChiXiaJianAttempts = 3;
constexpr float kChiXiaJianRetryDelay = 2.0f;
constexpr const char* kChiXiaJian = "赤霞剑";
constexpr const char* kAnalysisOverKey = "guide_analyzeGeneralInfo_over";

bool contains(const std::string& text, const char* part);

// Numbers of argument texts: leading blanks skipped, trailing garbage ignored, none reads as 0.
int toInt(const std::string& text);

float toFloat(const std::string& text);

// A decimal integer and nothing else (an optional minus sign, 1 to 18 digits).
bool isPlainInteger(const std::string& text);

std::string decimal(int value);

engine::String* text(const std::string& value);

std::string textOf(engine::Object* object);

// The reply value's text (strings, or "" for anything else).
std::string entry(engine::Dictionary* row, const char* key);

int entryInt(engine::Dictionary* row, const char* key);

engine::Array* entryArray(engine::Dictionary* reply, const char* key);

engine::Dictionary* tempInfo();

std::string tempText(const char* key);

void setTemp(const char* key, const std::string& value);

WKPlayerInfo* player();

TarvoMainScene* mainScene();

engine::Node* topLayer();

// The HUD, or null when there is none.
engine::Node* hud();

engine::Size windowSize();

engine::Sprite* spriteOrEmpty(const std::string& file);

void press(engine::Node* node, engine::ControlEvent event = engine::kControlEventTouchUpInside);

// A tile of the generals' group list (it sits in a scroll view whose clipping a mark lifts).
bool isGeneralTile(engine::Node* node);

// The names of the HUD's mark and press tables (the chat toggle among them).
bool isHudTableName(const std::string& name, bool forPress);

// The chat panel's toggle, when the chat panel is on the screen.
engine::Node* chatToggle();

}  // namespace guideManagerParts
