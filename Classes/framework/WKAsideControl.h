// A control a layout puts on a page so that a touch beginning anywhere outside it makes the
// page load its data again. It draws nothing; its area is the size the layout gives it.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"
#include "framework/WKControlLoader.h"

// It sends no request of its own.
class WKAsideControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static WKAsideControl* create();

    const char* getClassName() const override;

    using WKControlConfig::getName;
    using WKControlConfig::setName;
    using engine::Control::init;
    // The rectangle is not used: the size comes from the layout.
    virtual bool init(const engine::Rect& rect);

    // The first finger only: a touch beginning outside the area reloads the page the control
    // sits on; the answer is the base control's (null while disabled).
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;
};

// No property of its own; its node is a new outside-touch control.
class WKAsideControlLoader : public WKControlLoader {
public:
    static WKAsideControlLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
