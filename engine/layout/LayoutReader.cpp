/*
 * Turns layout bytes into a live node tree: each file is decoded whole, then its nodes are built
 * depth first by the loaders of a class library. The public reads end in readTop, which makes the
 * Shared state, and readDocument makes one Reading per file; a nested-file property calls
 * readDocument again with the same Shared. Within a Reading, readNode applies properties, binds
 * members and custom values and adds children, and callbacks are resolved once the tree stands. A
 * nested file that fails also fails the files around it.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/layout/layoutCast.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutDecoder.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutView.h"
#include "engine/layout/LayoutFileNode.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/missingPictures.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>

namespace engine {

namespace {

// Nested files deeper than this are refused, whatever their names.
constexpr size_t kMaxNestedFiles = 32;

// A picture property that did not load is noted for its node, unless it is the picture of a
// button's highlighted or disabled state ("...|2", "...|3"): the node shows its normal one.
void noteMissing(Node* node, const char* propertyName, const std::string& picture)
{
    // The first "|" starts the state suffix; a name without one is noted just like "|1".
    const char* state = std::strchr(propertyName, '|');
    if (state && std::strcmp(state, "|1") != 0) return;
    noteMissingPicture(node, picture);
}

// Only an exact ".ccbi" ending counts as the extension: "menu" becomes "menu.ccbi" and "menu.ccb"
// becomes "menu.ccb.ccbi", unlike a nested name, whose old extension is replaced.
std::string withExtension(const std::string& name)
{
    static const std::string kExtension = ".ccbi";
    if (name.size() >= kExtension.size() && name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0)
        return name;
    return name + kExtension;
}

// A nested file is named by its source document ("ccb/TestHeader.ccb"): whatever follows the
// last "." of the file name gives way to ".ccbi".
std::string nestedFileName(const std::string& path)
{
    // A dot counts only after the last slash: "ccb/v1.2/Header" has its last dot in a folder name,
    // so ".ccbi" is appended and nothing is cut.
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path.substr(0, dot) + ".ccbi";
    return path + ".ccbi";
}

// Picks the types whose value applyProperty also gives to the animation manager, when the node
// animates a property of that name.
bool hasBaseValue(PropertyType type)
{
    switch (type) {
    case PropertyType::Position:
    case PropertyType::ScaleLock:
    case PropertyType::Degrees:
    case PropertyType::Check:
    case PropertyType::SpriteFrame:
    case PropertyType::Byte:
    case PropertyType::Color3:
        return true;
    default:
        return false;
    }
}

// Drops the fraction toward zero, so percent results land on whole units: 50 percent of 321 gives
// 160.5 and then 160.
float truncated(float value)
{
    return std::trunc(value);
}

// Gives a loader a fresh collection of custom values while one node is read, and puts back the
// collection of the node it was reading before (a loader may be re-entered by a nested read).
class CustomScope {
public:
    // outer_ holds its own reference, so the collection set aside stays alive while the slot is
    // empty or in use for another node.
    explicit CustomScope(Ref<Dictionary>* slot) : slot_(slot), outer_(*slot) { *slot_ = nullptr; }
    // Runs on every way out of readNode, including the early returns after a failure.
    ~CustomScope() { *slot_ = outer_; }
    // Hands out a reference of its own, since the destructor overwrites the slot.
    Ref<Dictionary> take() const { return *slot_; }

private:
    Ref<Dictionary>* slot_;
    Ref<Dictionary> outer_;
};

// Tells the loader its node's properties are applied: when they are, or when the read stops
// among them.
class PropertiesScope {
public:
    PropertiesScope(NodeLoader* loader, Node* node, LayoutReader* reader)
        : loader_(loader), node_(node), reader_(reader)
    {
    }
    ~PropertiesScope() { done(); }
    // A copy would report the same node a second time.
    PropertiesScope(const PropertiesScope&) = delete;
    PropertiesScope& operator=(const PropertiesScope&) = delete;

    void done()
    {
        if (!node_) return;
        Node* node = node_;
        // Cleared before the call, so that the destructor, or a call made from inside the loader,
        // finds nothing left to report.
        node_ = nullptr;
        loader_->onPropertiesApplied(node, reader_);
    }

private:
    NodeLoader* loader_;
    Node* node_;
    LayoutReader* reader_;
};

}  // namespace

// State shared by a top-level read and every nested file it reads.
struct LayoutReader::Shared {
    FileUtils* files = nullptr;
    // Sheets already handed to the frame cache in this read, nested files included; a new
    // top-level read starts with none.
    std::set<std::string> loadedSheets;
    std::vector<std::string> openFiles;  // full paths, outermost first
    // In document order, each file before the files nested in it. getAnimationManager relies on
    // the top document's manager being first.
    std::vector<Ref<LayoutAnimationManager>> managers;
    std::map<Node*, std::vector<std::string>> declaredExtras;  // by nested root
    // The previous read's managers, let go of once the top document is decoded; null after.
    std::vector<Ref<LayoutAnimationManager>>* previous = nullptr;
};

// One document being read: its decoded form, root, manager and failure.
struct LayoutReader::Reading {
    LayoutReader* reader = nullptr;
    const LayoutDocumentView* document = nullptr;
    Shared* shared = nullptr;
    std::string name;
    // When set, selectors, member variables and custom values are not bound, and the autoplay
    // sequence is not passed on.
    bool jsControlled = false;
    // Stands in for the parent's content size while a node without a parent is read.
    Size rootSize;
    // The first node made; a placeholder at the top is later swapped for its nested root.
    Node* root = nullptr;
    Ref<LayoutAnimationManager> manager;
    // Names of the custom values on the top node, copied to Shared::declaredExtras for the file
    // that nests this one.
    std::vector<std::string> rootExtraNames;
    // A loader found for a class name (see `loaderFor`), and what the class of the last node it
    // made is: whether that class is a nested-file placeholder, a load listener.
    struct KnownLoader {
        // Compared as a pointer, not as text.
        const char* className;
        NodeLoader* loader;
        const std::type_info* madeType = nullptr;
        bool madePlaceholder = false;
        bool madeListener = false;
    };
    std::vector<KnownLoader> loaders;
    // The library generation under which `loaders` was filled; a different number empties the
    // list.
    uint64_t loadersGeneration = 0;
    bool failed = false;

    void fail(const std::string& reason, size_t offset)
    {
        // Only a document's first failure is logged. An enclosing document has a flag of its own
        // and adds its own line, naming the nested file.
        if (failed) return;
        failed = true;
        log("layout: %s at offset %zu (%s)", reason.c_str(), offset, name.c_str());
    }

    // --- Values ---

    Point absolutePosition(const LayoutValueView& v, const Size& container, const LayoutPropertyView& p) const
    {
        const float x = v.numbers[0], y = v.numbers[1];
        const float w = container.width, h = container.height;
        // In a 480 x 320 container, (10, 20) gives (10, 20) from the bottom left, (10, 300) from
        // the top left, (470, 300) from the top right and (470, 20) from the bottom right. As
        // Percent, (50, 25) gives (240, 80).
        switch (static_cast<PositionType>(v.code)) {
        case PositionType::RelativeBottomLeft: return Point(x, y);
        case PositionType::RelativeTopLeft: return Point(x, h - y);
        case PositionType::RelativeTopRight: return Point(w - x, h - y);
        case PositionType::RelativeBottomRight: return Point(w - x, y);
        case PositionType::Percent: return Point(truncated(w * x / 100.0f), truncated(h * y / 100.0f));
        case PositionType::MultiplyResolution:
            return Point(x * reader->getResolutionScale(), y * reader->getResolutionScale());
        }
        // A code outside the enum falls out of the switch and is reported, but the read goes on
        // with the origin.
        log("layout: unknown position type %u for \"%s\" at offset %zu (%s)", v.code, p.name.data(), p.offset, name.c_str());
        return Point(0, 0);
    }

    Size absoluteSize(const LayoutValueView& v, const Size& container, const LayoutPropertyView& p) const
    {
        const float sw = v.numbers[0], sh = v.numbers[1];
        const float w = container.width, h = container.height;
        // In a 480 x 320 container, RelativeContainer (20, 40) gives 460 x 280, and
        // HorizontalPercent (50, 40) gives 240 x 40.
        switch (static_cast<SizeType>(v.code)) {
        case SizeType::Absolute: return Size(sw, sh);
        case SizeType::Percent: return Size(truncated(w * sw / 100.0f), truncated(h * sh / 100.0f));
        case SizeType::RelativeContainer: return Size(w - sw, h - sh);
        case SizeType::HorizontalPercent: return Size(truncated(w * sw / 100.0f), sh);
        case SizeType::VerticalPercent: return Size(sw, truncated(h * sh / 100.0f));
        case SizeType::MultiplyResolution:
            return Size(sw * reader->getResolutionScale(), sh * reader->getResolutionScale());
        }
        // Falls back to the stored numbers, as if the code were Absolute; the read does not fail.
        log("layout: unknown size type %u for \"%s\" at offset %zu (%s)", v.code, p.name.data(), p.offset, name.c_str());
        return Size(sw, sh);
    }

    // Only the MultiplyResolution code scales: 12 becomes 24 at a resolution scale of 2. Any other
    // code, known or not, leaves the value as stored, without a log line.
    float scaled(float value, uint32_t scaleType) const
    {
        return scaleType == static_cast<uint32_t>(ScaleType::MultiplyResolution) ? value * reader->getResolutionScale()
                                                                                   : value;
    }

    SpriteFrame* spriteFrame(const LayoutValueView& v, const LayoutPropertyView& p)
    {
        const std::string sheet(v.texts[0]);
        const std::string frameName(v.texts[1]);
        // An empty frame name gives null without a log line. An empty sheet makes the frame name
        // an image file, used whole as one frame.
        if (frameName.empty()) return nullptr;
        if (sheet.empty()) {
            Texture2D* texture = TextureCache::sharedTextureCache()->addImage(frameName);  // logs when missing
            if (!texture) return nullptr;
            return SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize()));
        }
        SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
        // insert tells whether the name is new, so the cache is asked to load a sheet once per
        // top-level read, however many properties use it.
        if (shared->loadedSheets.insert(sheet).second) frames->addSpriteFramesWithFile(sheet);
        SpriteFrame* frame = frames->spriteFrameByName(frameName);
        if (!frame) {
            log("layout: no sprite frame \"%s\" in \"%s\" for \"%s\" at offset %zu (%s)", frameName.c_str(), sheet.c_str(),
                p.name.data(), p.offset, name.c_str());
        }
        return frame;
    }

    // The document root or the owner for those target codes; null for any other code.
    Object* objectOfTarget(uint32_t code) const
    {
        // Inside a nested file the document root is that file's own root, while the owner is still
        // the one given to the top-level read.
        if (code == static_cast<uint32_t>(LayoutTarget::DocumentRoot)) return root;
        if (code == static_cast<uint32_t>(LayoutTarget::Owner)) return reader->owner_;
        return nullptr;
    }

    // The object a selector of this target code goes to; null (logged unless the code is 0).
    Object* selectorTarget(uint32_t code, std::string_view selectorName, const char* kind, size_t offset)
    {
        // Tested before the name, so a property with no target stays silent even when its name is
        // empty too.
        if (code == static_cast<uint32_t>(LayoutTarget::None)) return nullptr;
        Object* target = objectOfTarget(code);
        if (selectorName.empty()) {
            log("layout: %s selector without a name at offset %zu (%s)", kind, offset, name.c_str());
            return nullptr;
        }
        if (!target) {
            log("layout: %s selector \"%s\" has no target (%s) at offset %zu (%s)", kind, selectorName.data(),
                code == static_cast<uint32_t>(LayoutTarget::Owner) ? "no owner" : "unknown target type", offset,
                name.c_str());
        }
        return target;
    }

    // The names come from the view's string block, where a NUL follows each.
    void logUnresolved(const char* kind, std::string_view selectorName, size_t offset) const
    {
        log("layout: %s selector \"%s\" was not resolved at offset %zu (%s)", kind, selectorName.data(), offset,
            name.c_str());
    }

    // Resolves through the target, then the global resolver.
    template <class Selector>
    Selector resolve(Object* target, const char* selectorName, Selector (SelectorResolver::*ask)(Object*, const char*))
    {
        // The member pointer says which kind of selector is wanted, so menu items, controls and
        // callback keyframes share one order: the target itself if it is a resolver, then
        // reader->resolver_ if that gave null.
        Selector selector = nullptr;
        if (auto* own = layoutCast<SelectorResolver>(target)) selector = (own->*ask)(target, selectorName);
        if (!selector && reader->resolver_) selector = (reader->resolver_->*ask)(target, selectorName);
        return selector;
    }

    // --- Properties ---

    // Whether a property of this name is animated in one of the node's sequences.
    bool isAnimated(const LayoutNodeView& desc, std::string_view propertyName) const
    {
        // A node's animations are one run in the document's array, starting at firstAnimation; a
        // count of 0 gives false.
        for (uint32_t i = 0; i < desc.animationCount; ++i) {
            for (const LayoutAnimatedProperty& property : document->animations[desc.firstAnimation + i].properties) {
                if (property.name == propertyName) return true;
            }
        }
        return false;
    }

    // The animated value's base, for the animation manager.
    [[gnu::noinline]] void keepBaseValue(Node* node, const LayoutPropertyView& p, const LayoutNodeView& desc)
    {
        // The value goes in as the file holds it, not as the handler receives it: a Percent
        // position is kept as 50, not as the computed point.
        if (isAnimated(desc, p.name)) manager->setBaseValue(node, std::string(p.name), p.value.toValue(p.type));
    }

    // The types that load or resolve something: kept out of `applyProperty`, which every property
    // goes through, so that its frame stays small.
    [[gnu::noinline]] bool applyResourceProperty(Node* node, Node* parent, NodeLoader* loader,
                                                 const LayoutPropertyView& p)
    {
        const LayoutValueView& v = p.value;
        const char* propertyName = p.name.data();
        switch (p.type) {
        case PropertyType::SpriteFrame: {
            // A null frame still goes to the loader after it is noted, so the handler runs either
            // way.
            SpriteFrame* frame = spriteFrame(v, p);
            if (!frame) noteMissing(node, propertyName, std::string(v.texts[1]));
            loader->onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
            break;
        }
        case PropertyType::Texture: {
            const std::string file(v.texts[0]);
            // An empty name skips the cache and gives the loader a null texture.
            Texture2D* texture = file.empty() ? nullptr : TextureCache::sharedTextureCache()->addImage(file);
            if (!texture) noteMissing(node, propertyName, file);
            loader->onHandlePropTypeTexture(node, parent, propertyName, texture, reader);
            break;
        }
        case PropertyType::Block: {
            BlockData block;
            // A script-controlled file binds nothing here, so its loader receives null for the
            // block.
            if (!jsControlled) {
                block.target = selectorTarget(v.code, v.texts[0], "menu-item", p.offset);
                if (block.target) {
                    block.selector = resolve(block.target, v.texts[0].data(), &SelectorResolver::onResolveCCBCCMenuItemSelector);
                    if (!block.selector) logUnresolved("menu-item", v.texts[0], p.offset);
                }
            }
            // The block lives on this stack frame, so the pointer holds only during the call. It
            // is null unless both a target and a selector were found.
            loader->onHandlePropTypeBlock(node, parent, propertyName, block.selector ? &block : nullptr, reader);
            break;
        }
        case PropertyType::Animation:
            loader->onHandlePropTypeAnimation(node, parent, propertyName, AnimationName{std::string(v.texts[0]), std::string(v.texts[1])}, reader);
            break;
        case PropertyType::CCBFile: {
            Node* fileNode = nullptr;
            // An empty name is not an error: the loader gets null. A named file that cannot be
            // read returns false, which stops the whole document.
            if (!v.texts[0].empty()) {
                // The nested root is measured against the placeholder's parent, not against the
                // placeholder itself.
                fileNode = readNestedFile(std::string(v.texts[0]), parent ? parent->getContentSize() : rootSize, p.offset);
                if (!fileNode) return false;
            }
            loader->onHandlePropTypeCCBFile(node, parent, propertyName, fileNode, reader);
            break;
        }
        case PropertyType::BlockCCControl: {
            BlockControlData block;
            block.controlEvents = v.code2;
            if (!jsControlled) {
                block.target = selectorTarget(v.code, v.texts[0], "control", p.offset);
                if (block.target) {
                    block.selector = resolve(block.target, v.texts[0].data(), &SelectorResolver::onResolveCCBCCControlSelector);
                    if (!block.selector) logUnresolved("control", v.texts[0], p.offset);
                }
            }
            loader->onHandlePropTypeBlockCCControl(node, parent, propertyName, block.selector ? &block : nullptr, reader);
            break;
        }
        default:
            break;
        }
        return !failed;
    }

    bool applyProperty(Node* node, Node* parent, NodeLoader* loader, const LayoutPropertyView& p,
                       const LayoutNodeView& desc)
    {
        // Skipped ahead of keepBaseValue, so a desktop-only value leaves no base value behind
        // either.
        if (p.platform == kPlatformDesktop) return true;
        const LayoutValueView& v = p.value;
        // The two cheap tests keep the search by name away from nodes without animations.
        if (desc.animationCount != 0 && hasBaseValue(p.type)) keepBaseValue(node, p, desc);
        const char* propertyName = p.name.data();  // a NUL follows every string of the view
        // A parent has its own properties applied before its children are read, so its size is
        // already set here.
        const Size container = parent ? parent->getContentSize() : rootSize;
        switch (p.type) {
        case PropertyType::Position:
            loader->onHandlePropTypePosition(node, parent, propertyName, absolutePosition(v, container, p), reader);
            break;
        case PropertyType::Size:
            loader->onHandlePropTypeSize(node, parent, propertyName, absoluteSize(v, container, p), reader);
            break;
        case PropertyType::Point:
            loader->onHandlePropTypePoint(node, parent, propertyName, Point(v.numbers[0], v.numbers[1]), reader);
            break;
        case PropertyType::PointLock:
            loader->onHandlePropTypePointLock(node, parent, propertyName, Point(v.numbers[0], v.numbers[1]), reader);
            break;
        case PropertyType::ScaleLock:
            loader->onHandlePropTypeScaleLock(node, parent, propertyName,
                                              Point(scaled(v.numbers[0], v.code), scaled(v.numbers[1], v.code)), reader);
            break;
        case PropertyType::Degrees:
            loader->onHandlePropTypeDegrees(node, parent, propertyName, v.numbers[0], reader);
            break;
        case PropertyType::Integer:
            loader->onHandlePropTypeInteger(node, parent, propertyName, v.integer, reader);
            break;
        case PropertyType::Float:
            loader->onHandlePropTypeFloat(node, parent, propertyName, v.numbers[0], reader);
            break;
        case PropertyType::FloatVar:
            loader->onHandlePropTypeFloatVar(node, parent, propertyName, FloatVar{v.numbers[0], v.numbers[1]}, reader);
            break;
        case PropertyType::Check:
            loader->onHandlePropTypeCheck(node, parent, propertyName, v.flags[0], reader);
            break;
        case PropertyType::Byte:
            loader->onHandlePropTypeByte(node, parent, propertyName, v.bytes[0], reader);
            break;
        case PropertyType::Color3:
            loader->onHandlePropTypeColor3(node, parent, propertyName, Color3B(v.bytes[0], v.bytes[1], v.bytes[2]),
                                           reader);
            break;
        case PropertyType::Color4FVar: {
            Color4FVar color;
            color.color = Color4F(v.numbers[0], v.numbers[1], v.numbers[2], v.numbers[3]);
            color.variance = Color4F(v.numbers[4], v.numbers[5], v.numbers[6], v.numbers[7]);
            loader->onHandlePropTypeColor4FVar(node, parent, propertyName, color, reader);
            break;
        }
        case PropertyType::Flip:
            loader->onHandlePropTypeFlip(node, parent, propertyName, FlipXY{v.flags[0], v.flags[1]}, reader);
            break;
        case PropertyType::Blendmode: {
            BlendFunc blendFunc;
            blendFunc.src = v.code;
            blendFunc.dst = v.code2;
            loader->onHandlePropTypeBlendmode(node, parent, propertyName, blendFunc, reader);
            break;
        }
        case PropertyType::FntFile:
            loader->onHandlePropTypeFntFile(node, parent, propertyName, v.texts[0].data(), reader);
            break;
        case PropertyType::Text:
            loader->onHandlePropTypeText(node, parent, propertyName, v.texts[0].data(), reader);
            break;
        case PropertyType::FontTTF:
            loader->onHandlePropTypeFontTTF(node, parent, propertyName, v.texts[0].data(), reader);
            break;
        case PropertyType::IntegerLabeled:
            loader->onHandlePropTypeIntegerLabeled(node, parent, propertyName, v.integer, reader);
            break;
        case PropertyType::String:
            loader->onHandlePropTypeString(node, parent, propertyName, v.texts[0].data(), reader);
            break;
        case PropertyType::FloatScale:
            loader->onHandlePropTypeFloatScale(node, parent, propertyName, scaled(v.numbers[0], v.code), reader);
            break;
        case PropertyType::FloatXY:
            loader->onHandlePropTypeFloatXY(node, parent, propertyName, Point(v.numbers[0], v.numbers[1]), reader);
            break;
        // Reached by SpriteFrame, Texture, Block, Animation, CCBFile and BlockCCControl. A type
        // added to the enum without a case would land here too and be passed over without a
        // message.
        default:
            return applyResourceProperty(node, parent, loader, p);
        }
        return !failed;
    }

    Node* readNestedFile(const std::string& path, const Size& containerSize, size_t offset)
    {
        const std::string file = nestedFileName(path);
        // Files are compared by full path, so two spellings that resolve to the same path count as
        // one file.
        const std::string full = shared->files->fullPathForFilename(file);
        // openFiles holds just the files still being read: a file may be nested twice side by
        // side, but not anywhere inside itself.
        if (std::find(shared->openFiles.begin(), shared->openFiles.end(), full) != shared->openFiles.end()) {
            fail("nested file \"" + file + "\" includes itself", offset);
            return nullptr;
        }
        // A top file read by name takes one of the 32 places, leaving 31 levels below it; a
        // document read from memory takes none.
        if (shared->openFiles.size() >= kMaxNestedFiles) {
            fail("nested files deeper than " + std::to_string(kMaxNestedFiles) + " levels", offset);
            return nullptr;
        }
        unsigned long size = 0;
        unsigned char* bytes = shared->files->getFileData(full.c_str(), "rb", &size);
        if (!bytes) {
            fail("nested file \"" + file + "\" not found", offset);
            return nullptr;
        }
        // Listed for the length of the nested read alone and popped whether it succeeds or not, so
        // the next sibling starts from the same list.
        shared->openFiles.push_back(full);
        Node* nested = reader->readDocument(bytes, size, file, containerSize, shared);
        shared->openFiles.pop_back();
        // The buffer belongs to this method; readDocument has emptied its decoded view by the time
        // it returns.
        delete[] bytes;
        // Marks this document as failed too, which carries the failure up through each enclosing
        // file.
        if (!nested) fail("nested file \"" + file + "\" did not read", offset);
        return nested;
    }

    // --- Nodes ---

    void assignMember(const LayoutNodeView& desc, Node* node)
    {
        if (jsControlled || desc.memberTarget == static_cast<uint32_t>(LayoutTarget::None)) return;
        Object* target = objectOfTarget(desc.memberTarget);
        // An unknown code, or the owner code without an owner, passes over the member without a
        // log line.
        if (!target) return;
        bool taken = false;
        // The target gets the first chance to take the node; the reader's assigner is asked only
        // when the target declines or is no assigner itself.
        if (auto* own = layoutCast<MemberVariableAssigner>(target)) {
            taken = own->onAssignCCBMemberVariable(target, desc.memberName.data(), node);
        }
        if (!taken && reader->assigner_) reader->assigner_->onAssignCCBMemberVariable(target, desc.memberName.data(), node);
    }

    void assignCustomValues(Node* node, Dictionary* values)
    {
        // CustomScope starts the slot as null, so null values mean that nothing was collected for
        // this node.
        if (jsControlled || !values) return;
        for (const DictElement& element : *values) {
            const char* key = element.getStrKey().c_str();
            bool taken = false;
            // Asks the node itself first, then the reader's assigner; a value that neither takes
            // is logged and the read goes on.
            if (auto* own = layoutCast<MemberVariableAssigner>(node)) {
                taken = own->onAssignCCBCustomProperty(node, key, element.getObject());
            }
            if (!taken && reader->assigner_) taken = reader->assigner_->onAssignCCBCustomProperty(node, key, element.getObject());
            if (!taken) log("layout: custom property \"%s\" of %s was not taken (%s)", key, node->getClassName(), name.c_str());
        }
    }

    // The library's loader for a class name of this document. The names are the view's strings,
    // so one name is one pointer: the loaders found are remembered by it, until the library changes.
    // `slot` is the loader's place in `loaders` until the next look-up.
    NodeLoader* loaderFor(std::string_view className, size_t* slot)
    {
        NodeLoaderLibrary* library = reader->library_;
        // The list keeps plain pointers, and a changed library may have let their loaders go, so a
        // new generation throws the whole list away.
        if (library->generation() != loadersGeneration) {
            loaders.clear();
            loadersGeneration = library->generation();
        }
        for (size_t i = 0; i < loaders.size(); ++i) {
            if (loaders[i].className == className.data()) {
                *slot = i;
                return loaders[i].loader;
            }
        }
        // A null result is remembered as well; readNode turns it into a failure of the document.
        NodeLoader* loader = library->getNodeLoader(std::string(className));
        *slot = loaders.size();
        loaders.push_back(KnownLoader{className.data(), loader});
        return loader;
    }

    // Reads the node at this index and the subtree under it. The order matters: sequences and
    // properties first, then the swap of a placeholder for its nested root, then members and
    // custom values, which must reach the node that stays, then the children, and last the
    // listener, which sees a finished subtree. Null means a failure, and the calling readNode
    // passes it up without adding the partial node.
    Node* readNode(uint32_t index, Node* parent)
    {
        const LayoutNodeView& desc = document->nodes[index];
        // Held for the node's whole read: a loader may change the library meanwhile.
        size_t slot = 0;
        Ref<NodeLoader> loader = loaderFor(desc.className, &slot);
        if (!loader) {
            fail("no loader for class \"" + std::string(desc.className) + "\"", desc.offset);
            return nullptr;
        }
        // Declared after the loader reference and so destroyed before it, which restores the slot
        // while the loader still exists.
        CustomScope custom(&loader->customProperties_);
        Ref<Node> node = loader->loadCCNode(parent, reader);
        if (!node) {
            fail("the loader of \"" + std::string(desc.className) + "\" made no node", desc.offset);
            return nullptr;
        }
        // Set before any property is applied, so a selector aimed at the document root already
        // finds it, even on the root itself.
        if (!root) root = node;
        // What the node's class is, asked once per class a loader makes. The slot still holds:
        // making a node reads none of this document's nodes (a nested read has a reading of its own).
        KnownLoader& known = loaders[slot];
        const std::type_info* type = &typeid(*node);
        // Compares addresses, which can at worst differ for one and the same class; that costs a
        // repeat of the two casts, not a wrong answer.
        if (known.madeType != type) {
            known.madeType = type;
            known.madePlaceholder = layoutCast<LayoutFileNode>(node.get()) != nullptr;
            known.madeListener = layoutCast<NodeLoaderListener>(node.get()) != nullptr;
        }
        // Copied out, because reading the children calls loaderFor, which may grow or clear
        // `loaders` and leave `known` dangling.
        const bool mayBePlaceholder = known.madePlaceholder;
        const bool mayBeListener = known.madeListener;

        // Comes before the properties, since applying them may set base values for this node in
        // the same manager.
        manager->addNodeSequences(node, document->animations.data() + desc.firstAnimation, desc.animationCount);

        PropertiesScope applied(loader, node, reader);
        const LayoutPropertyView* properties = document->propertiesOf(desc);
        for (uint32_t i = 0; i < desc.propertyCount; ++i) {
            // An early return still runs both scopes: the loader is told about the node and gets
            // its earlier custom values back.
            if (!applyProperty(node, parent, loader, properties[i], desc)) return nullptr;
        }
        // By now the regular properties are applied, and with them the one that gives a
        // placeholder its nested root.
        auto* placeholder = mayBePlaceholder ? layoutCast<LayoutFileNode>(node.get()) : nullptr;
        const LayoutPropertyView* extras = document->extraPropertiesOf(desc);
        // Names are noted whatever their platform, so a custom value counts as declared even if
        // its own value is desktop-only and not applied.
        if (node == root) {
            for (uint32_t i = 0; i < desc.extraPropertyCount; ++i) rootExtraNames.emplace_back(extras[i].name);
        }
        for (uint32_t i = 0; i < desc.extraPropertyCount; ++i) {
            const LayoutPropertyView& property = extras[i];
            if (placeholder) {
                // A placeholder passes a custom value on only when the nested root declares it.
                Node* fileNode = placeholder->getCCBFileNode();
                // Without a nested root nothing can receive the value, so it is dropped without a
                // log line.
                if (!fileNode) continue;
                auto declared = shared->declaredExtras.find(fileNode);
                if (declared == shared->declaredExtras.end() ||
                    std::find(declared->second.begin(), declared->second.end(), property.name) == declared->second.end())
                    continue;
                // Applied to the nested root but through the placeholder's loader, whose collected
                // values are handed to that root further down.
                if (!applyProperty(fileNode, parent, loader, property, desc)) return nullptr;
            } else if (!applyProperty(node, parent, loader, property, desc)) {
                return nullptr;
            }
        }

        // Must come before the swap below: afterwards `node` is the nested root, and the
        // placeholder may already be gone.
        applied.done();

        bool replaced = false;
        if (placeholder && placeholder->getCCBFileNode()) {
            // Takes a reference before the placeholder gives up its own, which may be the last
            // one.
            Ref<Node> fileNode = placeholder->getCCBFileNode();
            // The nested root takes over the placeholder's placement in place of what its own file
            // set: with the placeholder at (100, 50), a nested root at (0, 0) ends up at (100,
            // 50).
            fileNode->setPosition(node->getPosition());
            fileNode->setRotationX(node->getRotationX());
            fileNode->setRotationY(node->getRotationY());
            fileNode->setScaleX(node->getScaleX());
            fileNode->setScaleY(node->getScaleY());
            fileNode->setTag(node->getTag());
            fileNode->ignoreAnchorPointForPosition(node->isIgnoreAnchorPointForPosition());
            // Shown whatever visibility the placeholder or the nested file gave it.
            fileNode->setVisible(true);
            // The sequences were added under the placeholder, which does not join the tree, so
            // they pass to the node that does.
            manager->moveAnimations(node, fileNode);
            placeholder->setCCBFileNode(nullptr);
            if (root == node) root = fileNode;  // a placeholder at the top: the nested root stands in
            node = fileNode;
            replaced = true;
        }

        // Follows the swap, so the target receives the nested root and not the placeholder. It
        // also means a parent's member is set before those of its children.
        assignMember(desc, node);
        Ref<Dictionary> values = custom.take();
        assignCustomValues(node, values);

        // Room for every child at once: a group's children would otherwise move its list as it grows.
        if (desc.childCount) node->reserveChildren(node->getChildrenCount() + desc.childCount);
        // Nodes lie in depth-first order, and `end` is the index just after a node's subtree. If
        // node 1 has the children 2 and 3, its end is 4, so its next sibling is read at 4.
        uint32_t childIndex = index + 1;
        for (uint32_t i = 0; i < desc.childCount; ++i, childIndex = document->nodes[childIndex].end) {
            Ref<Node> child = readNode(childIndex, node);
            if (!child) return nullptr;
            // The child joins its parent with its own subtree complete, so siblings are added in
            // file order.
            node->addChild(child, child->getZOrder(), child->getTag());
        }

        // A nested root was told inside its own file's read.
        if (!replaced) {
            // A node that is a listener itself is told in place of the reader's listener, not in
            // addition to it. Its children were told during their own reads, so the order runs
            // from the leaves up.
            if (auto* listener = mayBeListener ? layoutCast<NodeLoaderListener>(node.get()) : nullptr) {
                listener->onNodeLoaded(node, loader);
            } else if (reader->listener_) {
                reader->listener_->onNodeLoaded(node, loader);
            }
        }
        return node;
    }

    // Runs once the tree is complete, when `root` is the node that stays; any earlier, a callback
    // aimed at the document root could hold a placeholder that is about to be replaced.
    void resolveCallbacks()
    {
        for (const LayoutSequence& sequence : document->sequences) {
            std::vector<LayoutAnimationManager::Callback> callbacks;
            for (const LayoutCallbackKeyframe& keyframe : sequence.callbacks) {
                LayoutAnimationManager::Callback callback;
                callback.time = keyframe.time;
                callback.selectorName = keyframe.selector;
                callback.targetType = keyframe.target;
                // Time, name and target code are kept in every case; a script-controlled file just
                // gets no target object or selector.
                if (!jsControlled && keyframe.target != static_cast<uint32_t>(LayoutTarget::None)) {
                    callback.target = objectOfTarget(keyframe.target);
                    if (callback.target) {
                        callback.selector = resolve(callback.target, keyframe.selector.c_str(),
                                                    &SelectorResolver::onResolveCCBCCCallFuncSelector);
                    }
                    // Covers both a missing target and a selector that nobody resolved; the
                    // callback is kept all the same.
                    if (!callback.selector) {
                        log("layout: call-func selector \"%s\" of sequence \"%s\" was not resolved (%s)",
                            keyframe.selector.c_str(), sequence.name.c_str(), name.c_str());
                    }
                }
                callbacks.push_back(std::move(callback));
            }
            // Called for a sequence without callbacks too, with an empty list.
            manager->setCallbacks(sequence.id, callbacks);
        }
    }
};

// The assigner, resolver and listener may be null, as each is tested before use. The library may
// not: loaderFor uses it without a test.
LayoutReader::LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
                           NodeLoaderListener* listener)
    : library_(library), assigner_(assigner), resolver_(resolver), listener_(listener)
{
}

// Defined where LayoutDocumentView is a complete type, which the unique_ptr member needs in order
// to delete its view.
LayoutReader::~LayoutReader() = default;

// During a read this is the manager of the innermost document, so a loader at work in a nested
// file gets that file's manager. Afterwards it is the top document's, or null if the reader holds
// none.
LayoutAnimationManager* LayoutReader::getAnimationManager() const
{
    if (reading_) return reading_->manager;
    return managers_.empty() ? nullptr : managers_.front().get();
}

// Reads with no owner, so members and selectors aimed at the owner find no target. The window size
// serves as the root's container.
Node* LayoutReader::readNodeGraphFromFile(const std::string& name)
{
    return readNodeGraphFromFile(name, nullptr, Director::getInstance()->getWinSize());
}

// Measures the root against the window, like the overload without an owner.
Node* LayoutReader::readNodeGraphFromFile(const std::string& name, Object* owner)
{
    return readNodeGraphFromFile(name, owner, Director::getInstance()->getWinSize());
}

// Owns the file's bytes for the length of the read and frees them whatever the result.
Node* LayoutReader::readNodeGraphFromFile(const std::string& name, Object* owner, const Size& rootContainerSize)
{
    const std::string file = withExtension(name);
    FileUtils* files = FileUtils::sharedFileUtils();
    const std::string full = files->fullPathForFilename(file);
    unsigned long size = 0;
    unsigned char* bytes = files->getFileData(full.c_str(), "rb", &size);
    if (!bytes) {
        // Returns before readTop, so the managers of the previous read stay as they were.
        log("layout: file \"%s\" not found", file.c_str());
        return nullptr;
    }
    Node* root = readTop(bytes, size, owner, rootContainerSize, file, full);
    delete[] bytes;
    return root;
}

// The caller keeps the bytes, which must stay valid during the call. With no path the document is
// not listed in openFiles, so self-inclusion is tested among its nested files alone.
Node* LayoutReader::readNodeGraphFromData(const unsigned char* bytes, size_t size, Object* owner,
                                          const Size& rootContainerSize, const std::string& name)
{
    return readTop(bytes, size, owner, rootContainerSize, name, std::string());
}

// Common end of the public reads, and re-entrant: a loader may start another read on this reader
// while one is running. Such an inner read gets a Shared of its own and leaves managers_ to the
// outermost one.
Node* LayoutReader::readTop(const unsigned char* bytes, size_t size, Object* owner, const Size& rootContainerSize,
                            const std::string& name, const std::string& fullPath)
{
    Object* outerOwner = owner_;
    const bool reentered = reading_ != nullptr;
    // The previous read's tree goes between the decoding and the first node, so that this
    // read's nodes take the memory it leaves while that is still in cache. What the caller
    // passed may live in that tree: the owner is held and the rest copied.
    Ref<Object> heldOwner = owner;
    const Size containerSize = rootContainerSize;
    const std::string documentName = name;
    owner_ = owner;
    Shared shared;
    shared.files = FileUtils::sharedFileUtils();
    if (!reentered) shared.previous = &managers_;
    if (!fullPath.empty()) shared.openFiles.push_back(fullPath);
    Node* root = readDocument(bytes, size, documentName, containerSize, &shared);
    // An inner read puts the owner back, since the outer one still binds members and selectors to
    // it.
    if (reentered) {
        owner_ = outerOwner;
    } else {
        // A failed read leaves the list empty, and getAnimationManager then gives null.
        managers_ = root ? shared.managers : std::vector<Ref<LayoutAnimationManager>>();
    }
    return root;
}

// Decodes one file and builds its tree, for the top document and nested ones alike. On a failure
// it gives null and adds no manager for this file.
Node* LayoutReader::readDocument(const unsigned char* bytes, size_t size, const std::string& name,
                                 const Size& rootContainerSize, Shared* shared)
{
    // The spare is absent while an outer document uses it, so a nested read makes a view of its
    // own.
    std::unique_ptr<LayoutDocumentView> kept = std::move(spareDocument_);
    if (!kept) kept = std::make_unique<LayoutDocumentView>();
    // Emptied and handed back however the read ends; the outermost document's is the one kept.
    struct GiveBack {
        ~GiveBack()
        {
            view->clear();
            *spare = std::move(view);  // the outermost read ends last
        }
        std::unique_ptr<LayoutDocumentView>* spare;
        std::unique_ptr<LayoutDocumentView> view;
    } giveBack{&spareDocument_, std::move(kept)};
    // giveBack is declared before `reading` and so destroyed after it; the pointers into the view
    // that `reading` holds do not outlast the view's contents.
    LayoutDocumentView& document = *giveBack.view;
    LayoutDecoder decoder;
    const bool decoded = decoder.decode(bytes, size, name, &document);
    // Set only for the first document of an outermost read. The old managers go whether or not
    // decoding worked.
    if (shared->previous) {
        shared->previous->clear();
        shared->previous = nullptr;
    }
    if (!decoded) return nullptr;

    Reading reading;
    reading.reader = this;
    reading.document = &document;
    reading.shared = shared;
    reading.name = name;
    reading.jsControlled = document.jsControlled;
    reading.rootSize = rootContainerSize;
    reading.manager = LayoutAnimationManager::create();
    // A script-controlled file passes -1 in place of its autoplay sequence.
    reading.manager->setSequences(document.sequences, document.jsControlled ? -1 : document.autoPlaySequenceId);
    // Taken before nested files add their managers. If the top file nests A and then B, the list
    // grows as [A], then [A, B], and the top's manager goes in at 0: [top, A, B].
    const size_t managerIndex = shared->managers.size();

    // Makes reading_ work as a stack: a nested or re-entrant read puts back the reading it
    // interrupted.
    Reading* outer = reading_;
    reading_ = &reading;
    Ref<Node> root = reading.readNode(0, nullptr);
    if (root && !reading.failed) {
        reading.manager->setRootNode(root);
        reading.resolveCallbacks();
        shared->managers.insert(shared->managers.begin() + static_cast<long>(managerIndex), reading.manager);
        // Looked up by the placeholder in the enclosing file, which passes on only the custom
        // values named here.
        shared->declaredExtras[root] = reading.rootExtraNames;
    }
    // Put back before `reading` goes out of scope, as reading_ would otherwise point at a dead
    // object.
    reading_ = outer;
    return reading.failed ? nullptr : root.get();
}

}  // namespace engine
