// The array control's slice of the data and its loader.
#include "framework/WKArrayControl.h"

#include "core/keyPaths.h"
#include "framework/WKSubView.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

// A copy of `data` holding `value` at the key path; every dictionary on the path is copied, so
// `data` and what it holds stay as they were.
engine::Dictionary* withValueAtPath(engine::Dictionary* data, const std::string& path, engine::Object* value)
{
    // A null level starts as a new dictionary, so the path is built even where the data has
    // nothing.
    engine::Dictionary* copy = data ? data->copy() : engine::Dictionary::create();
    const size_t dot = path.find('.');
    if (dot == std::string::npos) {
        copy->setObject(value, path);
        return copy;
    }
    const std::string head = path.substr(0, dot);
    // For the path `a.b` the head is `a`: the recursion sets `b` in a copy of that dictionary, and
    // the copy then replaces `a` in the outer copy.
    copy->setObject(withValueAtPath(dictForKey(data, head.c_str()), path.substr(dot + 1), value), head);
    return copy;
}

}  // namespace

WKArrayControl* WKArrayControl::create()
{
    return engine::createAutoreleased<WKArrayControl>();
}

WKArrayControl::WKArrayControl() = default;
WKArrayControl::~WKArrayControl() = default;

const char* WKArrayControl::getClassName() const
{
    return "WKArrayControl";
}

WKSubView* WKArrayControl::getView() const
{
    return view_;
}

void WKArrayControl::setView(WKSubView* view)
{
    view_ = view;
}

void WKArrayControl::initUI(engine::NodeLoaderLibrary* library)
{
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(library ? library : engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    reader->release();  // the Ref holds the only count
    engine::Node* root = reader->readNodeGraphFromFile("ui/" + ccb_);
    auto* subView = dynamic_cast<WKSubView*>(root);
    if (!subView) {
        // Only a root of the wrong type is logged here; a null root leaves the control empty
        // without a message from this method.
        if (root) engine::log("array control: the root of \"%s\" is not a sub-view", ccb_.c_str());
        return;
    }
    subView->setAnchorPoint(engine::Point(0, 0));
    subView->setPosition(engine::Point(0, 0));
    addChild(subView);
    setView(subView);
}

void WKArrayControl::reloadData(engine::Dictionary* data)
{
    // Until `initUI` has read a sub-view there is nothing to bind, and the data is not kept for
    // later.
    if (!view_) return;
    // Without an array key or a key value there is no filter, so the sub-view gets the data as it
    // is, null included.
    if (!data || arrayKey_.empty() || keyValue_.empty()) {
        view_->reloadData(data);
        return;
    }
    const std::string& field = getKey();
    if (field.empty()) {
        // Without a field to compare nothing narrows the array: the place shows the whole data.
        engine::log("array control: \"key value\" without \"key\" (%s)", arrayKey_.c_str());
        view_->reloadData(data);
        return;
    }
    engine::Array* kept = engine::Array::create();
    // When no array is found, `kept` stays empty and the sub-view is still bound, with an empty
    // array at the key path.
    if (engine::Array* entries = arrayForKey(data, arrayKey_)) {
        for (engine::Object* entry : *entries) {
            auto* record = dynamic_cast<engine::Dictionary*>(entry);
            // An entry that is not a dictionary has no field to compare and stays. The others are
            // compared as text, in order: for key value `2`, entries whose field reads 2, 3, 2
            // leave the first and the third.
            if (!record || record->valueForKey(field)->getString() == keyValue_) kept->addObject(entry);
        }
    }
    // The sub-view gets the copy, so other controls bound with the same page data still see the
    // full array.
    view_->reloadData(withValueAtPath(data, arrayKey_, kept));
}

// --- Loader ---

WKArrayControlLoader* WKArrayControlLoader::loader()
{
    auto* made = new WKArrayControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKArrayControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKArrayControl::create();
}

void WKArrayControlLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  const char* text, engine::LayoutReader* reader)
{
    auto* control = dynamic_cast<WKArrayControl*>(node);
    const std::string value = text ? text : "";
    if (control && named(propertyName, "array key")) {
        control->setArrayKey(value);
    } else if (control && named(propertyName, "key value")) {
        control->setKeyValue(value);
    } else if (control && named(propertyName, "ccb")) {
        control->setCcb(value);
        // The layout is read from the `ccb` value alone, and the two keys are first used in
        // `reloadData`, so the properties may come in any order.
        control->initUI(reader ? reader->getNodeLoaderLibrary() : nullptr);
    } else {
        // A node that is not an array control also ends up here, whatever the property's name.
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}
