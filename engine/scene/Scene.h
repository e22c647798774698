// The root of a running tree: window-sized, placed by its lower-left corner.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// A scene visits its tree as any node does, in the same order and with the same calls. Once the
// tree has held still for a few frames, it keeps the draws of that visit in a list and replays the
// list until anything in any tree changes (children, z orders). A node hidden after the list was
// made has its part of the list stepped over, and taken in again once shown; a node hidden when it
// was made has no part in it, and showing it has the list made anew. A change made from inside a
// draw ends the replay and the visit goes on from there over the tree as it now is.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
    bool init() override;
    const char* getClassName() const override;
    void visit() override;

private:
    static constexpr unsigned kStillVisitsBeforeList = 4;

    // A node of the tree the list was made from, in tree order: what a visit resumed from it needs.
    struct Place {
        Node* node = nullptr;
        int32_t parent = -1;        // the parent's place, -1 for the scene
        uint32_t index = 0;         // among the parent's children
        uint32_t split = 0;         // children drawn before the node itself (negative z)
        bool beforeParent = false;  // drawn before its parent
        bool followed = false;      // its visibility is read from the list (not a node's own visit)
        // The steps of the node and its subtree, [stepBegin, stepEnd): none for a node hidden
        // when the list was made.
        uint32_t stepBegin = 0;
        uint32_t stepEnd = 0;
    };
    enum class Call : uint8_t { BaseDraw, OwnDraw, OwnVisit };
    // What is done for `stepNodes_[k]`.
    struct Step {
        uint32_t place = 0;
        uint32_t run = 0;  // for a base draw: base draws in a row from this one, handed over together
        Call call = Call::BaseDraw;
    };

    bool listIsCurrent() const { return listGeneration_ == treeGeneration_; }
    void makeList();
    // Takes in the nodes shown or hidden since the list was last current, when nothing else has
    // changed since.
    void followVisibility();
    void addToList(Node* node, int32_t parent, uint32_t index, bool beforeParent);
    void addStep(Node* node, size_t place, Call call);
    int32_t addPlace(Node* node, int32_t parent, uint32_t index, bool beforeParent);
    void replayList();
    // Goes on over the tree as it now is, from just after `steps_[at]`.
    void resumeAfter(size_t at);

    std::vector<Place> places_;
    std::vector<Node*> stepNodes_;  // apart, so that a run of base draws is handed over as it lies
    std::vector<Step> steps_;
    // The places of the nodes hidden since the list was made, in place order.
    std::vector<uint32_t> hidden_;
    // The followed places by node, made when a node is first shown or hidden.
    std::unordered_map<const Node*, uint32_t> placeOf_;
    bool placesIndexed_ = false;
    uint64_t listGeneration_ = UINT64_MAX;  // the tree generation the list is up to
    uint64_t seenGeneration_ = UINT64_MAX;  // the tree generation at the end of the last visit
    // Visits in a row that found the tree as the last one left it, but for nodes shown or hidden.
    unsigned stillVisits_ = 0;
    bool visiting_ = false;
};

}  // namespace engine
