/*
 * Keeps a tree in which a parent's child list owns the children and each child points back to its
 * parent. AddChild, InsertChild, CreateChild and DeleteChild all go through SetParent, which
 * changes both sides of the link. Destroying and visiting a subtree use an explicit stack instead
 * of recursion, so a deep tree does not use up the call stack.
 */
#include "entries/core/Hierarchy.h"

#include <algorithm>

#include "base/StrUtils.h"

namespace nv {

THierarchyNode::THierarchyNode() = default;

THierarchyNode::~THierarchyNode() {
    // Leaves the parent first, or its list would keep a pointer to a destroyed node.
    Detach();
    std::vector<THierarchyNode*> children;
    children.swap(FChildren);
    // DestroyAll takes nodes from the back, so the reversal lets the first child go first.
    std::reverse(children.begin(), children.end());
    DestroyAll(std::move(children));
}

void THierarchyNode::DestroyAll(std::vector<THierarchyNode*> nodes) {
    while (!nodes.empty()) {
        THierarchyNode* node = nodes.back();
        nodes.pop_back();
        node->FParent = nullptr;  // its parent is going too: no need to leave it
        for (auto it = node->FChildren.rbegin(); it != node->FChildren.rend(); ++it) nodes.push_back(*it);
        // The children are already on the stack. With an empty list, the destructor run by delete
        // finds none to destroy, and calls do not nest with the depth of the tree.
        node->FChildren.clear();
        delete node;
    }
}

void THierarchyNode::Detach() {
    if (!FParent) return;
    auto& list = FParent->FChildren;
    list.erase(std::find(list.begin(), list.end(), this));
    FParent = nullptr;
}

// The node goes to the end of the new parent's list. With null it is left detached, and the caller
// has to delete it.
void THierarchyNode::SetParent(THierarchyNode* value) {
    if (value == FParent || value == this) return;
    Detach();
    if (value) {
        value->FChildren.push_back(this);
        FParent = value;
    }
}

THierarchyNode* THierarchyNode::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return FChildren[static_cast<size_t>(index)];
}

void THierarchyNode::AddChild(THierarchyNode* node) {
    if (node) node->SetParent(this);
}

void THierarchyNode::InsertChild(int index, THierarchyNode* node) {
    // A node that is already a child here is not added twice; only its position changes.
    AddChild(node);
    if (node) node->SetIndex(index);
}

THierarchyNode* THierarchyNode::CreateChild(const std::string& text, void* object) {
    // release gives up the smart pointer's ownership, which passes to the child list in AddChild.
    THierarchyNode* node = NewNode().release();
    node->Text = text;
    node->Data = object;
    AddChild(node);
    return node;
}

// Unlinks a direct child without destroying it; the node belongs to the caller afterwards.
void THierarchyNode::DeleteChild(THierarchyNode* node) {
    if (node && node->FParent == this) node->SetParent(nullptr);
}

void THierarchyNode::ClearChildren() {
    std::vector<THierarchyNode*> children;
    children.swap(FChildren);
    std::reverse(children.begin(), children.end());
    DestroyAll(std::move(children));
}

void THierarchyNode::Clear() {
    ClearChildren();
    Params.Clear();
    Text.clear();
    NodeType = 0;
    Data = nullptr;
    FParent = nullptr;
}

int THierarchyNode::Index() const {
    if (!FParent) return -1;
    const auto& list = FParent->FChildren;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void THierarchyNode::SetIndex(int index) {
    if (!FParent) return;
    auto& list = FParent->FChildren;
    const int count = static_cast<int>(list.size());
    // index is the final position: moving A to 2 in A B C D gives B C A D. The list holds at least
    // this node, so the upper bound is not negative.
    index = std::clamp(index, 0, count - 1);
    list.erase(list.begin() + Index());
    list.insert(list.begin() + index, this);
}

int THierarchyNode::Level() const {
    int level = 0;
    for (const THierarchyNode* p = FParent; p; p = p->FParent) ++level;
    return level;
}

int THierarchyNode::Find(const std::string& text) const {
    for (int i = 0; i < ChildCount(); ++i)
        if (SameText(FChildren[static_cast<size_t>(i)]->Text, text)) return i;
    return -1;
}

void THierarchyNode::ApplyToEach(THierarchyNode* node) {
    std::vector<THierarchyNode*> pending{node};
    while (!pending.empty()) {
        THierarchyNode* n = pending.back();
        pending.pop_back();
        if (OnEach) OnEach(this, n);
        // Pushed in reverse so that the first child is visited first. The list is read after
        // OnEach, so children the handler adds to n are visited too.
        for (auto it = n->FChildren.rbegin(); it != n->FChildren.rend(); ++it) pending.push_back(*it);
    }
}

bool THierarchyNode::ForEach() {
    ApplyToEach(this);
    return true;
}

void THierarchyNode::SortChildren() {
    std::vector<std::pair<std::string, THierarchyNode*>> keyed;
    keyed.reserve(FChildren.size());
    // Each text is lower-cased once instead of at every comparison. std::sort is not stable, so
    // children whose texts differ only in case may end up in either order.
    for (THierarchyNode* child : FChildren) keyed.emplace_back(LowerCase(child->Text), child);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) FChildren[i] = keyed[i].second;
}

}  // namespace nv
