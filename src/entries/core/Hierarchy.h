// A node of an ordered tree: a caption, a text, name=value parameters and a
// slot for the caller. A node owns its children; building, destroying and
// walking a tree never recurse, so a deep tree cannot exhaust the stack.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/StringList.h"

namespace nv {

class THierarchyNode;
using THierarchyEvent = std::function<void(THierarchyNode* sender, THierarchyNode* node)>;

class THierarchyNode {
public:
    THierarchyNode();
    // Leaves the parent, then destroys the children, last first.
    virtual ~THierarchyNode();
    THierarchyNode(const THierarchyNode&) = delete;
    THierarchyNode& operator=(const THierarchyNode&) = delete;

    std::string Caption;
    std::string Text;
    void* Data = nullptr;  // not owned
    TStringList Params;    // name=value lines
    int32_t NodeType = 0;
    THierarchyEvent OnEach;

    virtual THierarchyNode* GetParent() const { return FParent; }
    // Nothing when value is the parent already or the node itself; else the
    // node leaves its old parent and is appended to value's children.
    virtual void SetParent(THierarchyNode* value);
    virtual THierarchyNode* GetChild(int index) const;
    virtual void AddChild(THierarchyNode* node);
    virtual void InsertChild(int index, THierarchyNode* node);
    // A new node of the node's own kind with that text and data, appended.
    virtual THierarchyNode* CreateChild(const std::string& text, void* object);
    // The node leaves the children and is not destroyed: the caller owns it.
    virtual void DeleteChild(THierarchyNode* node);

    void ClearChildren();
    // Children, parameters, text, type and data; the parent reference is
    // forgotten without leaving the parent's child list; Caption stays.
    void Clear();

    // Position among the parent's children, -1 without a parent.
    int Index() const;
    // Moves the node within its parent; nothing without a parent.
    void SetIndex(int index);
    int ChildCount() const { return static_cast<int>(FChildren.size()); }
    int Level() const;
    // First child whose Text equals the text ignoring ASCII case; -1 when none.
    int Find(const std::string& text) const;

    // Fires OnEach for node and every node below it, parents first.
    void ApplyToEach(THierarchyNode* node);
    bool ForEach();
    // By Text in lower case (ASCII), compared by character code.
    void SortChildren();

protected:
    // The kind CreateChild makes.
    virtual std::unique_ptr<THierarchyNode> NewNode() const { return std::make_unique<THierarchyNode>(); }
    const std::vector<THierarchyNode*>& ChildList() const { return FChildren; }

private:
    void Detach();
    // Deletes the nodes and everything below them without recursion.
    static void DestroyAll(std::vector<THierarchyNode*> nodes);
    std::vector<THierarchyNode*> FChildren;  // owned
    THierarchyNode* FParent = nullptr;
};

}  // namespace nv
