#pragma once
// Opens popups by id and keeps the list of open ones, oldest first and each once, so that the back key
// closes the top one first.
#include <string>
#include <vector>

#include "framework/Popup.h"
#include "framework/SingletonComponent.h"

namespace Tolvik {

class PopupManager : public SingletonComponent<PopupManager> {
public:
    struct PopupInfo {
        std::string popupId;
        Popup* popup = nullptr;
    };

    std::vector<PopupInfo> popupInfos;  // design-time content

    void Show(const std::string& id);
    void Show(const std::string& id, const PopupData& inData);
    void Show(const std::string& id, const PopupData& inData, Popup::PopupClosed popupClosed);
    // The back key: closes the top popup when it allows it; true whenever a popup is open.
    bool CloseActivePopup();
    void OnPopupHiding(Popup* popup);
    Popup* GetPopupById(const std::string& id) const;

    // The open popups, oldest first.
    const std::vector<Popup*>& ActivePopups() const { return activePopups; }
    // Their ids (a popup registered under no id reads as empty), oldest first.
    std::vector<std::string> ActivePopupIds() const;
    bool IsPopupActive(const std::string& id) const;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    std::vector<Popup*> activePopups;
};

}  // namespace Tolvik
