/*
 * Finds popups by id and tracks the open ones in activePopups, where the back is the top popup.
 * Show appends to the list and passes the request to the popup; removal comes the other way, when
 * the closing popup calls OnPopupHiding. CloseActivePopup therefore only asks the top popup to
 * hide and does not touch the list itself.
 */
#include "framework/PopupManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"

namespace Tolvik {

void PopupManager::Awake() {
    SingletonComponent::Awake();
    // The list is an ordinary member, so a copied manager could bring along entries for the
    // original's popups; it starts empty instead.
    activePopups.clear();
    for (PopupInfo& info : popupInfos)
        if (info.popup) info.popup->Initialize();
}

void PopupManager::RemapReferences(const Engine::CloneMap& map) {
    for (PopupInfo& info : popupInfos) info.popup = map.Remap(info.popup);
}

void PopupManager::Show(const std::string& id) {
    Show(id, {}, nullptr);
}

void PopupManager::Show(const std::string& id, const PopupData& inData) {
    Show(id, inData, nullptr);
}

void PopupManager::Show(const std::string& id, const PopupData& inData, Popup::PopupClosed popupClosed) {
    Popup* popup = GetPopupById(id);
    // Also reached when the id is registered but its popup pointer is null.
    if (!popup) {
        Engine::Log::Error("[PopupController] Popup with id " + id + " does not exist");
        return;
    }
    // A popup shown again while it is open keeps its one entry: a second one would outlive its closing
    // and leave the back key with nothing to close.
    if (std::find(activePopups.begin(), activePopups.end(), popup) == activePopups.end())
        activePopups.push_back(popup);
    // Comes after the listing, so that a popup which hides itself from OnShowing finds its entry
    // and removes it; the other order would leave a closed popup listed.
    popup->Show(inData, std::move(popupClosed));
}

bool PopupManager::CloseActivePopup() {
    if (activePopups.empty()) return false;
    Popup* top = activePopups.back();
    // A popup that refuses the back key stays open and shields those beneath it, and the key still
    // counts as handled.
    if (top->CanAndroidBackClosePopup()) top->Hide(Popup::Cancelled::Yes);
    return true;
}

void PopupManager::OnPopupHiding(Popup* popup) {
    std::erase(activePopups, popup);
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
    // With duplicate ids the first entry wins, even if its popup is null.
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup;
    return nullptr;
}

std::vector<std::string> PopupManager::ActivePopupIds() const {
    std::vector<std::string> ids;
    for (Popup* popup : activePopups) {
        std::string id;
        for (const PopupInfo& info : popupInfos)
            if (info.popup == popup) {
                id = info.popupId;
                break;
            }
        // Pushed even when no id was found, so the positions match those of activePopups.
        ids.push_back(id);
    }
    return ids;
}

bool PopupManager::IsPopupActive(const std::string& id) const {
    Popup* popup = GetPopupById(id);
    return popup && std::find(activePopups.begin(), activePopups.end(), popup) != activePopups.end();
}

}  // namespace Tolvik
