#pragma once
// A control the keyboard can reach: the focus moves over the components that take it, and Enter or
// Space submits the focused one (what a click on it does).
namespace Engine {

struct IFocusable {
    virtual ~IFocusable() = default;
    // Whether the focus may rest on it now (active, interactable, not left out of the keyboard's way).
    virtual bool CanFocus() const = 0;
    virtual void Submit() = 0;
};

}  // namespace Engine
