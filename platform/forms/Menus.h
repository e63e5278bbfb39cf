#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"

class TForm;
class TMainMenu;

// A menu item: caption with an & accelerator, check mark, click handler and ordered sub-items.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    // Shows `caption` and finds the item by it.
    void SetCaption(const std::string& caption);
    // Shows `shown` (the desktop's language) while the program keeps finding the item by its
    // English `source`, so that menus are found and ordered the same whatever the language.
    void SetTranslatedCaption(const std::string& source, const std::string& shown);
    const std::string& SourceCaption() const { return FSourceCaption; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    // The key that runs the item from any of the program's windows, in the desktop's own notation
    // ("Ctrl+Q", "F1"); shown beside the caption. Empty for none.
    const std::string& ShortCut() const { return FShortCut; }
    void SetShortCut(const std::string& keys);

    TNotifyEvent OnClick;
    virtual void Click();

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int index) const { return FItems.at(index); }
    TMenuItem* Parent() const { return FParent; }
    int IndexOf(const TMenuItem* item) const;
    // The first sub-item whose source caption is exactly so (accelerator marker included), or null.
    TMenuItem* FindByCaption(const std::string& caption) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);

    // The main menu this item belongs to, if any.
    TMainMenu* GetParentMenu() const;
    void SetMenu(TMainMenu* menu) { FMenu = menu; }

private:
    void Changed();

    std::string FCaption;
    std::string FSourceCaption;
    std::string FShortCut;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TMenuItem* FParent = nullptr;
    TMainMenu* FMenu = nullptr;
    std::vector<TMenuItem*> FItems;
};

// The menu bar of a form: its root item's children are the top-level items.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    TMenuItem* Items() const { return FItems; }
    TForm* Window() const { return FWindow; }
    void SetWindow(TForm* form) { FWindow = form; }
    // Any change of any item: the window rebuilds its menu bar.
    void Changed();
    int ChangeCount() const { return FChangeCount; }

private:
    TMenuItem* FItems;
    TForm* FWindow = nullptr;
    int FChangeCount = 0;
};

// The first entry captioned `title` in a top-level item captioned `group`, looking through every
// such top-level item in order; or null.
TMenuItem* FindMenuEntry(const TMainMenu& menu, const std::string& group, const std::string& title);

