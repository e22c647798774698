#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/shownOrHidden.h"

#include <algorithm>

namespace engine {

namespace {

// The list needs to know which nodes draw or visit in their own way. GCC tells the function a
// virtual call would reach without making it (its bound member function extension); built by
// other compilers, a scene visits its tree every frame.
#if defined(__GNUC__) && !defined(__clang__)
constexpr bool kKeepsDrawList = true;
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
using NodeCall = void (*)(Node*);

bool ownsVisit(Node* node)
{
    return (NodeCall)(node->*(&Node::visit)) != (NodeCall)(&Node::visit);
}

bool ownsDraw(Node* node)
{
    return (NodeCall)(node->*(&Node::draw)) != (NodeCall)(&Node::draw);
}
#else
constexpr bool kKeepsDrawList = false;

bool ownsVisit(Node*)
{
    return true;
}

bool ownsDraw(Node*)
{
    return true;
}
#endif

std::vector<ShownOrHidden>& lately()
{
    static auto* changes = new std::vector<ShownOrHidden>();  // never freed: nodes change until exit
    return *changes;
}

// The first change in `lately()` after `generation`.
size_t changesAfter(uint64_t generation)
{
    const std::vector<ShownOrHidden>& changes = lately();
    return static_cast<size_t>(generation + 1 - changes.front().generation);
}

// Whether every change of the trees since `generation` showed or hid a node.
bool onlyShownOrHiddenSince(uint64_t generation)
{
    const uint64_t now = Node::treeGeneration();
    if (generation == now) return true;
    const std::vector<ShownOrHidden>& changes = lately();
    return generation < now && !changes.empty() && changes.back().generation == now &&
           changes.front().generation <= generation + 1;
}

class Flag {
public:
    explicit Flag(bool& flag) : flag_(flag) { flag_ = true; }
    ~Flag() { flag_ = false; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

private:
    bool& flag_;
};

}  // namespace

const std::vector<ShownOrHidden>& shownOrHiddenLately()
{
    return lately();
}

void noteShownOrHidden(const Node* node, uint64_t generation)
{
    // Past this many a scene makes its list again rather than follow them one by one.
    constexpr size_t kKeptAtMost = 1024;
    std::vector<ShownOrHidden>& changes = lately();
    if (!changes.empty() && (changes.back().generation + 1 != generation || changes.size() >= kKeptAtMost)) {
        changes.clear();
    }
    changes.push_back({node, generation});
}

Scene* Scene::create()
{
    return createAutoreleased<Scene>();
}

Scene::Scene()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Scene::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

const char* Scene::getClassName() const
{
    return "Scene";
}

// Making the list costs a few visits: a tree that changes every few frames is only visited; the
// list is made once the tree has held still for `kStillVisitsBeforeList` visits in a row. A visit
// of the scene from inside its own visit walks the tree.
void Scene::visit()
{
    if (!kKeepsDrawList || visiting_) {
        Node::visit();
        return;
    }
    Flag visiting(visiting_);
    stillVisits_ = onlyShownOrHiddenSince(seenGeneration_) ? std::min(stillVisits_ + 1, kStillVisitsBeforeList) : 0;
    if (!listIsCurrent()) followVisibility();
    if (!listIsCurrent() && stillVisits_ >= kStillVisitsBeforeList) makeList();
    if (listIsCurrent()) {
        replayList();
    } else {
        Node::visit();
    }
    seenGeneration_ = treeGeneration_;
}

void Scene::makeList()
{
    places_.clear();
    stepNodes_.clear();
    steps_.clear();
    hidden_.clear();
    placeOf_.clear();
    placesIndexed_ = false;
    addToList(this, -1, 0, false);
    uint32_t run = 0;
    for (size_t k = steps_.size(); k-- > 0;) {
        run = steps_[k].call == Call::BaseDraw ? run + 1 : 0;
        steps_[k].run = run;
    }
    listGeneration_ = treeGeneration_;
}

void Scene::followVisibility()
{
    if (listGeneration_ == UINT64_MAX || !onlyShownOrHiddenSince(listGeneration_)) return;
    const std::vector<ShownOrHidden>& changed = shownOrHiddenLately();
    if (!placesIndexed_) {
        placesIndexed_ = true;
        placeOf_.reserve(places_.size());
        for (uint32_t place = 0; place < places_.size(); ++place) {
            if (places_[place].followed) placeOf_.emplace(places_[place].node, place);
        }
    }
    // A node found here is in the tree the list was made from, and so alive: taking one out
    // of its parent would have been another change.
    bool unlisted = false;  // a node shown whose part the list lacks
    for (size_t i = changesAfter(listGeneration_); i < changed.size(); ++i) {
        const auto found = placeOf_.find(changed[i].node);
        if (found == placeOf_.end()) continue;
        const uint32_t place = found->second;
        const bool hidden = !places_[place].node->visible_;
        if (places_[place].stepBegin == places_[place].stepEnd) {
            // Hidden when the list was made.
            if (!hidden) unlisted = true;
            continue;
        }
        const auto at = std::lower_bound(hidden_.begin(), hidden_.end(), place);
        const bool listed = at != hidden_.end() && *at == place;
        if (hidden && !listed) {
            hidden_.insert(at, place);
        } else if (!hidden && listed) {
            hidden_.erase(at);
        }
    }
    listGeneration_ = unlisted ? UINT64_MAX : treeGeneration_;
}

// Fields are written in place: a record made aside and copied in stalls on every node.
void Scene::addStep(Node* node, size_t place, Call call)
{
    stepNodes_.push_back(node);
    Step& step = steps_.emplace_back();
    step.place = static_cast<uint32_t>(place);
    step.call = call;
}

int32_t Scene::addPlace(Node* node, int32_t parent, uint32_t index, bool beforeParent)
{
    Place& place = places_.emplace_back();
    place.stepBegin = static_cast<uint32_t>(steps_.size());
    place.node = node;
    place.parent = parent;
    place.index = index;
    place.beforeParent = beforeParent;
    return static_cast<int32_t>(places_.size() - 1);
}

// What `Node::visit` does for `node`, written down instead of done.
void Scene::addToList(Node* node, int32_t parent, uint32_t index, bool beforeParent)
{
    const int32_t at = addPlace(node, parent, index, beforeParent);
    places_[at].followed = true;
    // A hidden node's part is left out (its place has no steps): a tree holds many, and replaying
    // would step over each of them in every frame. Shown again, it has the list made anew.
    if (!node->visible_) {
        places_[at].stepEnd = places_[at].stepBegin;
        return;
    }
    const std::vector<Node*>& children = node->children_;
    // Each child is asked for ahead of its turn, as in a visit: siblings lie apart in memory.
    constexpr size_t kAhead = 4;
    for (size_t k = 0; k < kAhead && k < children.size(); ++k) __builtin_prefetch(children[k]);
    auto addChild = [&](uint32_t i, bool before) {
        if (i + kAhead < children.size()) __builtin_prefetch(children[i + kAhead]);
        Node* child = children[i];
        if (ownsVisit(child)) {
            const auto place = static_cast<size_t>(addPlace(child, at, i, before));
            addStep(child, place, Call::OwnVisit);
            places_[place].stepEnd = static_cast<uint32_t>(steps_.size());
        } else {
            addToList(child, at, i, before);
        }
    };
    uint32_t i = 0;
    for (; i < children.size() && children[i]->zOrder_ < 0; ++i) addChild(i, true);
    places_[at].split = i;
    addStep(node, static_cast<size_t>(at), ownsDraw(node) ? Call::OwnDraw : Call::BaseDraw);
    for (; i < children.size(); ++i) addChild(i, false);
    places_[at].stepEnd = static_cast<uint32_t>(steps_.size());
}

// Nodes that draw through the base are handed to the renderer in runs, without being read; the
// parts of hidden nodes are stepped over.
void Scene::replayList()
{
    const uint64_t generation = treeGeneration_;
    const size_t count = steps_.size();
    size_t k = 0;
    size_t h = 0;  // the first hidden part that does not end before `k`
    while (k < count) {
        while (h < hidden_.size() && places_[hidden_[h]].stepEnd <= k) ++h;
        size_t until = count;  // where the next hidden part begins
        if (h < hidden_.size()) {
            const Place& hiddenPlace = places_[hidden_[h]];
            if (hiddenPlace.stepBegin <= k) {
                k = hiddenPlace.stepEnd;
                continue;
            }
            until = hiddenPlace.stepBegin;
        }
        const Step& step = steps_[k];
        size_t done = 1;
        switch (step.call) {
        case Call::BaseDraw: {
            const size_t run = std::min<size_t>(step.run, until - k);
            done = run;  // without a renderer a base draw does nothing
            if (Renderer* renderer = Renderer::current()) {
                done = std::clamp<size_t>(renderer->drawNodes(&stepNodes_[k], run), 1, run);
            }
            break;
        }
        case Call::OwnDraw:
            stepNodes_[k]->draw();
            break;
        case Call::OwnVisit:
            stepNodes_[k]->visit();
            break;
        }
        k += done;
        if (treeGeneration_ != generation) {
            resumeAfter(k - 1);
            return;
        }
    }
}

// The rest of each visit the tree was inside of at `steps_[at]`, innermost first, exactly as the
// nested visits would have gone on: they read the children as they are now.
void Scene::resumeAfter(size_t at)
{
    const Step step = steps_[at];
    uint32_t place = step.place;
    if (step.call != Call::OwnVisit) {
        // Inside the node's own visit, right after its draw.
        Node* node = places_[place].node;
        for (size_t i = places_[place].split; i < node->children_.size(); ++i) node->children_[i]->visit();
    }
    while (places_[place].parent >= 0) {
        const Place child = places_[place];
        Node* parent = places_[static_cast<size_t>(child.parent)].node;
        size_t i = child.index + 1;
        if (child.beforeParent) {
            for (; i < parent->children_.size() && parent->children_[i]->zOrder_ < 0; ++i) parent->children_[i]->visit();
            parent->draw();
        }
        for (; i < parent->children_.size(); ++i) parent->children_[i]->visit();
        place = static_cast<uint32_t>(child.parent);
    }
}

}  // namespace engine
